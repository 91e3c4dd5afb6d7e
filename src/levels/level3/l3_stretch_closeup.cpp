/*
 * Plays a single stretch of frames after one tap or item use. Frame 1 either jumps to "end", stays
 * unarmed, or arms `mc`; the click sets the flag and starts play at frame 2, whose script turns
 * input off until the row's input-on frame.
 */
#include "levels/level3/l3_stretch_closeup.h"

#include "levels/level3/l3_item_use.h"
#include "props/level_link.h"

namespace vel {

L3StretchCloseup::L3StretchCloseup(std::shared_ptr<const Timeline> timeline, L3StretchRow row)
    : Clip(std::move(timeline)), row_(row) {
  addFrameScript(1, [this] { enterWaiting(); });
  addFrameScript(2, [this] { block_.begin(*this); });
  // This frame must be reached before the clip stops, or the level's input would stay off.
  addFrameScript(row_.inputOnFrame, [this] { block_.end(); });
  addFrameScript(row_.stopFrame, [this] { stop(); });
  addFrameScript(row_.stopFrame + 1, [this] { stop(); });
}

void L3StretchCloseup::enterWaiting() {
  stop();
  if (*row_.done) {
    gotoAndStop("end");
    return;
  }
  // Unarmed, the target is only a picture until another spot is finished.
  if (row_.armedBy && !*row_.armedBy) return;
  if (DisplayObject* target = child("mc")) {
    target->buttonMode = true;
    target->tabEnabled = false;
    target->addEventListener(EventType::Click, this, &L3StretchCloseup::mc_fun);
  }
}

void L3StretchCloseup::mc_fun(Event& e) {
  if (*row_.done) return;
  // A wrong selection returns with the listener still on, so the player can try again.
  if (row_.item != 0 && !itemSelected(*this, row_.item)) return;
  if (e.currentTarget) {
    e.currentTarget->removeEventListener(EventType::Click, this, &L3StretchCloseup::mc_fun);
    e.currentTarget->buttonMode = false;
  }
  *row_.done = true;
  if (row_.item != 0) dropUsedItem(*this, row_.item);
  gotoAndPlay(2);
}

}  // namespace vel
