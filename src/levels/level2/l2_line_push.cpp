// Hub 2's line push (spot m5): the puzzle, its close-up and its view.
#include "levels/level2/l2_line_push.h"

#include <algorithm>
#include <string>

#include "levels/level2/my_var2.h"
#include "levels/level2/l2_reward_pickups.h"
#include "levels/level2/level2_behaviours.h"
#include "props/buttons.h"
#include "props/numbered.h"
#include "props/prop_behaviours.h"
#include "props/scene_wrapper.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {
namespace {

using V = MyVar2;

}  // namespace

// Opposite buttons share the same cells in reverse order, as L1 and R1 do, so the cell ahead of
// position p is p + 1 whatever the direction. The table's order must match kByLine in pushHandler.
const std::array<L2LinePushPuzzle::Line, 8>& L2LinePushPuzzle::lines() {
  static const std::array<Line, 8> table{{
      {"L1", {10, 9, 8, 7, 6, 5}},
      {"L2", {16, 15, 14, 13, 12, 11}},
      {"R1", {5, 6, 7, 8, 9, 10}},
      {"R2", {11, 12, 13, 14, 15, 16}},
      {"U1", {19, 17, 13, 7, 3, 1}},
      {"U2", {20, 18, 14, 8, 4, 2}},
      {"D1", {1, 3, 7, 13, 17, 19}},
      {"D2", {2, 4, 8, 14, 18, 20}},
  }};
  return table;
}

// The index of an entry is the number that mcc to mcc3 pass to swap, so this order and that of
// kSwaps in setUp belong together.
const std::array<L2LinePushPuzzle::Swap, 4>& L2LinePushPuzzle::swaps() {
  static const std::array<Swap, 4> table{{{"t1", 1, 6}, {"t2", 15, 20}, {"t3", 12, 19}, {"t4", 2, 9}}};
  return table;
}

// The four handlers all lead to push, which finds the line by the button's name. Wiring and
// unwiring both ask here, so that a button is released with the same handler it was given.
L2LinePushPuzzle::Handler L2LinePushPuzzle::pushHandler(int line) {
  static constexpr Handler kByLine[] = {&L2LinePushPuzzle::Left_clk_fun,  &L2LinePushPuzzle::Left_clk_fun,
                                        &L2LinePushPuzzle::Right_clk_fun, &L2LinePushPuzzle::Right_clk_fun,
                                        &L2LinePushPuzzle::Up_clk_fun,    &L2LinePushPuzzle::Up_clk_fun,
                                        &L2LinePushPuzzle::Down_clk_fun,  &L2LinePushPuzzle::Down_clk_fun};
  return kByLine[line];
}

L2LinePushPuzzle::L2LinePushPuzzle(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    setUp();
  });
}

Clip* L2LinePushPuzzle::cell(int k) const { return child<Clip>(numbered("m", k)); }

void L2LinePushPuzzle::setUp() {
  for (int k = 1; k <= kCells; ++k) {
    if (Clip* c = cell(k)) {
      c->gotoAndStop(std::ranges::count(kStartTokens, k) ? kTokenLabel : kEmptyLabel);
      // Rest positions are taken before any slide, because slid puts the cells back on them. They
      // are indexed by cell number, which leaves entry 0 unused.
      homes_[k] = {c->x, c->y};
    }
  }
  wirePushButtons(true);
  static constexpr Handler kSwaps[] = {&L2LinePushPuzzle::mcc, &L2LinePushPuzzle::mcc1, &L2LinePushPuzzle::mcc2,
                                       &L2LinePushPuzzle::mcc3};
  for (int s = 0; s < 4; ++s) wireButton(child(swaps()[s].button), this, kSwaps[s]);
  correctcount_ = 0;
}

void L2LinePushPuzzle::wirePushButtons(bool on) {
  for (int l = 0; l < 8; ++l) {
    if (on) {
      wireButton(child(lines()[l].button), this, pushHandler(l));
    } else {
      unwireButton(child(lines()[l].button), this, pushHandler(l));
    }
  }
}

// One push at a time: a press while another is being worked out or slides is
// ignored, so a push only ever works on the cells of its own line.
void L2LinePushPuzzle::push(Event& e) {
  if (pushing() || !e.currentTarget) return;
  int line = -1;
  for (int l = 0; l < 8; ++l) {
    if (e.currentTarget->name == lines()[l].button) line = l;
  }
  if (line < 0) return;
  noted_.clear();
  // Positions in the line are noted, not cell numbers. At the start L1 holds tokens in cells 10,
  // 8, 7 and 5, which gives 0, 2, 3, 5.
  for (int p = 0; p < kLineLength && static_cast<int>(noted_.size()) < kMostNoted; ++p) {
    Clip* c = cell(lines()[line].cells[p]);
    if (c && c->currentFrameLabel() != kEmptyLabel) noted_.push_back(p);
  }
  // From here pushing() is true, through pending_ during the wait and then through run_ during the
  // slide.
  pending_ = line;
  services().scheduler.setTimeout(kWaitMs, Owner(this), [this] { workOut(); });
}

void L2LinePushPuzzle::workOut() {
  line_ = pending_;
  pending_ = -1;
  const auto& cells = lines()[line_].cells;
  // The run ends at the first noted cell with room ahead; the front cell is
  // its own cell ahead, a wall.
  run_.clear();
  // Noted 0, 2, 3, 5 gives the run 0, as position 1 is empty. The next push notes 1, 2, 3, 5 and
  // moves 1 to 3 together into the gap at 4. A full line notes 0 to 4, finds no room and moves
  // nothing.
  for (std::size_t i = 0; i < noted_.size(); ++i) {
    const int ahead = noted_[i] + 1;
    if (ahead >= kLineLength) break;
    Clip* next = cell(cells[ahead]);
    if (next && next->currentFrameLabel() == kEmptyLabel) {
      run_.assign(noted_.begin(), noted_.begin() + static_cast<long>(i) + 1);
      break;
    }
  }
  // Nothing can slide, so input was not turned off and the next press is accepted at once.
  if (run_.empty()) return;
  setInputEnabled(false);
  correctcount_ = 0;
  for (int p : run_) {
    const Home& to = homes_[cells[p + 1]];
    services().tweens.to(cell(cells[p]), kSlideSeconds, TweenValues{.x = to.dx, .y = to.dy},
                         {.onComplete = [this] { slid(); }, .owner = Owner(this)});
  }
}

void L2LinePushPuzzle::slid() {
  // Each sliding cell reports here once; only the last report goes on to settle the line.
  if (++correctcount_ < static_cast<int>(run_.size())) return;
  const auto& cells = lines()[line_].cells;
  // The looks are read before any cell is changed, since the writes below overwrite cells of the
  // same run.
  std::vector<std::string> fm;  // each sliding cell's look, rear first
  for (int p : run_) fm.push_back(cell(cells[p]) ? cell(cells[p])->currentFrameLabel() : kTokenLabel);
  for (int p : run_) {
    if (Clip* c = cell(cells[p])) {
      c->x = homes_[cells[p]].dx;
      c->y = homes_[cells[p]].dy;
    }
  }
  // The run moves one cell towards the front; the cell it left is empty.
  if (Clip* front = cell(cells[run_.back() + 1])) front->gotoAndStop(fm.back());
  // For the run 1, 2, 3 the front look has gone to position 4; this loop gives position 3 the look
  // of 2 and position 2 that of 1, then position 1 is emptied.
  for (std::size_t i = run_.size() - 1; i > 0; --i) {
    if (Clip* c = cell(cells[run_[i]])) c->gotoAndStop(fm[i - 1]);
  }
  if (Clip* rear = cell(cells[run_.front()])) rear->gotoAndStop(kEmptyLabel);
  run_.clear();
  correctcount_ = 0;
  setInputEnabled(true);
  checkWin();
}

void L2LinePushPuzzle::checkWin() {
  // Called only from slid, so a swap that completes the goal does not solve the puzzle by itself;
  // a push that moves something must follow.
  for (int k : kGoal) {
    Clip* c = cell(k);
    if (!c || c->currentFrameLabel() != kTokenLabel) return;
  }
  if (!MyVar2::hammer1_hit) return;
  wirePushButtons(false);
  SceneWrapper::showBack(*this, true);
  // Solved as the holder's opening starts; its next frames discard this puzzle.
  MyVar2::puzzle4 = true;
  // Playing the holder on may drop its reference to this puzzle, so this one keeps the object
  // alive until the call returns.
  std::shared_ptr<DisplayObject> keep = shared_from_this();
  if (auto* holder = dynamic_cast<Clip*>(parent())) holder->gotoAndPlay(kHolderOpeningLabel);
}

void L2LinePushPuzzle::swap(int which) {
  // A swap during a push would make the noted positions stale, so it is refused until the line has
  // settled.
  if (pushing()) return;
  Clip* a = cell(swaps()[which].a);
  Clip* b = cell(swaps()[which].b);
  if (!a || !b) return;
  // Swapping exchanges the frames the two cells show, at once and without a slide; two cells of
  // the same look stay as they were.
  const int fa = a->currentFrame();
  a->gotoAndStop(b->currentFrame());
  b->gotoAndStop(fa);
}

void registerL2LinePush(BehaviourRegistry& registry) {
  // The names come from the same tables the puzzle looks its children up by, so a renamed button
  // needs changing only there.
  std::vector<std::string> controls = numberedNames("m", L2LinePushPuzzle::kCells);
  for (const auto& line : L2LinePushPuzzle::lines()) controls.push_back(line.button);
  for (const auto& swap : L2LinePushPuzzle::swaps()) controls.push_back(swap.button);
  registry.bind<L2LinePushPuzzle>("L2LinePushPuzzle").children(controls);
  registry.bind<Clip>("L2LinePushCell").labels({L2LinePushPuzzle::kTokenLabel, L2LinePushPuzzle::kEmptyLabel});
  // A holder lock whose face is the puzzle: its overlay fades to show tool8.
  bindCodeLock(registry, "L2LinePushCloseup",
               {.solution = FacePuzzle{},
                .solved = &V::puzzle4,
                .cover = Cover{.ownBack = true},
                .opening = {.look = "a3", .fade = {{.name = "lock", .to = 0}}},
                .prize = {l2Plain("tool8", 36, &V::tool8_taken)}});
  bindSpotView(registry, "L2LinePushView", {&V::puzzle4, {{"tool8", &V::tool8_taken}}});
}

}  // namespace vel
