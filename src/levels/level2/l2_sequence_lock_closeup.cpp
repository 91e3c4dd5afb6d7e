/*
 * Moves a close-up from its cover to the buttons, then through the opening and a fade to the open
 * frame, where the prize is set up. The cover and the buttons frame both jump straight to the open
 * frame once countclick1 is set, so a solved lock needs no second solving. The wrapper's back
 * button is hidden on the way to the buttons and shown again on the way out, by going back or by
 * solving.
 */
#include "levels/level2/l2_sequence_lock_closeup.h"

#include "engine/state/my_var2.h"
#include "props/buttons.h"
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
    wireButton(child("cc"), this, &L2SequenceLockCloseup::coverClicked);
  });
  addFrameScript(kButtonsFrame, [this] {
    stop();
    if (MyVar2::countclick1) {
      gotoAndStop(kOpenLabel);
      return;
    }
    wireButtons();
    wireButton(child("Down_btn"), this, &L2SequenceLockCloseup::backClicked);
  });
  addFrameScript(kFadeFrame, [this] {
    stop();
    // Without the overlay there is no tween whose end would move the clip on, so the open frame is
    // entered at once.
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

void L2SequenceLockCloseup::coverClicked(Event&) {
  if (currentFrame() != kCoverFrame) return;
  SceneWrapper::showBack(*this, false);
  gotoAndStop(kButtonsFrame);
}

void L2SequenceLockCloseup::backClicked(Event&) {
  if (currentFrame() != kButtonsFrame) return;
  SceneWrapper::showBack(*this, true);
  gotoAndStop(kCoverFrame);
}

// The flag is set before the opening plays, so a close-up left midway starts on the open frame
// next time.
void L2SequenceLockCloseup::solved() {
  MyVar2::countclick1 = true;
  SceneWrapper::showBack(*this, true);
  gotoAndPlay(kOpeningFrame);
}

}  // namespace vel
