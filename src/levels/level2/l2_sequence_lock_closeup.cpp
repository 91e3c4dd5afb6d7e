#include "levels/level2/l2_sequence_lock_closeup.h"

#include "display/container.h"
#include "engine/state/my_var2.h"
#include "props/scene_wrapper.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {

L2SequenceLockCloseup::L2SequenceLockCloseup(std::shared_ptr<const Timeline> timeline)
    : L2PressOrderLock(std::move(timeline), kButtons, "d1d3d2d1d2d3", {&MyVar2::tape_hit, &MyVar2::reach1}),
      prize_(*this, {{.name = "tool2", .item = 21, .taken = &MyVar2::tool2_taken}}) {
  addFrameScript(kCoverFrame, [this] {
    stop();
    if (MyVar2::countclick1) {
      gotoAndStop(kOpenLabel);
      return;
    }
    wire("cc", &L2SequenceLockCloseup::coverClicked);
  });
  addFrameScript(kButtonsFrame, [this] {
    stop();
    if (MyVar2::countclick1) {
      gotoAndStop(kOpenLabel);
      return;
    }
    wireButtons();
    wire("Down_btn", &L2SequenceLockCloseup::backClicked);
  });
  addFrameScript(kFadeFrame, [this] {
    stop();
    DisplayObject* lock = child("lock");
    if (!lock) {
      gotoAndStop(kOpenLabel);
      return;
    }
    block_.begin(*this);
    lock->alpha = 1;
    services().tweens.to(lock, kFadeSeconds, TweenValues{.alpha = 0.0},
                         {.onComplete =
                              [this] {
                                block_.end();
                                gotoAndStop(kOpenLabel);
                              },
                          .owner = Owner(this)});
  });
  addFrameScript(kOpenLabel, [this] {
    stop();
    prize_.setUp();
  });
}

void L2SequenceLockCloseup::wire(const char* name, void (L2SequenceLockCloseup::*handler)(Event&)) {
  if (DisplayObject* control = child(name)) {
    control->buttonMode = true;
    control->tabEnabled = false;
    control->addEventListener(EventType::Click, this, handler);
  }
}

void L2SequenceLockCloseup::coverClicked(Event&) {
  if (currentFrame() != kCoverFrame) return;
  showWrapperBack(false);
  gotoAndStop(kButtonsFrame);
}

void L2SequenceLockCloseup::backClicked(Event&) {
  if (currentFrame() != kButtonsFrame) return;
  showWrapperBack(true);
  gotoAndStop(kCoverFrame);
}

void L2SequenceLockCloseup::solved() {
  MyVar2::countclick1 = true;
  showWrapperBack(true);
  gotoAndPlay(kOpeningFrame);
}

// Close-up, spot, hub, wrapper.
SceneWrapper* L2SequenceLockCloseup::wrapper() const {
  for (Container* up = parent(); up; up = up->parent()) {
    if (auto* w = dynamic_cast<SceneWrapper*>(up)) return w;
  }
  return nullptr;
}

void L2SequenceLockCloseup::showWrapperBack(bool shown) const {
  if (SceneWrapper* w = wrapper()) {
    if (DisplayObject* back = w->backButton()) back->visible = shown;
  }
}

}  // namespace vel
