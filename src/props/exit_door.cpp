/*
 * Carries a level from the use of its final key to the end overlay. The keyhole checks the
 * selected item, sets the key flag and calls its parent door, either from its turned frame or at
 * once. The door's frame scripts then tear the run down and start the overlay. Both classes read
 * the flag through `keyUsed` without a null check, and the keyhole must be a direct child of the
 * door to reach it.
 */
#include "props/exit_door.h"

#include <algorithm>

#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/scene_hub.h"
#include "shell/ads.h"
#include "shell/level_end_overlay.h"

namespace vel {

ExitDoor::ExitDoor(std::shared_ptr<const Timeline> timeline, DoorTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  addFrameScript(1, [this] {
    stop();
    if (*table_.keyUsed) gotoAndStop(table_.openFrame);
  });
  if (table_.keyholeFrame > 0) addFrameScript(table_.keyholeFrame, [this] { stop(); });
  if (table_.inputOnFrame > 0) {
    addFrameScript(table_.inputOnFrame, [this] {
      if (LevelDocument* level = levelOf(*this)) level->EnabledFunc();
    });
  }
  if (table_.endPageFrame > 0) {
    addFrameScript(table_.endPageFrame, [this] {
      stop();
      if (LevelDocument* level = levelOf(*this)) level->gotoAndStop("finalpages");
    });
  }
  // A frame in this list that is also the teardown frame does both jobs in one script, teardown
  // first.
  for (int frame : table_.rightArrowFrames) {
    addFrameScript(frame, [this, frame] {
      if (frame == table_.teardownFrame) tearDown();
      if (LevelDocument* level = levelOf(*this)) {
        if (DisplayObject* right = level->getChildByName("Right_btn")) right->visible = true;
      }
    });
  }
  // Adds a teardown script only where the loop above has not: the default frame 3 is in {3, 6} and
  // gets none here, while frame 4 would get its own.
  if (table_.teardownFrame > 0) {
    auto& frames = table_.rightArrowFrames;
    if (std::find(frames.begin(), frames.end(), table_.teardownFrame) == frames.end()) {
      addFrameScript(table_.teardownFrame, [this] { tearDown(); });
    }
  }
  addFrameScript(table_.openFrame, [this] {
    stop();
    endLevel();
  });
}

SceneHub* ExitDoor::hub() const { return dynamic_cast<SceneHub*>(parent()); }

void ExitDoor::openDoor() {
  if (table_.closesZoom) {
    if (SceneHub* h = hub()) h->endFun1();
  }
  gotoAndPlay(table_.openingFrame);
}

// A teardownFrame of 0 makes this do nothing, even when endLevel() calls it. In a played opening
// the first call comes from the teardown frame and the one from endLevel() finds tornDown_ set.
void ExitDoor::tearDown() {
  if (tornDown_ || table_.teardownFrame == 0) return;
  tornDown_ = true;
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  level->DisabledFunc();
  level->allremovedfuns();
}

void ExitDoor::endLevel() {
  // Reached without the opening (the zoom closed during the key's turn, or a
  // resumed game): the run ends as it would have on the way.
  tearDown();
  if (overlayStarted_) return;
  overlayStarted_ = true;
  Ads* shell = Ads::of(this);
  if (LevelEndOverlay* overlay = shell ? shell->nMc() : nullptr) overlay->startLevelEnd();
}

ExitKeyhole::ExitKeyhole(std::shared_ptr<const Timeline> timeline, KeyholeTable table)
    : Clip(std::move(timeline)), table_(table) {
  if (table_.covered) {
    // The cover closes again at every opening; nothing records it.
    addFrameScript(1, [this] {
      stop();
      wireButton(child("cc"), this, &ExitKeyhole::mcopen);
    });
    addFrameScript(2, [this] {
      stop();
      if (!*table_.keyUsed) clickfun99();
    });
  } else {
    addFrameScript(1, [this] {
      stop();
      // With the key already used the turn is skipped, and the turned frame's script opens the
      // door.
      if (*table_.keyUsed) {
        gotoAndStop(table_.turnedFrame);
        return;
      }
      clickfun1();
    });
  }
  if (table_.turnedFrame > 0) {
    addFrameScript(table_.turnedFrame, [this] {
      stop();
      if (auto* door = dynamic_cast<ExitDoor*>(parent())) door->openDoor();
    });
  }
}

void ExitKeyhole::mcopen(Event&) { gotoAndStop(2); }

void ExitKeyhole::clickfun1() {
  wireButton(child("w1"), this, &ExitKeyhole::w1_fun11);
}

void ExitKeyhole::w1_fun11(Event&) {
  // The flag is set straight after this check, so another tap while the key turns stops here.
  if (*table_.keyUsed || !itemSelected(*this, table_.key)) return;
  *table_.keyUsed = true;
  LevelDocument* level = levelOf(*this);
  if (level) level->coomonremo();
  if (!table_.opensDoorAtOnce) {
    gotoAndPlay(table_.turnFrom);
    return;
  }
  // Turned off here because a door whose teardownFrame is 0 does not do it in tearDown(); a door's
  // inputOnFrame turns it on again.
  if (level) level->DisabledFunc();
  // The door's opening discards this keyhole, whose handler this is.
  std::shared_ptr<DisplayObject> keep = shared_from_this();
  if (auto* door = dynamic_cast<ExitDoor*>(parent())) door->openDoor();
}

}  // namespace vel
