// The saw's cut closes its own zoom and leaves the red in the scene, within
// reach; the bookcase's two counted screws and its book, taken in any order.
#include <gtest/gtest.h>

#include <string>

#include "display/text_field.h"
#include "engine/inventory/held_list.h"
#include "level3_driver.h"
#include "props/listed_scene_hub.h"

namespace vel::test {
namespace {

using V = MyVar3;

class L3SawAndBook : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override { play(); }
  bool live(int k, int spot) { return dynamic_cast<ListedSceneHub*>(find(hub(k)))->live(spot); }
  static std::string book(const char* part) { return zoom(6, 4) + ".zoom." + part; }
  std::string screwCount() const {
    return dynamic_cast<const TextField*>(find(icon(21) + ".gtxt"))->text;
  }
  int held() const { return HeldList(MyVar3::array).size(); }
};

TEST_F(L3SawAndBook, TheCutClosesTheZoomByItselfAndTheRedIsTakenFromTheScene) {
  walkTo(3);
  give(36);
  ASSERT_TRUE(open(3, 1));
  ASSERT_TRUE(select(36));
  ASSERT_TRUE(click(zoom(3, 1) + ".zoom.mc"));
  EXPECT_FALSE(holds(36));
  EXPECT_FALSE(inputOn());
  advanceFrames(4);
  EXPECT_FALSE(inputOn()) << "input stays off until the cut's last frame closes the zoom";
  closeZoom(3);  // a tap on back a frame before the end is not taken
  EXPECT_EQ(zoomFrame(3, 1), 2);
  advanceFrames(1);
  EXPECT_EQ(zoomFrame(3, 1), 1) << "closed at the cut's last frame";
  EXPECT_TRUE(inputOn());
  EXPECT_TRUE(arrowsShown());
  EXPECT_FALSE(backShown(3));
  EXPECT_FALSE(live(3, 1));
  EXPECT_EQ(V::TopCount, 0);
  EXPECT_FALSE(V::HitClip);
  advanceFrames(3);  // nothing of the discarded cut goes on playing

  const std::string red = zoom(3, 1) + ".view.pt1";
  EXPECT_EQ(clip(zoom(3, 1) + ".view")->currentLabel(), "end");
  ASSERT_TRUE(reachable(red)) << "clear of the spot's hotspot";
  ASSERT_TRUE(press(red));
  EXPECT_TRUE(V::red_taken);
  EXPECT_EQ(zoomFrame(3, 1), 1) << "no close-up opened";
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(37));
  EXPECT_FALSE(open(3, 1) && zoomFrame(3, 1) == 2) << "the saw's spot no longer opens";
  reenter();
  EXPECT_FALSE(find(red)->visible);
}

TEST_F(L3SawAndBook, ACutSavedHalfwayResumesOnItsEndWithTheSpotStillLive) {
  V::saw_hitted = true;
  walkTo(3);
  ASSERT_TRUE(open(3, 1));
  EXPECT_EQ(clip(zoom(3, 1) + ".zoom")->currentLabel(), "end");
  saveAndResume();
  EXPECT_TRUE(live(3, 1));
  ASSERT_TRUE(closeZoom(3));
  EXPECT_TRUE(reachable(zoom(3, 1) + ".view.pt1"));
}

// The second screw joins the first on its icon; the first of a pair counts
// one, whether or not a screw was used up before it.
TEST_F(L3SawAndBook, TheScrewsCountOnOneIconAndTheLastOfTheThreeTakesRetiresTheSpot) {
  walkTo(6);
  ASSERT_TRUE(open(6, 4));
  ASSERT_TRUE(press(book("pt1")));
  EXPECT_EQ(V::srcCount, 1);
  EXPECT_EQ(held(), 1) << "a new slot";
  advanceMs(kTakeMs);
  EXPECT_EQ(screwCount(), "1");
  ASSERT_TRUE(press(book("pt2")));
  EXPECT_EQ(V::srcCount, 2);
  EXPECT_EQ(held(), 1) << "no new slot";
  advanceMs(kTakeMs);
  EXPECT_EQ(screwCount(), "2");
  EXPECT_TRUE(live(6, 4)) << "the book is still there";
  ASSERT_TRUE(closeZoom(6));
  ASSERT_TRUE(open(6, 4));
  EXPECT_FALSE(find(book("pt1"))->visible);
  EXPECT_FALSE(find(book("pt2"))->visible);
  ASSERT_TRUE(press(book("pt3")));
  EXPECT_FALSE(live(6, 4));
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(22));
  ASSERT_TRUE(closeZoom(6));
  EXPECT_FALSE(find(zoom(6, 4) + ".view.pt3")->visible);
}

TEST_F(L3SawAndBook, AScrewTakenAfterTheFirstWasUsedUpComesBackOnANewSlot) {
  V::src1_taken = true;  // taken and used up at the screw box
  V::src1_hitted = true;
  walkTo(6);
  ASSERT_TRUE(open(6, 4));
  ASSERT_TRUE(press(book("pt3")));
  advanceMs(kTakeMs);
  ASSERT_TRUE(press(book("pt2")));
  EXPECT_EQ(V::srcCount, 1);
  EXPECT_FALSE(live(6, 4)) << "the last of the three";
  advanceMs(kTakeMs);
  EXPECT_TRUE(holds(21));
  EXPECT_EQ(screwCount(), "1");
  EXPECT_EQ(held(), 2);
}

}  // namespace
}  // namespace vel::test
