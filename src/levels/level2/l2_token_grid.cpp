// Hub 2's token grid (spot m6): the puzzle's three stages, its close-up and view.
#include "levels/level2/l2_token_grid.h"

#include <algorithm>
#include <vector>

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "levels/level2/my_var2.h"
#include "levels/level2/l2_reward_pickups.h"
#include "levels/level2/level2_behaviours.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/numbered.h"
#include "props/picked_glow.h"
#include "props/prop_behaviours.h"
#include "runtime/services.h"

namespace vel {
namespace {

using V = MyVar2;
constexpr const char *kLay = "lay", *kSwap = "swap", *kTrace = "trace", *kEnd = "end";
constexpr const char* kCloseupOpening = "opening";  // where the close-up plays on once the loop is traced

}  // namespace

// Each stage first checks its own finishing flag and jumps ahead if it is set: round_hit leads
// from laying to swapping, rounddone from swapping to tracing. A resumed game thus passes through
// the finished stages to the one still open.
L2TokenGridPuzzle::L2TokenGridPuzzle(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(kLay, [this] { layStage(); });
  addFrameScript(kSwap, [this] { swapStage(); });
  addFrameScript(kTrace, [this] { traceStage(); });
  addFrameScript(kEnd, [this] {
    stop();
    if (auto* closeup = dynamic_cast<Clip*>(parent())) {
      std::shared_ptr<DisplayObject> keep = shared_from_this();  // the opening discards this puzzle
      closeup->gotoAndPlay(kCloseupOpening);
    }
  });
}

Clip* L2TokenGridPuzzle::cell(const char* stem, int k) const { return child<Clip>(numbered(stem, k)); }

// Looks the flag up by a name built from the number, so 3 gives "round3_hit". It returns a
// reference, so callers can set the flag or keep its address, as the view's table does.
bool& L2TokenGridPuzzle::socketFlag(int k) { return V::statics().ref<bool>("round" + std::to_string(k) + "_hit"); }

// The loop's cells in order, closed by the first one again: a loop of 1, 2, 3 would give
// "m1m2m3m1".
std::string L2TokenGridPuzzle::answer() {
  std::string out;
  for (int k : kLoop) out += numbered("m", k);
  return out + numbered("m", kLoop.front());
}

// The swap and trace stages use the same "m" cells with different handlers, so the one must be
// taken off before the other is put on.
void L2TokenGridPuzzle::wireAll(const char* stem, void (L2TokenGridPuzzle::*tap)(Event&), bool on) {
  for (int k = 1; k <= kCells; ++k) {
    if (on) {
      wireButton(cell(stem, k), this, tap);
    } else {
      unwireButton(cell(stem, k), this, tap);
    }
  }
}

void L2TokenGridPuzzle::layStage() {
  stop();
  if (V::round_hit) {
    gotoAndStop(kSwap);
    return;
  }
  for (int k = 1; k <= kCells; ++k) {
    // Sockets filled on an earlier visit get their token look back from the flags.
    if (Clip* socket = cell("hit", k); socket && socketFlag(k)) socket->gotoAndStop(kTokenLabel);
  }
  wireAll("hit", &L2TokenGridPuzzle::socketClick, true);
}

// Each token needs its own selection: the laid one leaves the bar's selection.
void L2TokenGridPuzzle::socketClick(Event& e) {
  const int k = numberOf(e.currentTarget, "hit", kCells);
  Clip* socket = cell("hit", k);
  LevelDocument* level = levelOf(*this);
  // The tap counts only for an empty socket, with the token selected and at least one left in the
  // count.
  if (!socket || !level || socket->currentFrameLabel() != kEmptyLabel || !itemSelected(*this, kToken) ||
      V::IconCount < 1) {
    return;
  }
  Inventory& inventory = level->inventory();
  if (Clip* icon = inventory.bar().icon(kToken)) icon->gotoAndStop("plain");
  // The two counts move together: one token fewer to lay, one more laid.
  V::IconCount -= 1;
  V::rounds += 1;
  inventory.bar().clearSlots(kSlots);
  inventory.bar().captionNone();
  // With 2 tokens left, laying one leaves 1 and the icon's text is refreshed; laying the last
  // leaves 0 and the remover runs instead.
  if (V::IconCount >= 1) {
    inventory.icon_hitted_text();
  } else {
    inventory.runRemover("arrow_used_fun");
  }
  socket->gotoAndStop(kTokenLabel);
  // This flag outlives the stage: the swap stage sets out its cells from it, and the small view
  // shows its marks by it.
  socketFlag(k) = true;
  if (V::rounds >= kTokens) {
    V::round_hit = true;
    gotoAndStop(kSwap);
  }
}

void L2TokenGridPuzzle::swapStage() {
  stop();
  if (V::rounddone) {
    gotoAndStop(kTrace);
    return;
  }
  first_ = second_ = 0;
  for (int k = 1; k <= kCells; ++k) {
    // The cells are set from the socket flags at each showing, so swaps made on an earlier visit
    // are not carried over.
    if (Clip* c = cell("m", k)) c->gotoAndStop(socketFlag(k) ? kTokenLabel : kEmptyLabel);
  }
  wireAll("m", &L2TokenGridPuzzle::cellClick, true);
  // The tokens may have been laid on the loop already, so the test runs before any swap.
  checkWin();
}

void L2TokenGridPuzzle::cellClick(Event& e) {
  const int k = numberOf(e.currentTarget, "m", kCells);
  Clip* picked = cell("m", k);
  // second_ stays set while a swap is running, so taps are ignored until its callback clears both
  // picks.
  if (!picked || second_ != 0) return;
  if (first_ == 0) {
    first_ = k;
    picked->glow = kPickedGlow;
    return;
  }
  if (k == first_) {
    checkWin();
    // The pick drops 50 ms later; a swap begun meanwhile with this cell ends it instead.
    if (!release_) release_ = services().scheduler.setTimeout(kReleaseMs, Owner(this), [this] { release(); });
    return;
  }
  // A pending release would clear first_ in the middle of the swap, so it is cancelled before the
  // second cell is taken.
  if (release_) services().scheduler.cancel(release_);
  release_ = {};
  second_ = k;
  picked->glow = kPickedGlow;
  // Both picks are cleared before the test, so the grid takes taps again if the loop isn't covered
  // yet.
  swap_.start(*this, *cell("m", first_), *picked, {kSwapSeconds, kSwapSeconds}, [this] {
    first_ = second_ = 0;
    checkWin();
  });
}

void L2TokenGridPuzzle::release() {
  release_ = {};
  if (Clip* c = cell("m", first_)) c->glow.reset();
  first_ = 0;
}

// Covering the loop isn't enough by itself: puzzle2 must be set too. Cells off the loop aren't
// looked at, and a missing loop cell counts as not covered.
void L2TokenGridPuzzle::checkWin() {
  if (currentFrameLabel() != kSwap || !V::puzzle2) return;
  for (int k : kLoop) {
    Clip* c = cell("m", k);
    if (!c || c->currentFrameLabel() != kTokenLabel) return;
  }
  // The swap handler and any pending release go before the jump, so neither acts on the trace
  // stage's cells.
  wireAll("m", &L2TokenGridPuzzle::cellClick, false);
  if (release_) services().scheduler.cancel(release_);
  release_ = {};
  V::rounddone = true;
  gotoAndStop(kTrace);
}

// The taps so far are kept only in trace_, so each showing starts with an empty trace and its
// segments hidden.
void L2TokenGridPuzzle::traceStage() {
  stop();
  trace_.clear();
  for (int s = 1; s <= kTokens; ++s) {
    if (DisplayObject* segment = child(numbered("d", s))) segment->visible = false;
  }
  wireAll("m", &L2TokenGridPuzzle::traceClick, true);
}

// A wrong tap keeps the trace: it has left the answer for this showing.
void L2TokenGridPuzzle::traceClick(Event& e) {
  const int k = numberOf(e.currentTarget, "m", kCells);
  Clip* c = cell("m", k);
  if (!c) return;
  trace_ += numbered("m", k);
  const std::string full = answer();
  std::string prefix = numbered("m", kLoop[0]);
  for (int n = 1; n <= kTokens; ++n) {
    // The remainder wraps the last step back to the loop's first cell. The first right tap shows
    // nothing, the second shows d1, and the closing tap shows the last segment.
    prefix += numbered("m", kLoop[static_cast<std::size_t>(n % kTokens)]);
    if (trace_ == prefix) {
      if (DisplayObject* segment = child(numbered("d", n))) segment->visible = true;
    }
  }
  if (c->currentFrame() == 1 && trace_ == full) {
    V::puzzle3 = true;
    gotoAndStop(kEnd);
  }
}

void registerL2TokenGrid(BehaviourRegistry& registry) {
  const std::vector<std::string> cells = numberedNames("m", L2TokenGridPuzzle::kCells);
  const std::vector<std::string> segments = numberedNames("d", L2TokenGridPuzzle::kTokens);
  // The trace frame holds the cells and the line segments together, while the swap frame has the
  // cells alone.
  std::vector<std::string> traced = cells;
  traced.insert(traced.end(), segments.begin(), segments.end());
  registry.bind<L2TokenGridPuzzle>("L2TokenGridPuzzle")
      .childrenOn(kLay, numberedNames("hit", L2TokenGridPuzzle::kCells))
      .childrenOn(kSwap, cells)
      .childrenOn(kTrace, traced)
      .labels({kEnd});
  for (const char* symbol : {"L2TokenSocket", "L2TokenCell"}) {
    registry.bind<Clip>(symbol).labels({L2TokenGridPuzzle::kEmptyLabel, L2TokenGridPuzzle::kTokenLabel});
  }
  // The grid is the face of a lock without a cover; its end plays the opening.
  bindCodeLock(registry, "L2TokenGridCloseup",
               {.solution = FacePuzzle{},
                .solved = &V::puzzle3,
                .cover = NoCover{},
                .opening = {.look = "a3", .played = PlayedOpening{.from = "opening"}},
                .prize = {l2Plain("tool7", 35, &V::tool7_taken)}});
  std::vector<ShownPart> laid;
  for (int k = 1; k <= L2TokenGridPuzzle::kCells; ++k) {
    // The view keeps the address of each flag, which works because socketFlag returns the flag
    // itself and not a copy.
    laid.push_back({.name = numbered("hit", k), .shownBy = &L2TokenGridPuzzle::socketFlag(k)});
  }
  bindFlagView(registry, "L2TokenGridView",
               {.frames = {{.frame = "sockets", .parts = laid},
                           {.flag = &V::rounddone, .frame = "loop"},
                           {.flag = &V::puzzle3, .frame = "open", .parts = {{.name = "tool7", .hiddenBy = &V::tool7_taken}}}},
                .child = "mm"});
}

}  // namespace vel
