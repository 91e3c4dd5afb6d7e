// A counted use whose stage goes on through a played stretch once both places are filled.
#include <gtest/gtest.h>

#include "props/spot_closeup.h"
#include "props_fixture.h"

namespace vel::test {
namespace {

// The stages keep the address of these flags, so the object has to outlive the close-up. Reusing
// it for a second close-up is how a test reopens the same saved state.
struct CountedThenStretch {
  bool first = false, second = false, both = false;
  // Filling both places sets both; after a wait the close-up plays from frame 2 and rests on 5, a
  // stage that needs nothing.
  CloseupStages stages() {
    return {
        {.frame = 1,
         .flag = &both,
         .need = candlesAt(first, second),
         .move = Stretch{.from = 2, .next = 5}},
        {.frame = 5},
    };
  }
  static std::shared_ptr<Timeline> art() {
    return timeline(5, {part("pp", 1, 1, 0), part("d1", 1, 1, 70), part("d2", 1, 1, 140)});
  }
};

// Gives item 5 with a count of two, then uses it twice on pp, selecting it again for the second
// use.
void placeBoth(PropFixture& f) {
  MyVar1::IconCount = 0;
  f.level.level->subtakeInv(5);
  MyVar1::IconCount = 2;
  f.driver().advanceMs(3000);
  for (int copy = 0; copy < 2; ++copy) {
    ASSERT_TRUE(f.select(5));
    ASSERT_TRUE(f.click("pp"));
  }
}

TEST(CountedUse, TheWaitKeepsInputOnThenTheStretchPlaysWithInputOff) {
  PropFixture f;
  CountedThenStretch s;
  auto& closeup = f.add<SpotCloseup>(CountedThenStretch::art(), s.stages());
  placeBoth(f);
  ASSERT_TRUE(s.both);
  // Still inside the wait between the second use and the stretch.
  f.driver().advanceMs(250);
  EXPECT_EQ(closeup.currentFrame(), 1);
  EXPECT_TRUE(f.inputOn()) << "no block during the wait";
  // Bounded, so a stretch that never starts fails the input check below and does not hang the
  // test.
  for (int tick = 0; tick < 10 && closeup.currentFrame() == 1; ++tick) f.driver().advanceFrames(1);
  EXPECT_LT(closeup.currentFrame(), 4) << "the stretch has begun";
  EXPECT_FALSE(f.inputOn());
  f.driver().advanceFrames(3);
  EXPECT_EQ(closeup.currentFrame(), 5) << "stops on the next stage";
  EXPECT_TRUE(f.inputOn());
}

TEST(CountedUse, AStageClosedDuringTheWaitLeavesInputOnAndOpensOnItsNextStage) {
  PropFixture f;
  CountedThenStretch s;
  f.add<SpotCloseup>(CountedThenStretch::art(), s.stages());
  placeBoth(f);
  // Drops the close-up while its wait is running; the time that follows would let a leftover end
  // switch input off.
  f.discard();
  f.driver().advanceMs(1000);
  EXPECT_TRUE(f.inputOn());
  auto& again = f.add<SpotCloseup>(CountedThenStretch::art(), s.stages());
  // both was set by the second use, before the wait, so the reopened stage 1 counts as done.
  EXPECT_EQ(again.currentFrame(), 5) << "passed by its flag, without the stretch";
  EXPECT_TRUE(f.inputOn());
}

}  // namespace
}  // namespace vel::test
