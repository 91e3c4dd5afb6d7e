// The sliding tile puzzle of hub 3's spot m1 and its small picture in the scene.
#include "levels/level1/l1_sliding_tile_puzzle.h"

#include <string>

#include "levels/level1/my_var1.h"
#include "levels/level1/level1_behaviours.h"
#include "props/buttons.h"
#include "props/numbered.h"
#include "props/prop_behaviours.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {
namespace {

using V = MyVar1;

constexpr const char* kCellStem = "m";  // cells m1..m16

}  // namespace

L1SlidingTilePuzzle::L1SlidingTilePuzzle(std::shared_ptr<const Timeline> timeline)
    : Clip(std::move(timeline)), prize_(*this, {{.name = "piece2", .item = kPrizeItem, .taken = &V::piece2_taken}}) {
  addFrameScript(kCoverLabel, [this] {
    stop();
    // A visit after the solve goes straight to the prize and leaves the cover unwired, so the
    // board's start layout is never set up again.
    if (V::puzzle) {
      gotoAndStop(kPrizeLabel);
      return;
    }
    wireButton(child("cc"), this, &L1SlidingTilePuzzle::mcs);
  });
  addFrameScript(kBoardLabel, [this] {
    stop();
    correctCount_ = 0;
    showLatch();
    MoveFun1();
  });
  addFrameScript(kOpeningLabel, [this] { block_.begin(*this); });
  addFrameScript(kSwungLabel, [this] { block_.end(); });
  // Reached either by the opening playing through or by the cover's skip, so the pickup is set up
  // here for both.
  addFrameScript(kPrizeLabel, [this] {
    stop();
    prize_.setUp();
  });
}

Clip* L1SlidingTilePuzzle::cell(int k) const { return child<Clip>(numbered(kCellStem, k)); }

// The row and column tests keep a step inside the board: cell 4 (row 0, column 3) gives 3 and 8,
// and never 5, which is next in number but starts the row below.
std::vector<int> L1SlidingTilePuzzle::neighbours(int k) {
  const int row = (k - 1) / kSide, col = (k - 1) % kSide;
  std::vector<int> out;
  if (row > 0) out.push_back(k - kSide);
  if (col > 0) out.push_back(k - 1);
  if (col < kSide - 1) out.push_back(k + 1);
  if (row < kSide - 1) out.push_back(k + kSide);
  return out;
}

void L1SlidingTilePuzzle::mcs(Event&) { gotoAndStop(kBoardLabel); }

// The drawer under the board is held by a heart-shaped padlock until the heart
// lock is opened: the board shows which, so that a solved column that opens
// nothing does not look like a wrong one.
void L1SlidingTilePuzzle::showLatch() {
  if (DisplayObject* held = child("held")) held->visible = !V::heart;
  if (DisplayObject* free = child("free")) free->visible = V::heart;
}

void L1SlidingTilePuzzle::MoveFun1() {
  for (int k = 1; k <= kCells; ++k) {
    Clip* c = cell(k);
    if (!c) continue;
    c->gotoAndStop(kStartFrames[k - 1]);
    // Home positions are recorded before any tween has moved a cell; endFun puts the cells back on
    // them.
    marks_[k] = {.dx = c->x, .dy = c->y};
    wireButton(c, this, &L1SlidingTilePuzzle::fun1);
  }
}

void L1SlidingTilePuzzle::fun1(Event& e) {
  const int k = numberOf(e.currentTarget, kCellStem, kCells);
  Clip* tile = cell(k);
  // A nonzero temp_ means a slide is still running; a second one would overwrite the cells and
  // count that endFun relies on.
  if (!tile || temp_ != 0 || tile->currentFrame() == kGap) return;
  int gap = 0;
  for (int n : neighbours(k)) {
    if (Clip* c = cell(n); c && c->currentFrame() == kGap) {
      gap = n;
      break;
    }
  }
  if (gap == 0) return;
  Clip* hole = cell(gap);
  clip_ = k;
  temp_ = gap;
  tile->glow = slideGlow();
  marks_[k].fm = tile->currentFrame();
  marks_[gap].fm = hole->currentFrame();
  block_.begin(*this);
  // The tile's own position is copied before its tween starts, because the gap is sent to where
  // the tile stood.
  const double tileX = tile->x, tileY = tile->y;
  Tweens& tweens = services().tweens;
  // The gap's tween has no length: it completes inside to(), so the move's
  // bookkeeping waits for the tile's.
  tweens.to(tile, kSlideSeconds, TweenValues{.x = hole->x, .y = hole->y},
            {.onComplete = [this] { endFun(); }, .owner = Owner(this)});
  tweens.to(hole, 0, TweenValues{.x = tileX, .y = tileY}, {.onComplete = [this] { endFun(); }, .owner = Owner(this)});
}

void L1SlidingTilePuzzle::endFun() {
  // Each move ends here twice: the gap's instant tween makes the count 1, the tile's makes it 2
  // and lets the swap happen.
  if (++correctCount_ < 2) return;
  Clip* tile = cell(clip_);
  Clip* hole = cell(temp_);
  if (tile && hole) {
    tile->glow.reset();
    // Both cells snap home and trade frames in the same step, so the picture looks unchanged while
    // cell numbers still match board places. On a fresh board, tapping 14 beside the gap at 13
    // leaves 13 showing frame 6 and 14 showing the gap.
    tile->x = marks_[clip_].dx;
    tile->y = marks_[clip_].dy;
    hole->x = marks_[temp_].dx;
    hole->y = marks_[temp_].dy;
    tile->gotoAndStop(kGap);
    hole->gotoAndStop(marks_[clip_].fm);
  }
  temp_ = 0;
  correctCount_ = 0;
  // Input is given back before the check, since a solved board starts the opening, whose frame
  // script begins the same block again.
  block_.end();
  checkFun();
}

void L1SlidingTilePuzzle::checkFun() {
  for (const auto& [k, frame] : kSolution) {
    Clip* c = cell(k);
    if (!c || c->currentFrame() != frame) return;
  }
  // With the heart lock still shut, a solved column changes nothing: the cells stay wired and the
  // player can go on sliding.
  if (!V::heart) return;
  unwireCells();
  // Set before the opening plays, so leaving halfway through still brings the next visit to the
  // prize.
  V::puzzle = true;
  gotoAndPlay(kOpeningLabel);
}

void L1SlidingTilePuzzle::unwireCells() {
  for (int k = 1; k <= kCells; ++k) {
    unwireButton(cell(k), this, &L1SlidingTilePuzzle::fun1);
  }
}

void registerL1SlidingTilePuzzle(BehaviourRegistry& registry) {
  registry.bind<L1SlidingTilePuzzle>("L1SlidingTilePuzzleCloseup")
      .childrenOn(std::string(L1SlidingTilePuzzle::kCoverLabel), {"cc"})
      .childrenOn(std::string(L1SlidingTilePuzzle::kBoardLabel), numberedNames(kCellStem, L1SlidingTilePuzzle::kCells))
      .childrenOn(std::string(L1SlidingTilePuzzle::kBoardLabel), {"held", "free"})
      .childrenOn(std::string(L1SlidingTilePuzzle::kPrizeLabel), {"piece2"})
      .labels({L1SlidingTilePuzzle::kOpeningLabel, L1SlidingTilePuzzle::kSwungLabel, L1SlidingTilePuzzle::kPrizeLabel});
  bindSpotView(registry, "L1SlidingTilePuzzleView", {.done = &V::puzzle, .copies = {{"piece2", &V::piece2_taken}}});
}

}  // namespace vel
