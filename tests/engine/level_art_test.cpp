#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/stage.h"
#include "level_fixture.h"

namespace vel::test {
namespace {

bool overlap(const Rect& a, const Rect& b) {
  return !a.empty && !b.empty && a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The object's own look, without children (the bar's parked icons lie far off).
Rect lookOnStage(const DisplayObject& object) {
  Rect own = object.ownBounds();
  Point from = object.localToGlobal({own.x, own.y});
  Point to = object.localToGlobal({own.right(), own.bottom()});
  return Rect::of(from.x, from.y, to.x - from.x, to.y - from.y);
}

// The placeholder art must be playable: every control that shows lies on the
// stage, is big enough for a finger and is covered by nothing, neither another
// control nor the inventory bar.
TEST(LevelArt, EveryShownControlIsOnTheStageApartAndLargeEnoughToTap) {
  constexpr double kFinger = 40;
  const std::vector<std::string> controls = {
      "play_btn", "loadbtn", "next_btns", "more_btn", "rateBtn",   "mute_btn", "walk_btn", "hm_btn",
      "Left_btn", "Right_btn", "Up_btn",  "Down_btn", "again_btn", "nxtset",   "tmt",      "timer_txt"};
  for (int level : {1, 2, 3}) {
    LevelFixture f(level);
    f.open();
    for (int frame : {2, 4, 5, 6, 7, 8, 9, level == 3 ? 11 : 10}) {
      f.level->gotoAndStop(frame);
      std::vector<std::pair<std::string, Rect>> placed;
      if (DisplayObject* bar = f.driver.find(f.at("pannals"))) placed.push_back({"the bar", lookOnStage(*bar)});
      for (const std::string& name : controls) {
        DisplayObject* control = f.driver.find(f.at(name));
        if (!control || !control->visible) continue;
        SCOPED_TRACE(::testing::Message() << "level " << level << " frame " << frame << " " << name);
        Rect box = control->getBounds(nullptr);
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.right(), Stage::kWidth);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.bottom(), Stage::kHeight);
        for (const auto& [other, at] : placed) EXPECT_FALSE(overlap(box, at)) << "overlaps " << other;
        placed.push_back({name, box});
        if (name == "tmt" || name == "timer_txt") continue;  // the clock is read, not tapped
        EXPECT_GE(std::min(box.width, box.height), kFinger);
        EXPECT_TRUE(f.driver.reachable(f.at(name)));
      }
      EXPECT_GT(placed.size(), 1u) << "level " << level << " frame " << frame << " shows no control";
    }
  }
}

}  // namespace
}  // namespace vel::test
