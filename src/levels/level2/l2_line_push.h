#pragma once

#include <array>
#include <memory>
#include <vector>

#include "display/clip.h"

namespace vel {

// Hub 2's line push: twenty cells m1..m20 laid out as a plus two cells wide
// with arms two cells long (rows of the plus: 1 2 / 3 4 / 5..10 / 11..16 /
// 17 18 / 19 20). A cell shows "token" or "empty"; cells never move for good,
// a token moves by its look being copied ahead.
// Eight push buttons shove the tokens of one row or column one cell towards
// its front end, four swap buttons exchange two cells across an inner corner.
// With the hammer used at the cracked wall, the top, left and bottom arms
// full after a push solve it.
class L2LinePushPuzzle : public Clip {
 public:
  static constexpr int kCells = 20;
  static constexpr const char* kTokenLabel = "token";
  static constexpr const char* kEmptyLabel = "empty";
  static constexpr const char* kHolderOpeningLabel = "opening";  // where the solved puzzle's holder plays on
  static constexpr int kLineLength = 6;
  static constexpr int kMostNoted = 5;  // a full line cannot move
  static constexpr int kWaitMs = 10;
  static constexpr double kSlideSeconds = 0.4;
  static constexpr std::array<int, 12> kStartTokens{1, 3, 5, 7, 8, 10, 11, 12, 14, 16, 18, 20};  // the others empty
  static constexpr std::array<int, 12> kGoal{1, 2, 3, 4, 5, 6, 11, 12, 17, 18, 19, 20};

  // A push button's line, from its rear end to its front end.
  struct Line {
    const char* button;
    std::array<int, kLineLength> cells;
  };
  static const std::array<Line, 8>& lines();
  struct Swap {
    const char* button;
    int a, b;
  };
  static const std::array<Swap, 4>& swaps();

  explicit L2LinePushPuzzle(std::shared_ptr<const Timeline> timeline);

  Clip* cell(int k) const;
  bool pushing() const { return !run_.empty() || pending_ >= 0; }

  void Left_clk_fun(Event& e) { push(e); }
  void Right_clk_fun(Event& e) { push(e); }
  void Up_clk_fun(Event& e) { push(e); }
  void Down_clk_fun(Event& e) { push(e); }
  void mcc(Event&) { swap(0); }
  void mcc1(Event&) { swap(1); }
  void mcc2(Event&) { swap(2); }
  void mcc3(Event&) { swap(3); }

 private:
  struct Home {
    double dx = 0, dy = 0;
  };
  using Handler = void (L2LinePushPuzzle::*)(Event&);
  static Handler pushHandler(int line);

  void setUp();
  void push(Event& e);
  void workOut();
  void slid();
  void checkWin();
  void swap(int which);
  void wirePushButtons(bool on);

  std::array<Home, kCells + 1> homes_{};
  int pending_ = -1;       // the line whose push waits out its 10 ms
  std::vector<int> noted_;  // the occupied cells of that line, rear first
  std::vector<int> run_;    // the positions in the line that slide, rear first
  int line_ = -1;
  int correctcount_ = 0;
};

}  // namespace vel
