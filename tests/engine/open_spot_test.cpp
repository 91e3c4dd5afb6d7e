// The scene arrows around an open spot, one spot at a time, and TopCount kept
// to the scene it was set on, played in levels 1 and 2 through the shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level1/my_var1.h"
#include "levels/level2/my_var2.h"
#include "shell/shell_driver.h"

namespace vel::test {
namespace {

constexpr const char* kScenes[] = {"main", "f1", "f2", "f3", "f4", "f5"};

class SpotPlay : public ShellDriver {
 public:
  explicit SpotPlay(int number) : number_(number) {
    toLevelSelect();
    openLevel(number);
    EXPECT_TRUE(click("red.level.play_btn"));
  }

  int& topCount() const { return number_ == 1 ? MyVar1::TopCount : MyVar2::TopCount; }
  // As a prop's jump (or a resume) enters a scene; from that scene itself it
  // steps out first.
  void jump(const std::string& label) {
    if (level()->currentLabel() == label) level()->gotoAndStop(3);
    level()->gotoAndStop(label);
  }
  // Hub K stands on scene K, inside wrapper dorK.
  static std::string hub(const std::string& scene) {
    for (int k = 0; k < 6; ++k) {
      if (scene == kScenes[k]) return "red.level.dor" + std::to_string(k + 1) + ".dor";
    }
    return "";
  }
  std::string spot(int k) const { return hub(level()->currentLabel()) + ".m" + std::to_string(k); }
  std::string back() const {
    const std::string h = hub(level()->currentLabel());
    return h.substr(0, h.size() - 4) + ".Down_btn";
  }
  // The spots of the scene shown that a tap reaches now.
  std::vector<int> liveSpots() const {
    std::vector<int> live;
    for (int k = 1; k <= 7; ++k) {
      if (reachable(spot(k))) live.push_back(k);
    }
    return live;
  }
  std::vector<int> openSpots() const {
    std::vector<int> open;
    for (int k = 1; k <= 7; ++k) {
      if (const Clip* s = clip(spot(k)); s && s->currentFrame() == 2) open.push_back(k);
    }
    return open;
  }
  bool arrowReachable(const char* arrow) const { return reachable(std::string("red.level.") + arrow); }

 private:
  int number_;
};

TEST(OpenSpot, WhileASpotIsOpenNoArrowLeavesTheSceneAndClosingBringsBackTheScenesOwn) {
  struct Case {
    const char* scene;
    bool upShown;  // the scene's own up arrow
  };
  const Case cases[] = {{"f1", true}, {"f4", true}, {"f2", false}};
  for (int number : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "level " << number << " " << c.scene);
      SpotPlay game(number);
      game.jump(c.scene);
      ASSERT_EQ(game.arrowReachable("Up_btn"), c.upShown);
      std::vector<int> live = game.liveSpots();
      ASSERT_FALSE(live.empty());
      ASSERT_TRUE(game.click(game.spot(live.front())));
      game.advanceFrames(1);
      ASSERT_EQ(game.openSpots(), std::vector<int>{live.front()});
      for (const char* arrow : {"Left_btn", "Right_btn", "Up_btn"}) {
        EXPECT_FALSE(game.arrowReachable(arrow)) << arrow << " over the open spot";
      }
      ASSERT_TRUE(game.click(game.back()));
      EXPECT_TRUE(game.arrowReachable("Left_btn"));
      EXPECT_TRUE(game.arrowReachable("Right_btn"));
      EXPECT_EQ(game.arrowReachable("Up_btn"), c.upShown);
      if (c.upShown) {
        ASSERT_TRUE(game.click("red.level.Up_btn"));
        EXPECT_EQ(game.level()->currentLabel(), "f2");
      }
    }
  }
}

// A second tap within the opening delay, or on a spot the open close-up leaves
// uncovered, opens nothing more.
TEST(OpenSpot, OneSpotOpensAtATime) {
  for (int number : {1, 2}) {
    for (const char* scene : kScenes) {
      SCOPED_TRACE(::testing::Message() << "level " << number << " " << scene);
      SpotPlay game(number);
      game.jump(scene);
      std::vector<int> live = game.liveSpots();
      ASSERT_GE(live.size(), 2u);
      ASSERT_TRUE(game.click(game.spot(live[0])));
      ASSERT_TRUE(game.click(game.spot(live[1])));
      game.advanceFrames(1);
      EXPECT_EQ(game.openSpots(), std::vector<int>{live[0]});
      EXPECT_EQ(game.topCount(), live[0]);
      for (int k : live) {
        if (k != live[0] && game.reachable(game.spot(k))) game.click(game.spot(k));
      }
      game.advanceFrames(1);
      EXPECT_EQ(game.openSpots(), std::vector<int>{live[0]});
      ASSERT_TRUE(game.click(game.back()));
      EXPECT_TRUE(game.openSpots().empty());
      EXPECT_EQ(game.topCount(), 0);
    }
  }
}

// "f4"'s open spot used to ride its up arrow to "f2", whose hub opened its own
// spot of that number. A jump away from an open spot now opens nothing there,
// and the spot is open again when its own scene comes back.
TEST(OpenSpot, AHubOpensNoSpotThatAnotherSceneLeftOpen) {
  for (int number : {1, 2}) {
    for (auto [from, to] : {std::pair{"f4", "f2"}, std::pair{"f2", "main"}, std::pair{"f1", "f5"}}) {
      SCOPED_TRACE(::testing::Message() << "level " << number << " " << from << " to " << to);
      SpotPlay game(number);
      game.jump(from);
      std::vector<int> live = game.liveSpots();
      ASSERT_FALSE(live.empty());
      const int k = live.back();
      ASSERT_TRUE(game.click(game.spot(k)));
      game.advanceFrames(1);
      game.jump(to);
      EXPECT_TRUE(game.openSpots().empty());
      EXPECT_EQ(game.topCount(), 0);
      EXPECT_TRUE(game.arrowReachable("Left_btn"));
      EXPECT_FALSE(game.liveSpots().empty()) << "its own spots open on a tap";
      game.jump(from);
      EXPECT_EQ(game.openSpots(), std::vector<int>{k});
      EXPECT_EQ(game.topCount(), k);
    }
  }
}

// A saved TopCount no spot of the resumed scene has (a damaged save) leaves
// the scene playable, as though no spot were open.
TEST(OpenSpot, AResumedTopCountTheHubLacksOpensNothing) {
  for (int number : {1, 2}) {
    SCOPED_TRACE(number);
    SpotPlay game(number);
    game.jump("f2");
    Event tap = anEvent();
    game.shell().hmeyes_Fun(tap);  // saved on "f2"
    Store& store = number == 1 ? MyVar1::so() : MyVar2::so();
    store.set("TopCount", std::int64_t{9});
    game.openLevel(number);
    ASSERT_TRUE(game.click("red.level.loadbtn"));
    ASSERT_EQ(game.level()->currentLabel(), "f2");
    EXPECT_EQ(game.topCount(), 0);
    EXPECT_TRUE(game.openSpots().empty());
    EXPECT_FALSE(game.liveSpots().empty());
    EXPECT_TRUE(game.arrowReachable("Left_btn"));
    EXPECT_TRUE(game.arrowReachable("Right_btn"));
  }
}

}  // namespace
}  // namespace vel::test
