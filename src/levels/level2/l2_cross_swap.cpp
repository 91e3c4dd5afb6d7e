// Hub 5's cross swap (spot m1) and its view.
#include "levels/level2/l2_cross_swap.h"

#include <algorithm>
#include <string>

#include "content/behaviour_registry.h"
#include "levels/level2/my_var2.h"
#include "levels/level2/level2_behaviours.h"
#include "props/buttons.h"
#include "props/numbered.h"
#include "props/picked_glow.h"
#include "props/prop_behaviours.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"

namespace vel {
namespace {

using V = MyVar2;

// Each board row's first tile and its columns.
struct Row {
  // Columns count from 1 on the widest row, so tiles in one column line up whatever their row's
  // width.
  int first, fromCol, toCol;
};
constexpr std::array<Row, 7> kRows{{{1, 3, 5}, {4, 3, 5}, {7, 1, 7}, {14, 1, 7}, {21, 1, 7}, {28, 3, 5}, {31, 3, 5}}};

// Rows count from 0. Returns 0 for a place off the cross, which no tile uses: row 1, column 4 is 4
// + 4 - 3 = 5, while row 1, column 2 is 0.
int tileAt(int row, int col) {
  if (row < 0 || row >= static_cast<int>(kRows.size())) return 0;
  const Row& r = kRows[row];
  if (col < r.fromCol || col > r.toCol) return 0;
  return r.first + col - r.fromCol;
}

}  // namespace

// The cover: the lighters burn it away for good, fading it out.
L2CrossSwapPuzzle::L2CrossSwapPuzzle(std::shared_ptr<const Timeline> timeline)
    : SpotCloseup(std::move(timeline), {{.frame = kCoveredLabel,
                                         .flag = &V::lighter_hit,
                                         .need = ItemUse{.control = "w1", .item = kLighters},
                                         .move = FadeStep{.layer = "lock", .to = 0, .next = kBoardLabel}}}) {
  // Each arrival on the board drops any choice and, unless solved, lays the marks out afresh, so a
  // half-done arrangement is not kept.
  addFrameScript(kBoardLabel, [this] {
    stop();
    glowCount_ = 0;
    temp_ = secondclip_ = 0;
    if (V::puzzle2) {
      gotoAndStop(kSolvedLabel);
      return;
    }
    for (int k = 1; k <= kTiles; ++k) {
      if (Clip* t = tile(k)) t->gotoAndStop(std::ranges::count(kStartMarks, k) ? kMarkedLabel : kPlainLabel);
    }
    MoveFun1();
  });
  addFrameScript(kWinLabel, [this] { block_.begin(*this); });
  addFrameScript(kWonLabel, [this] { block_.end(); });
  addFrameScript(kSolvedLabel, [this] { stop(); });
}

Clip* L2CrossSwapPuzzle::tile(int k) const { return child<Clip>(numbered("m", k)); }

// Works out the column k would have in each row and accepts the row where tileAt gives k back. For
// 5, row 0 would need column 7, which is off the board; row 1 gives column 4, so the result is 2,
// 10, 4, 6. A number outside 1 to 33 gives an empty list.
std::vector<int> L2CrossSwapPuzzle::neighbours(int k) {
  for (int row = 0; row < static_cast<int>(kRows.size()); ++row) {
    const int col = k - kRows[row].first + kRows[row].fromCol;
    if (tileAt(row, col) != k) continue;
    std::vector<int> out;
    for (int n : {tileAt(row - 1, col), tileAt(row + 1, col), tileAt(row, col - 1), tileAt(row, col + 1)}) {
      if (n > 0) out.push_back(n);
    }
    return out;
  }
  return {};
}

void L2CrossSwapPuzzle::MoveFun1() {
  for (int k = 1; k <= kTiles; ++k) {
    Clip* t = tile(k);
    if (!t) continue;
    t->glow.reset();
    wireButton(t, this, &L2CrossSwapPuzzle::fun1);
  }
}

// The first tap chooses and glows a tile, the second must land on a neighbour. Taps are ignored
// while a refusal waits or a swap runs, so temp_ cannot change under either.
void L2CrossSwapPuzzle::fun1(Event& e) {
  const int k = numberOf(e.currentTarget, "m", kTiles);
  if (k == 0 || releasing_ || secondclip_ != 0) return;
  ++glowCount_;
  if (temp_ == 0) {
    temp_ = k;
    tile(k)->glow = kPickedGlow;
    glowCount_ = 1;
    return;
  }
  glowCount_ = 2;
  // A tile is not its own neighbour, so tapping the chosen tile again is refused too and drops the
  // choice.
  const std::vector<int> next = neighbours(temp_);
  if (std::ranges::find(next, k) == next.end()) {
    // Refused: the choice drops 50 ms later, and the tapped tile is not chosen.
    releasing_ = true;
    services().scheduler.setTimeout(kReleaseMs, Owner(this), [this] { release(); });
    return;
  }
  // Set before the swap starts: a non-zero value is what shuts out further taps until swapped()
  // clears it.
  secondclip_ = k;
  Clip* second = tile(k);
  second->glow = kPickedGlow;
  swap_.start(*this, *tile(temp_), *second, {kSwapSeconds, kSwapSeconds}, [this] { swapped(); });
}

void L2CrossSwapPuzzle::swapped() {
  temp_ = secondclip_ = 0;
  glowCount_ = 0;
  checkWin();
}

void L2CrossSwapPuzzle::release() {
  releasing_ = false;
  if (Clip* t = tile(temp_)) t->glow.reset();
  temp_ = 0;
  glowCount_ = 0;
}

// Testing the twelve goal tiles is enough: there are twelve marks and swaps only move them, so
// none can be left elsewhere.
void L2CrossSwapPuzzle::checkWin() {
  for (int k : kGoal) {
    if (!tile(k) || tile(k)->currentFrameLabel() != kMarkedLabel) return;
  }
  // This test runs only after a swap, so marks set right before the clue was seen do not win by
  // themselves.
  if (!V::done5) return;
  unwireTiles();
  block_.begin(*this);
  // Kept before the win plays, so a close-up left during it reopens on the solved look.
  V::puzzle2 = true;
  gotoAndPlay(kWinLabel);
}

void L2CrossSwapPuzzle::unwireTiles() {
  for (int k = 1; k <= kTiles; ++k) {
    unwireButton(tile(k), this, &L2CrossSwapPuzzle::fun1);
  }
}

void registerL2CrossSwap(BehaviourRegistry& registry) {
  registry.bind<L2CrossSwapPuzzle>("L2CrossSwapPuzzle")
      .childrenOn(L2CrossSwapPuzzle::kCoveredLabel, {"lock", "w1"})
      .childrenOn(L2CrossSwapPuzzle::kBoardLabel, numberedNames("m", L2CrossSwapPuzzle::kTiles))
      .labels({L2CrossSwapPuzzle::kWinLabel, L2CrossSwapPuzzle::kWonLabel, L2CrossSwapPuzzle::kSolvedLabel});
  // Tiles have no code of their own: the puzzle sets these two looks and reads them back as the
  // state of the board.
  registry.bind<Clip>("L2CrossSwapTile").labels({L2CrossSwapPuzzle::kMarkedLabel, L2CrossSwapPuzzle::kPlainLabel});
  bindFlagView(registry, "L2CrossSwapView", {.frames = {{.flag = &V::puzzle2, .frame = "cross"}}, .child = "mm"});
}

}  // namespace vel
