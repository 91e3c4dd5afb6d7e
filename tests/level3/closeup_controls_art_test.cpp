// Level 3's close-ups are playable as drawn: every control a close-up shows
// lies in the zoom box, clear of the back button while that shows, big
// enough for a finger and uncovered; the drag puzzle's pieces and bin are
// pictures on their own boxes, so each is drawn where it is dragged and dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closeup_art.h"
#include "levels/level3/my_var3.h"

namespace vel::test {
namespace {

using V = MyVar3;

struct Stage {
  int hub;
  int spot;
  std::vector<std::string> before;    // tapped first, in the close-up
  std::vector<std::string> controls;  // then shown, and tappable
  bool backShown = true;              // the wrapper's back button shows over the close-up
};

std::vector<std::string> numbered(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) names.push_back(stem + std::to_string(k));
  return names;
}

std::vector<std::string> with(std::vector<std::string> names, const std::string& more) {
  names.push_back(more);
  return names;
}

TEST(L3CloseupArt, EveryControlEachCloseupShowsCanBeTapped) {
  const Stage stages[] = {
      {1, 2, {}, {"mc"}}, {1, 3, {}, {"mc"}}, {1, 3, {"mc"}, {"mc1"}}, {1, 4, {}, {"mc"}}, {1, 5, {}, {"mc"}},
      {2, 3, {}, {"mc"}}, {2, 5, {}, {"mc"}}, {2, 5, {"mc"}, with(numbered("m", 10), "Down_btn"), false},
      {2, 6, {}, {"mc"}}, {2, 6, {"mc"}, with(numbered("d", 4), "Down_btn"), false}, {2, 7, {}, {"mc"}},
      {2, 7, {"mc"}, numbered("p", 7)},
      {3, 1, {}, {"mc"}}, {3, 2, {"mc"}, with(numbered("d", 4), "Down_btn"), false}, {3, 3, {}, {"mc"}},
      {3, 3, {"mc"}, with(numbered("p", 7), "hit1")}, {3, 4, {}, {"mc"}}, {3, 5, {}, {"mc"}}, {3, 6, {}, {"mc"}},
      {4, 1, {}, {"mc"}}, {4, 2, {}, {"mc"}}, {4, 3, {}, {"mc"}}, {4, 4, {}, {"mc"}}, {4, 5, {}, {"mc"}},
      {4, 6, {}, {"mc"}}, {4, 7, {}, {"mc"}},
      {5, 1, {}, {"mc"}}, {5, 2, {}, {"mc"}}, {5, 3, {}, {"mc"}}, {5, 4, {}, {"mc"}}, {5, 5, {}, {"mc"}},
      {6, 1, {}, {"mc"}}, {6, 2, {}, {"mc"}}, {6, 3, {}, {"mc"}}, {6, 4, {}, {"pt1", "pt2", "pt3"}},
      {6, 5, {}, {"mc1"}}, {6, 6, {"mc"}, with(numbered("d", 4), "Down_btn"), false},
      {6, 7, {"mc"}, with(numbered("d", 3), "Down_btn"), false},
  };
  for (const Stage& s : stages) {
    SCOPED_TRACE(::testing::Message() << "hub " << s.hub << " spot " << s.spot);
    Level3Driver game;
    game.play();
    V::remote_hitted = s.hub == 2 && s.spot == 7;  // the panel's cover opens once the remote is in
    game.walkTo(s.hub);
    ASSERT_TRUE(game.open(s.hub, s.spot));
    for (const std::string& part : s.before) ASSERT_TRUE(game.click(Level3Driver::in(s.hub, s.spot, part)));
    for (const std::string& part : s.controls) {
      expectTappableInZoom(game, Level3Driver::in(s.hub, s.spot, part), s.backShown);
    }
  }
}

TEST(L3CloseupArt, TheRubbleAndItsBinAreDrawnOnTheirOwnBoxes) {
  Level3Driver game;
  game.play();
  game.walkTo(3);
  ASSERT_TRUE(game.open(3, 3));
  ASSERT_TRUE(game.click(Level3Driver::in(3, 3, "mc")));
  for (const std::string& part : with(numbered("p", 7), "hit1")) {
    SCOPED_TRACE(part);
    const DisplayObject* drawn = game.find(Level3Driver::in(3, 3, part));
    ASSERT_NE(drawn, nullptr);
    EXPECT_FALSE(drawn->look.art.empty()) << "a picture on the box that is dragged or dropped on";
    EXPECT_TRUE(drawn->look.label.empty()) << "no word instead of it";
  }
}

// A step that waits for progress elsewhere shows its lamp red, and green once free.
TEST(L3CloseupArt, AStepThatWaitsShowsItsLampRedUntilItIsFree) {
  struct Case {
    int hub;
    int spot;
    std::vector<bool*> reached;  // the steps before, done
    std::vector<std::string> before;
    bool* frees;
  };
  const Case cases[] = {
      {5, 4, {&V::pipe_hitted, &V::non_hitted}, {}, &V::open4},  // the valve, until the lever is pulled
      {2, 5, {}, {"mc"}, &V::bruss1_hitted},                     // the watch, until the plate is brushed
      {2, 7, {}, {}, &V::remote_hitted},                         // the panel, until the remote is in
  };
  for (const Case& c : cases) {
    for (bool free : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "hub " << c.hub << " spot " << c.spot << (free ? " free" : " waiting"));
      Level3Driver game;
      game.play();
      for (bool* flag : c.reached) *flag = true;
      *c.frees = free;
      game.walkTo(c.hub);
      ASSERT_TRUE(game.open(c.hub, c.spot));
      for (const std::string& part : c.before) ASSERT_TRUE(game.click(Level3Driver::in(c.hub, c.spot, part)));
      const Clip* lamp = game.clip(Level3Driver::in(c.hub, c.spot, "lamp"));
      ASSERT_NE(lamp, nullptr);
      EXPECT_EQ(lamp->currentFrame(), free ? 2 : 1);
    }
  }
}

}  // namespace
}  // namespace vel::test
