/*
 * Plays a spot's close-up as a chain of stages, each tied to a frame whose script calls
 * enterStage. A passed stage jumps on at once; an unpassed one prepares its layers, control and
 * pick-ups and waits for a tap. tapFun checks the stage on the current frame, applies a plain tap,
 * an item or a counted item, and sets its flags. moveOn then leads to the next stage by a fade, a
 * played stretch or a direct jump. Input blocked and an icon dimmed along the way are restored
 * when the step ends.
 */
#include "props/spot_closeup.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/spot_host.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {
namespace {

std::vector<PickupRow> pickupsOf(const CloseupStages& stages) {
  std::vector<PickupRow> rows;
  for (const CloseupStage& s : stages) rows.insert(rows.end(), s.pickups.begin(), s.pickups.end());
  return rows;
}

}  // namespace

// pickups_ is built from stages_, which therefore has to be declared first.
SpotCloseup::SpotCloseup(std::shared_ptr<const Timeline> timeline, CloseupStages stages)
    : Clip(std::move(timeline)), stages_(std::move(stages)), pickups_(*this, pickupsOf(stages_)) {
  // The scripts keep references to the elements of stages_, so the vector must not be resized or
  // replaced after this.
  for (const CloseupStage& stage : stages_) {
    addFrameScript(stage.frame, [this, &stage] { enterStage(stage); });
    if (stage.stretch && stage.stretch->blocksInput) {
      addFrameScript(stage.stretch->last, [this] { endStretch(); });
    }
    if (stage.closesOn > 0) addFrameScript(stage.closesOn, [this, &stage] { closeZoom(stage); });
  }
}

// Null on a frame where no stage stops; tapFun then ignores the tap.
const CloseupStage* SpotCloseup::stageOn(int frame) const {
  for (const CloseupStage& s : stages_) {
    if (s.frame == frame) return &s;
  }
  return nullptr;
}

// A stage with neither flag never counts as passed, so a visit comes to rest there.
bool SpotCloseup::passed(const CloseupStage& stage) {
  bool* by = stage.passedBy ? stage.passedBy : stage.flag;
  return by && *by;
}

void SpotCloseup::enterStage(const CloseupStage& stage) {
  stop();
  // With stages on frames 1, 2 and 3 and the first two passed, entering 1 goes to 2, whose script
  // goes on to 3.
  if (passed(stage)) {
    if (!stage.skipTo.empty()) {
      gotoAndStop(stage.skipTo);
    } else if (stage.next > 0) {
      gotoAndStop(stage.next);
    }
    return;
  }
  if (stage.fade) {
    // Fading in starts from clear; fading out starts from the drawn alpha.
    if (DisplayObject* layer = child(stage.fade->layer); layer && stage.fade->to > 0) layer->alpha = 0;
    for (const auto& [name, alpha] : stage.fade->others) {
      if (DisplayObject* other = child(name); other && alpha > 0) other->alpha = 0;
    }
  }
  // Shows again the places filled on an earlier visit, as one use may have been made before
  // leaving.
  if (stage.counted) {
    for (int p = 0; p < 2; ++p) showCopy(*stage.counted, p);
  }
  // Unarmed, the control is only a picture until something else is done.
  if (!stage.control.empty() && (!stage.armedBy || *stage.armedBy)) {
    wireButton(child(stage.control), this, &SpotCloseup::tapFun);
  }
  if (stage.ownPickupsOnly) {
    pickups_.setUp(stage.pickups);
  } else {
    pickups_.setUp();
  }
}

void SpotCloseup::tapFun(Event& e) {
  const CloseupStage* stage = stageOn(currentFrame());
  if (!stage || !e.currentTarget || e.currentTarget->name != stage->control) return;
  // The own flag is tested as well because passedBy may still be clear after this stage's action
  // is done.
  if (passed(*stage) || (stage->flag && *stage->flag)) return;
  if (stage->armedBy && !*stage->armedBy) return;
  if (stage->counted) {
    useCounted(*stage);
    return;
  }
  if (stage->item > 0) {
    // A wrong or missing selection leaves the control wired, so the player can try again.
    if (!useItem(*stage)) return;
  } else if (stage->flag) {
    *stage->flag = true;
  }
  // Done, the control takes no more taps.
  unwireButton(e.currentTarget, this, &SpotCloseup::tapFun);
  if (SpotHost* host = SpotHost::of(*this)) {
    if (stage->retiresSpot > 0 && stage->closesOn == 0) host->retireSpot(stage->retiresSpot);
    if (stage->opensSpot > 0) host->addSpot(stage->opensSpot);
  }
  moveOn(*stage);
}

bool SpotCloseup::useItem(const CloseupStage& stage) {
  LevelDocument* level = levelOf(*this);
  if (!level || !itemSelected(*this, stage.item)) return false;
  // Set before the places are tested, because this flag can be one of them. With two places, the
  // first use finds the other clear and keeps the item; the second finds both set and removes it.
  if (stage.flag) *stage.flag = true;
  if (!stage.keepsItem && (stage.places.empty() || AllOf(stage.places).holds())) {
    level->coomonremo();
    return true;
  }
  // Wanted at another place too: it stays in the bar, deselected, and (when
  // the stage dims it) faded out there until this step ends.
  level->prev();
  if (!stage.dimsIcon) return true;
  if (Clip* icon = level->inventory().bar().icon(stage.item)) icon->alpha = 0;
  // Remembered so that restoreIcon knows which icon to bring back when the step ends.
  dimmedIcon_ = stage.item;
  return true;
}

void SpotCloseup::useCounted(const CloseupStage& stage) {
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  const CountedUse& use = *stage.counted;
  if (!use.sound.empty()) level->playSound(use.sound);
  if (!itemSelected(*this, stage.item) || use.count.value() < 1) return;
  // The first clear place is filled: with the first set and the second clear this gives 1, and
  // with both set it gives -1 and nothing is used up.
  int place = !*use.places[0] ? 0 : (!*use.places[1] ? 1 : -1);
  if (place < 0) return;
  Inventory& inventory = level->inventory();
  *use.places[place] = true;
  if (Clip* icon = inventory.bar().icon(stage.item)) icon->gotoAndStop(1);
  use.count.add(-1);
  inventory.bar().clearSlots(inventory.bar().lastSlot() + 1);
  inventory.bar().captionNone();
  // From a count of 2, the first use leaves 1 and runs the refresh; the second leaves 0 and runs
  // the remover if one is named, otherwise the refresh again.
  if (use.count.value() < 1 && !use.remover.empty()) {
    inventory.runRemover(use.remover);
  } else if (use.refresh) {
    (inventory.*use.refresh)();
  }
  showCopy(use, place);
  if (*use.places[0] && *use.places[1]) {
    if (stage.flag) *stage.flag = true;
    // After the wait the stage moves on its own way: straight to the next
    // stage, or through its played stretch.
    const CloseupStage* done = &stage;
    if (use.nextDelayMs <= 0) {
      moveOn(stage);
    } else {
      // Owned by the close-up, as the callback uses it and a stage inside it. A tap during the
      // wait finds no clear place, so the move is not scheduled twice.
      services().scheduler.setTimeout(use.nextDelayMs, Owner(this), [this, done] { moveOn(*done); });
    }
  }
}

void SpotCloseup::showCopy(const CountedUse& use, int place) {
  DisplayObject* copy = child(use.copies[place]);
  if (!copy) return;
  const bool filled = *use.places[place];
  if (!use.copiesByFrame) {
    copy->visible = filled;
  } else if (Clip* shown = copy->asClip(); shown && filled) {
    shown->gotoAndStop(shown->totalFrames());
  }
}

// A fade takes precedence over a stretch, and either over the direct jump, which has no later step
// and so restores the icon itself.
void SpotCloseup::moveOn(const CloseupStage& stage) {
  if (stage.fade) {
    fadeFun1(stage);
  } else if (stage.stretch) {
    if (stage.stretch->blocksInput) block_.begin(*this);
    gotoAndPlay(stage.stretch->from);
  } else {
    restoreIcon();
    if (stage.next > 0) gotoAndStop(stage.next);
  }
}

// The block begun here is ended in fadeFun2. Only the main layer's tween reports completion; the
// others merely run alongside it.
void SpotCloseup::fadeFun1(const CloseupStage& stage) {
  block_.begin(*this);
  Tweens& tweens = services().tweens;
  DisplayObject* layer = child(stage.fade->layer);
  for (const auto& [name, alpha] : stage.fade->others) {
    if (DisplayObject* other = child(name)) tweens.to(other, kFadeSeconds, TweenValues{.alpha = alpha}, {.owner = Owner(this)});
  }
  const int next = stage.next;
  // No tween would report back without the layer, so the step is finished directly; otherwise
  // input would stay blocked.
  if (!layer) {
    fadeFun2(next);
    return;
  }
  tweens.to(layer, kFadeSeconds, TweenValues{.alpha = stage.fade->to},
            {.onComplete = [this, next] { fadeFun2(next); }, .owner = Owner(this)});
}

void SpotCloseup::fadeFun2(int next) {
  block_.end();
  const CloseupStage* stage = stageOn(currentFrame());
  if (stage && stage->fade) {
    if (DisplayObject* layer = child(stage->fade->layer)) layer->alpha = stage->fade->to;
  }
  restoreIcon();
  if (next > 0) gotoAndStop(next);
}

void SpotCloseup::endStretch() {
  block_.end();
  restoreIcon();
}

void SpotCloseup::closeZoom(const CloseupStage& stage) {
  // Closing the zoom can discard this close-up while its own script is running, so a reference is
  // held until the function returns.
  std::shared_ptr<DisplayObject> keep = shared_from_this();
  endStretch();
  SpotHost* host = SpotHost::of(*this);
  if (!host) return;
  // Retired before the close, while the close-up is still in place under its host.
  if (stage.retiresSpot > 0) host->retireSpot(stage.retiresSpot);
  host->closeSpot();
}

void SpotCloseup::restoreIcon() {
  if (dimmedIcon_ == 0) return;
  const int item = dimmedIcon_;
  // Cleared first, so a second call for the same step does nothing.
  dimmedIcon_ = 0;
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  for (const CloseupStage& s : stages_) {
    // Once all places of a stage using this item are filled, its icon is not brought back.
    if (s.item == item && !s.places.empty() && AllOf(s.places).holds()) return;
  }
  if (Clip* icon = level->inventory().bar().icon(item)) icon->alpha = 1;
}

}  // namespace vel
