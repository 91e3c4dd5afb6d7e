// Hub 6's dial lock (spot m6): the dials, the puzzle, the socket for the green
// piece that completes it, its close-up and its view.
#include "levels/level2/l2_dial_puzzle.h"

#include <string>
#include <vector>

#include "levels/level2/my_var2.h"
#include "levels/level2/l2_reward_pickups.h"
#include "levels/level2/level2_behaviours.h"
#include "props/buttons.h"
#include "props/numbered.h"
#include "props/prop_behaviours.h"
#include "props/scene_wrapper.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"

namespace vel {
namespace {

using V = MyVar2;

}  // namespace

L2DialWheel::L2DialWheel(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  for (int frame = 1; frame <= kFrames; frame += kStep) addFrameScript(frame, [this, frame] { atNotch(frame); });
}

L2DialPuzzle* L2DialWheel::puzzle() const { return dynamic_cast<L2DialPuzzle*>(parent()); }

// A notch ends both turns, whichever dial was turning. It leaves the level's
// input alone: the puzzle never turned it off, and turning it on here would
// end another prop's block (a take's flight, a scroll) early.
void L2DialWheel::atNotch(int frame) {
  stop();
  if (V::NumberDone) return;
  L2DialPuzzle* owner = puzzle();
  if (owner) {
    owner->FrwdClicked = false;
    owner->BwdClicked = false;
  }
  if (frame == 1) return;  // frame 1's position is tested on frame 51
  if (owner) owner->check_fun();
  if (frame == kFrames) gotoAndStop(1);
}

L2DialPuzzle::L2DialPuzzle(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    setUp();
  });
}

Clip* L2DialPuzzle::dial(int n) const { return child<Clip>(numbered("c", n)); }

void L2DialPuzzle::setUp() {
  FrwdClicked = BwdClicked = false;
  fwdDial_ = bwdDial_ = 0;
  fwdMark_ = bwdMark_ = latch6_ = latch10_ = false;
  for (int n = 1; n <= kDials; ++n) {
    if (Clip* d = dial(n)) d->gotoAndStop(1);
  }
  wireButtons(true);
}

void L2DialPuzzle::wireButtons(bool on) {
  for (int n = 1; n <= kDials; ++n) {
    for (const char* stem : {"Fwd", "Bwd"}) {
      DisplayObject* button = child(numbered(stem, n));
      auto tap = stem[0] == 'F' ? &L2DialPuzzle::fwdClick : &L2DialPuzzle::bwdClick;
      if (on) {
        wireButton(button, this, tap);
      } else {
        unwireButton(button, this, tap);
      }
    }
  }
}

// The per-frame handler lives on the puzzle itself, so it goes with the
// puzzle: a close-up left mid-turn never steps a dial that is gone.
void L2DialPuzzle::turning(bool on) {
  if (on) {
    addEventListener(EventType::EnterFrame, this, &L2DialPuzzle::EnterFrame);
  } else {
    removeEventListener(EventType::EnterFrame, this, &L2DialPuzzle::EnterFrame);
  }
}

void L2DialPuzzle::fwdClick(Event& e) {
  const int n = numberOf(e.currentTarget, "Fwd", kDials);
  Clip* d = dial(n);
  if (!d) return;
  if (auto* button = dynamic_cast<Clip*>(e.currentTarget); button && button->currentFrame() < button->totalFrames()) {
    button->gotoAndStop(button->currentFrame() + 1);
  }
  fwdDial_ = n;
  fwdMark_ = true;
  turning(true);
  if (!FrwdClicked && d->currentFrame() < L2DialWheel::kFrames) FrwdClicked = true;
}

void L2DialPuzzle::bwdClick(Event& e) {
  const int n = numberOf(e.currentTarget, "Bwd", kDials);
  Clip* d = dial(n);
  if (!d) return;
  bwdDial_ = n;
  bwdMark_ = true;
  turning(true);
  if (BwdClicked) return;
  if (d->currentFrame() == 1) d->gotoAndStop(L2DialWheel::kFrames - 1);
  BwdClicked = true;
}

// One frame of each running turn, on the dial of the button pressed last.
void L2DialPuzzle::EnterFrame(Event&) {
  if (FrwdClicked) {
    if (Clip* d = dial(fwdDial_)) d->gotoAndStop(d->currentFrame() + 1);
  }
  if (BwdClicked) {
    // A turn carried on to a dial that rests on frame 1 goes round to frame 50.
    if (Clip* d = dial(bwdDial_)) d->gotoAndStop(d->currentFrame() > 1 ? d->currentFrame() - 1 : L2DialWheel::kFrames - 1);
  }
}

void L2DialPuzzle::check_fun() {
  Clip* first = dial(1);
  if (!first) return;
  const std::string at = first->currentLabel();
  if (at == kBackwardLabel && !latch6_ && bwdMark_) {
    fwdMark_ = bwdMark_ = false;
    latch6_ = true;
  }
  if (at == kForwardLabel && !latch10_ && fwdMark_) {
    fwdMark_ = bwdMark_ = false;
    latch10_ = true;
  }
  if (latch6_ && latch10_) solved();
}

// The opening waits 200 ms, bound to the puzzle: leaving the close-up
// meanwhile drops it, and the close-up, solved, opens on its open look.
void L2DialPuzzle::solved() {
  V::NumberDone = true;
  V::puzzle1 = true;
  FrwdClicked = BwdClicked = false;
  wireButtons(false);
  turning(false);
  services().scheduler.setTimeout(kOpeningDelayMs, Owner(this), [this] {
    SceneWrapper::showBack(*this, true);
    for (Container* up = parent(); up; up = up->parent()) {
      if (auto* closeup = dynamic_cast<CodeLock*>(up)) {
        std::shared_ptr<DisplayObject> keep = shared_from_this();  // the opening discards this puzzle
        closeup->gotoAndPlay(kLockOpeningLabel);
        return;
      }
    }
  });
}

void registerL2DialPuzzle(BehaviourRegistry& registry) {
  std::vector<std::string> controls;
  for (int n = 1; n <= L2DialPuzzle::kDials; ++n) {
    for (const char* stem : {"c", "Fwd", "Bwd"}) controls.push_back(numbered(stem, n));
  }
  registry.bind<L2DialWheel>("L2DialWheel").labels({L2DialPuzzle::kBackwardLabel, L2DialPuzzle::kForwardLabel});
  registry.bind<L2DialPuzzle>("L2DialPuzzle").children(controls);
  bindSpotCloseup(
      registry, "L2DialSocketPanel",
      {{.frame = "socket",
        .flag = &V::star_hit,
        .need = ItemUse{.control = "w1", .item = 33},
        .move = FadeStep{.next = "fitted"}},
       {.frame = "fitted"}});
  bindCodeLock(registry, "L2DialLockCloseup",
               {.solution = FacePuzzle{},
                .solved = &V::puzzle1,
                .cover = Cover{.ownBack = true},
                .opening = {.look = "a3"},
                .prize = {l2Plain("tool3", 22, &V::tool3_taken)}});
  bindSpotView(registry, "L2DialLockView", {&V::puzzle1, {{"tool3", &V::tool3_taken}}});
}

}  // namespace vel
