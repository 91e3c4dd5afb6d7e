// A hub opens every one of up to seven spots; a clue marker records its
// marker frame only when that frame shows.
#include <gtest/gtest.h>

#include "props/clue_marker.h"
#include "props/scene_hub.h"
#include "props_fixture.h"

namespace vel::test {
namespace {

// Each pass builds a fresh hub with seven unfinished spots and opens a different one, so topCount
// has to equal the number of the clicked spot.
TEST(SceneHubSpots, EachOfSevenSpotsOpensUnderItsOwnNumber) {
  for (int k = 1; k <= 7; ++k) {
    SCOPED_TRACE(k);
    bool never = false;
    int topCount = 0;
    PropFixture f;
    std::vector<ChildPlacement> spots;
    std::vector<AllOf> conditions;
    for (int s = 1; s <= 7; ++s) {
      // The boxes are 60 wide and set 62 apart, m1 at 0 and m7 at 372, so no two overlap and a
      // click lands on one spot only.
      spots.push_back(digit("m" + std::to_string(s), 1, 1, (s - 1) * 62.0));
      conditions.push_back({&never});
    }
    f.add<SceneHub>(timeline(1, spots), HubTable{.state = {&topCount}, .spots = conditions});
    ASSERT_TRUE(f.click("m" + std::to_string(k)));
    f.driver().advanceFrames(1);
    EXPECT_EQ(topCount, k);
    EXPECT_EQ(dynamic_cast<Clip*>(f.find("m" + std::to_string(k)))->currentFrame(), 2);
  }
}

TEST(ClueMarker, TheFlagIsSetWhenTheMarkerFrameShowsAndOnlyThen) {
  struct Case {
    int markerFrame;
    // A clip starts on frame 1, so a marker on frame 1 has fired by the time add returns, while
    // one on frame 2 has not.
    bool setOnEntry;
  } cases[] = {{1, true}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markerFrame);
    bool seen = false;
    PropFixture f;
    Clip& marker = f.add<ClueMarker>(timeline(3, {}), ClueTable{.markerFrame = c.markerFrame, .seen = &seen});
    EXPECT_EQ(seen, c.setOnEntry);
    marker.gotoAndStop(3);
    // Cleared after the move to frame 3, so only the return to the marker frame can set it again.
    seen = false;
    marker.gotoAndStop(c.markerFrame);
    EXPECT_TRUE(seen) << "again at every showing";
  }
}

}  // namespace
}  // namespace vel::test
