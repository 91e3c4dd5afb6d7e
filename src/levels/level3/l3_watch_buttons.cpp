/*
 * Two button puzzles that check order in different ways. The watch collects the pressed names in a
 * string and compares it after each swing of the hand; the seven-button panel counts presses and
 * how many fell in their right place. Both start an attempt afresh whenever their buttons frame is
 * entered, and both keep lasting progress only in the level's shared flags, which the frame
 * scripts read to choose what to show.
 */
#include "levels/level3/l3_watch_buttons.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "levels/level3/my_var3.h"
#include "props/buttons.h"
#include "props/scene_wrapper.h"
#include "props/spot_host.h"
#include "props/level_link.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {
namespace {

using V = MyVar3;

// For example, stem "m" and 7 give "m7", the child's name and also the piece that a press adds to
// the watch's string.
std::string buttonName(const char* stem, int k) { return stem + std::to_string(k); }

}  // namespace

L3WatchButtonsCloseup::L3WatchButtonsCloseup(std::shared_ptr<const Timeline> timeline)
    : Clip(std::move(timeline)),
      // A counted item: a second piece joins the first behind one icon.
      piece_(*this, {{.name = "pt1",
                      .item = kPieceItem,
                      .taken = &V::pees1_taken,
                      .kind = TakenCounted{.count = &V::peesCount},
                      .marksCalled1 = true,
                      .retiresSpot = kSpot}}) {
  addFrameScript(kCoverLabel, [this] {
    stop();
    if (V::puzzlesolved2) {
      gotoAndStop("end");
      return;
    }
    wireButton(child("mc"), this, &L3WatchButtonsCloseup::mc_fun);
  });
  addFrameScript(kButtonsLabel, [this] { enterButtons(); });
  addFrameScript(kOpeningLabel, [this] { opening_.begin(*this); });
  addFrameScript(kOpenedLabel, [this] { opening_.end(); });
  addFrameScript("end", [this] { offerPiece(); });
}

void L3WatchButtonsCloseup::mc_fun(Event&) {
  // The wrapper's back button is hidden while the buttons show, leaving `Down_btn` as the way
  // back. Both down_fun and solve show it again, and a new way out of this frame has to do so too.
  SceneWrapper::showBack(*this, false);
  gotoAndStop(kButtonsLabel);
}

void L3WatchButtonsCloseup::enterButtons() {
  stop();
  entered_.clear();
  for (int k = 1; k <= kButtons; ++k) wireButton(child(buttonName("m", k)), this, &L3WatchButtonsCloseup::button_fun);
  wireButton(child("Down_btn"), this, &L3WatchButtonsCloseup::down_fun);
}

void L3WatchButtonsCloseup::down_fun(Event&) {
  SceneWrapper::showBack(*this, true);
  gotoAndStop(kCoverLabel);
}

void L3WatchButtonsCloseup::button_fun(Event& e) {
  DisplayObject* hand = child("watch");
  // Without the hand a press is dropped before it is recorded, since the answer is only checked at
  // the end of a swing.
  if (!e.currentTarget || !hand) return;
  entered_ += e.currentTarget->name;
  // No press can land while the hand swings; a close-up discarded meanwhile
  // turns input back on as it goes.
  swing_.begin(*this);
  // The target is relative to the hand's present angle, and swingBack takes the same amount off.
  // From 10 degrees it goes to 80 and back to 10; overlapping swings would break that.
  services().tweens.to(hand, kSwingSeconds, TweenValues{.rotation = hand->rotation + kSwingDegrees},
                       {.onComplete = [this] { swingBack(); }, .owner = Owner(this)});
}

void L3WatchButtonsCloseup::swingBack() {
  DisplayObject* hand = child("watch");
  if (!hand) {
    // The press is already recorded, so a missing hand still has to finish the swing: this turns
    // input on again and checks the answer.
    swung();
    return;
  }
  services().tweens.to(hand, kSwingSeconds, TweenValues{.rotation = hand->rotation - kSwingDegrees},
                       {.onComplete = [this] { swung(); }, .owner = Owner(this)});
}

void L3WatchButtonsCloseup::swung() {
  swing_.end();
  // The whole string must match: 7, 5, 3, 9 gives "m7m5m3m9", while a wrong press or a fifth one
  // rules out a match until enterButtons clears it. The right order does nothing while
  // bruss1_hitted is unset.
  if (entered_ == kAnswer && V::bruss1_hitted) solve();
}

void L3WatchButtonsCloseup::solve() {
  // Unwired first, because input is on during the wait and another press would start a new swing.
  for (int k = 1; k <= kButtons; ++k) unwireButton(child(buttonName("m", k)), this, &L3WatchButtonsCloseup::button_fun);
  SceneWrapper::showBack(*this, true);
  if (LevelDocument* level = levelOf(*this)) level->inventory().MarrSpliceFun(4, kClueSpot);
  V::puzzlesolved2 = true;
  // Input stays on through the wait, and the wait goes with the close-up: the
  // wrapper's back button is live meanwhile.
  services().scheduler.setTimeout(kOpeningDelayMs, Owner(this), [this] { gotoAndPlay(kOpeningLabel); });
}

void L3WatchButtonsCloseup::offerPiece() {
  stop();
  // The end frame is also reached straight from the cover once the puzzle is solved, without the
  // opening block having begun.
  opening_.end();
  piece_.setUp();
}

L3SevenButtonOrderCloseup::L3SevenButtonOrderCloseup(std::shared_ptr<const Timeline> timeline)
    : Clip(std::move(timeline)) {
  addFrameScript(kCoverLabel, [this] {
    stop();
    // Once opened, the cover is skipped on later visits, whatever the state of the remote.
    if (V::open23) {
      gotoAndStop(kButtonsLabel);
      return;
    }
    // Until the remote is in its slot the cover is only a picture.
    if (V::remote_hitted) wireButton(child("mc"), this, &L3SevenButtonOrderCloseup::mc_fun);
  });
  addFrameScript(kButtonsLabel, [this] { enterButtons(); });
}

void L3SevenButtonOrderCloseup::mc_fun(Event&) {
  V::open23 = true;
  gotoAndStop(kButtonsLabel);
}

void L3SevenButtonOrderCloseup::enterButtons() {
  stop();
  pressed_ = 0;
  correct_ = 0;
  // The key shows only once it is freed.
  if (DisplayObject* key = child("pt1")) key->visible = false;
  // With the key taken the buttons stay unwired and the key stays hidden, so the panel is only a
  // picture.
  if (V::finalkey_taken) return;
  for (int k = 1; k <= kButtons; ++k) {
    if (Clip* b = child<Clip>(buttonName("p", k))) {
      b->stop();
      wireButton(b, this, &L3SevenButtonOrderCloseup::button_fun);
    }
  }
}

void L3SevenButtonOrderCloseup::button_fun(Event& e) {
  Clip* b = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  if (!b || b->currentFrameLabel() == kPressedLabel) return;
  b->gotoAndStop(kPressedLabel);
  pressed_ += 1;
  // A press scores only in its own position: 2, 1, 3, 4, 5, 6, 7 makes seven presses but five
  // correct, and no key appears. A wrong press is not reported and does not reset the counts.
  if (b->name == buttonName("p", buttonAt(pressed_))) correct_ += 1;
  if (pressed_ == kButtons && correct_ == kButtons) offerKey();
}

void L3SevenButtonOrderCloseup::offerKey() {
  DisplayObject* key = child("pt1");
  if (!key) return;
  key->tabEnabled = false;
  if (V::finalkey_taken) return;
  key->visible = true;
  // The key is wired for Press, so pt1_fun has to name the same event type when it unwires it.
  wireButton(key, this, &L3SevenButtonOrderCloseup::pt1_fun, EventType::Press);
}

void L3SevenButtonOrderCloseup::pt1_fun(Event&) {
  DisplayObject* key = child("pt1");
  LevelDocument* level = levelOf(*this);
  // Everything is checked before anything changes, so without a level the key stays on offer, and
  // a second press cannot take it twice.
  if (!key || !level || V::finalkey_taken) return;
  V::finalkey_taken = true;
  unwireButton(key, this, &L3SevenButtonOrderCloseup::pt1_fun, EventType::Press);
  level->subtakeInv(kKeyItem);
  level->inventory().MarrSpliceFun(1, kRemoteSpot);
  if (SpotHost* hub = SpotHost::of(*this)) hub->retireSpot(kSpot);
  key->visible = false;
}

}  // namespace vel
