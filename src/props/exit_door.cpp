/*
 * Takes the player from the final key to the end of the level. The keyhole accepts the selected
 * key, sets the shared key flag, and starts the door either directly or from its own turned frame.
 * The door then plays its opening, where scripts on the table's frames tear the run down, show the
 * right arrow or turn input on, and its open frame starts the level-end overlay. The key flag also
 * lets a door or keyhole that is built again skip ahead.
 */
#include "props/exit_door.h"

#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/scene_hub.h"
#include "shell/ads.h"
#include "shell/level_end_overlay.h"

namespace vel {

ExitDoor::ExitDoor(std::shared_ptr<const Timeline> timeline, DoorTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  const auto at = [this](const FrameRef& frame) { return frameNumber(this->timeline(), frame); };
  openingFrame_ = at(table_.openingFrame);
  teardownFrame_ = at(table_.teardownFrame);
  const int openFrame = at(table_.openFrame);
  addFrameScript(1, [this, openFrame] {
    stop();
    if (*table_.keyUsed) gotoAndStop(openFrame);
  });
  if (const int keyhole = at(table_.keyholeFrame); keyhole > 0) addFrameScript(keyhole, [this] { stop(); });
  if (const int inputOn = at(table_.inputOnFrame); inputOn > 0) {
    addFrameScript(inputOn, [this] {
      if (LevelDocument* level = levelOf(*this)) level->EnabledFunc();
    });
  }
  if (const int endPage = at(table_.endPageFrame); endPage > 0) {
    addFrameScript(endPage, [this] {
      stop();
      if (LevelDocument* level = levelOf(*this)) level->gotoAndStop("finalpages");
    });
  }
  // The teardown frame may be an arrow frame too, as frame 3 is by default. One script then does
  // both jobs, teardown first, and the separate teardown script is left out.
  bool arrowTearsDown = false;
  for (const FrameRef& arrowFrame : table_.rightArrowFrames) {
    const int frame = at(arrowFrame);
    arrowTearsDown = arrowTearsDown || frame == teardownFrame_;
    addFrameScript(frame, [this, frame] {
      if (frame == teardownFrame_) tearDown();
      if (LevelDocument* level = levelOf(*this)) {
        if (DisplayObject* right = level->getChildByName("Right_btn")) right->visible = true;
      }
    });
  }
  if (teardownFrame_ > 0 && !arrowTearsDown) addFrameScript(teardownFrame_, [this] { tearDown(); });
  addFrameScript(openFrame, [this] {
    stop();
    endLevel();
  });
}

SceneHub* ExitDoor::hub() const { return dynamic_cast<SceneHub*>(parent()); }

void ExitDoor::openDoor() {
  if (table_.closesZoom) {
    if (SceneHub* h = hub()) h->endFun1();
  }
  gotoAndPlay(openingFrame_);
}

// Can be called on the way and again at the open frame; only the first call acts. A teardown frame
// of 0 makes it do nothing, even when endLevel calls it.
void ExitDoor::tearDown() {
  if (tornDown_ || teardownFrame_ == 0) return;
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
  // Kept apart from the teardown's own flag, because the teardown has often run earlier in the
  // opening.
  if (overlayStarted_) return;
  overlayStarted_ = true;
  Ads* shell = Ads::of(this);
  if (LevelEndOverlay* overlay = shell ? shell->nMc() : nullptr) overlay->startLevelEnd();
}

ExitKeyhole::ExitKeyhole(std::shared_ptr<const Timeline> timeline, KeyholeTable table)
    : Clip(std::move(timeline)),
      table_(table),
      turnFrom_(frameNumber(this->timeline(), table_.turnFrom)),
      turnedFrame_(frameNumber(this->timeline(), table_.turnedFrame)) {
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
      if (*table_.keyUsed) {
        gotoAndStop(turnedFrame_);
        return;
      }
      clickfun1();
    });
  }
  if (turnedFrame_ > 0) {
    // Reached by playing the turn, or by the jump from frame 1 when the key was already used; both
    // hand over to the door.
    addFrameScript(turnedFrame_, [this] {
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
  // A second tap during the turn stops here, since the flag is set before anything moves. Setting
  // it early also means a door rebuilt in the middle of the turn goes from frame 1 straight to its
  // open frame.
  if (*table_.keyUsed || !itemSelected(*this, table_.key)) return;
  *table_.keyUsed = true;
  LevelDocument* level = levelOf(*this);
  if (level) level->coomonremo();
  if (!table_.opensDoorAtOnce) {
    gotoAndPlay(turnFrom_);
    return;
  }
  if (level) level->DisabledFunc();
  // The door's opening discards this keyhole, whose handler this is.
  std::shared_ptr<DisplayObject> keep = shared_from_this();
  if (auto* door = dynamic_cast<ExitDoor*>(parent())) door->openDoor();
}

}  // namespace vel
