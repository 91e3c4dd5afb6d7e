/*
 * Runs a staged close-up from frame scripts: arriving on a stage's frame calls enterStage, which
 * falls through a finished stage or wires the control of an open one. A tap reaches tapFun, which
 * finds the stage again from the current frame, performs the tap or item use and hands over to
 * moveOn; that jumps, fades or plays to another frame, whose script takes over. Progress is kept
 * in flags reached through pointers, so a later visit picks up where they stand. While a step runs
 * the object may hold an input block and a dimmed icon, which fadeFun2 and endStretch undo.
 */
#include "props/spot_closeup.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "props/buttons.h"
#include "props/frame_refs.h"
#include "props/level_link.h"
#include "props/spot_host.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {
namespace {

// Joins the rows in stage order into the one list pickups_ is built from; a stage with
// ownPickupsOnly later passes its own rows again.
std::vector<PickupRow> pickupsOf(const CloseupStages& stages) {
  std::vector<PickupRow> rows;
  for (const CloseupStage& s : stages) rows.insert(rows.end(), s.pickups.begin(), s.pickups.end());
  return rows;
}

// A counted use or a stage without a need has no such pointer; null therefore means armed from the
// start.
bool* armedByOf(const CloseupStage& stage) {
  if (const Tap* tap = std::get_if<Tap>(&stage.need)) return tap->armedBy;
  if (const ItemUse* use = std::get_if<ItemUse>(&stage.need)) return use->armedBy;
  return nullptr;
}

bool armed(const CloseupStage& stage) {
  bool* by = armedByOf(stage);
  return !by || *by;
}

}  // namespace

// Item 0 means no item: ("door", 0) gives a Tap, ("door", 7) an ItemUse of item 7 with dimsIcon on
// and keepsItem off.
StageNeed tapOrUse(std::string control, int item, bool* armedBy) {
  if (item == 0) return Tap{.control = std::move(control), .armedBy = armedBy};
  return ItemUse{.control = std::move(control), .item = item, .armedBy = armedBy};
}

const std::string& controlOf(const CloseupStage& stage) {
  // The result is a reference, so a stage without a control needs a string that outlives the call;
  // a temporary would dangle.
  static const std::string none;
  return std::visit(
      [](const auto& need) -> const std::string& {
        if constexpr (std::is_same_v<std::decay_t<decltype(need)>, std::monostate>) {
          return none;
        } else {
          return need.control;
        }
      },
      stage.need);
}

// ClosesZoom and monostate name no next frame, so a passed stage with either of them and no skipTo
// stays on its own frame.
std::optional<FrameRef> nextOf(const CloseupStage& stage) {
  if (const StopOn* stop = std::get_if<StopOn>(&stage.move)) return stop->next;
  if (const FadeStep* fade = std::get_if<FadeStep>(&stage.move)) return fade->next;
  if (const Stretch* stretch = std::get_if<Stretch>(&stage.move)) return stretch->next;
  return std::nullopt;
}

// The scripts added here hold references and pointers into stages_, so that vector must not be
// resized or reassigned afterwards.
SpotCloseup::SpotCloseup(std::shared_ptr<const Timeline> timeline, CloseupStages stages)
    : Clip(std::move(timeline)), stages_(std::move(stages)), pickups_(*this, pickupsOf(stages_)) {
  for (const CloseupStage& stage : stages_) {
    frames_.push_back(frameNumber(*this, stage.frame));
    addFrameScript(frames_.back(), [this, &stage] { enterStage(stage); });
    if (std::optional<int> inputOn = inputOnFrame(stage)) addFrameScript(*inputOn, [this] { endStretch(); });
    if (const ClosesZoom* close = std::get_if<ClosesZoom>(&stage.move)) {
      addFrameScript(frameNumber(*this, close->closesOn), [this, close] { closeZoom(*close); });
    }
  }
}

std::optional<int> SpotCloseup::inputOnFrame(const CloseupStage& stage) const {
  const Stretch* stretch = std::get_if<Stretch>(&stage.move);
  if (!stretch) return std::nullopt;
  if (const InputOffUntil* until = std::get_if<InputOffUntil>(&stretch->input)) return frameNumber(*this, until->frame);
  if (std::holds_alternative<InputStaysOn>(stretch->input)) return std::nullopt;
  // With `next` on frame 20, input returns on frame 19, before the next stage is entered.
  return frameNumber(*this, stretch->next) - 1;
}

const CloseupStage* SpotCloseup::stageOn(int frame) const {
  // frames_ runs parallel to stages_; if two stages shared a frame, the earlier would be found.
  for (std::size_t k = 0; k < stages_.size(); ++k) {
    if (frames_[k] == frame) return &stages_[k];
  }
  return nullptr;
}

bool SpotCloseup::passed(const CloseupStage& stage) {
  // passedBy replaces flag rather than adding to it: with passedBy clear and flag set, the stage
  // is not passed. With neither pointer it cannot be passed.
  bool* by = stage.passedBy ? stage.passedBy : stage.flag;
  return by && *by;
}

void SpotCloseup::enterStage(const CloseupStage& stage) {
  stop();
  // The frame jumped to makes the same check in its own script, so with stages 1 and 2 finished
  // and 3 open, entry ends on 3. Nothing is wired for a passed stage.
  if (passed(stage)) {
    if (stage.skipTo) {
      vel::gotoAndStop(*this, *stage.skipTo);
    } else if (std::optional<FrameRef> next = nextOf(stage)) {
      vel::gotoAndStop(*this, *next);
    }
    return;
  }
  if (const FadeStep* fade = std::get_if<FadeStep>(&stage.move)) {
    // Fading in starts from clear; fading out starts from the drawn alpha.
    if (DisplayObject* layer = child(fade->layer); layer && fade->to > 0) layer->alpha = 0;
    for (const auto& [name, alpha] : fade->others) {
      if (DisplayObject* other = child(name); other && alpha > 0) other->alpha = 0;
    }
  }
  // With one of two places filled the stage is not passed and can be entered again, so the copies
  // are drawn from their flags.
  if (const CountedUse* counted = std::get_if<CountedUse>(&stage.need)) {
    for (int p = 0; p < 2; ++p) showCopy(*counted, p);
  }
  // Unarmed, the control is only a picture until something else is done.
  if (const std::string& control = controlOf(stage); !control.empty() && armed(stage)) {
    wireButton(child(control), this, &SpotCloseup::tapFun);
  }
  if (stage.ownPickupsOnly) {
    pickups_.setUp(stage.pickups);
  } else {
    pickups_.setUp();
  }
}

void SpotCloseup::tapFun(Event& e) {
  const CloseupStage* stage = stageOn(currentFrame());
  if (!stage || !e.currentTarget || e.currentTarget->name != controlOf(*stage)) return;
  // flag is tested besides passed() because a stage with passedBy may have been tapped already
  // while passedBy is still clear.
  if (passed(*stage) || (stage->flag && *stage->flag)) return;
  if (!armed(*stage)) return;
  // The control has to stay wired for the second copy, so this returns before the unwiring below;
  // useCounted calls moveOn itself.
  if (const CountedUse* counted = std::get_if<CountedUse>(&stage->need)) {
    useCounted(*stage, *counted);
    return;
  }
  if (const ItemUse* use = std::get_if<ItemUse>(&stage->need)) {
    // A refused use has changed nothing and leaves the control wired, so the item can be selected
    // and the tap repeated.
    if (!useItem(*stage, *use)) return;
  } else if (stage->flag) {
    *stage->flag = true;
  }
  // Done, the control takes no more taps.
  unwireButton(e.currentTarget, this, &SpotCloseup::tapFun);
  if (SpotHost* host = SpotHost::of(*this)) {
    if (stage->retiresSpot > 0) host->retireSpot(stage->retiresSpot);
    if (stage->opensSpot > 0) host->addSpot(stage->opensSpot);
  }
  moveOn(*stage);
}

bool SpotCloseup::useItem(const CloseupStage& stage, const ItemUse& use) {
  LevelDocument* level = levelOf(*this);
  if (!level || !itemSelected(*this, use.item)) return false;
  // Set before the places are tested, since this flag may be one of them: if the other place is
  // already filled, this use completes the set.
  if (stage.flag) *stage.flag = true;
  if (!use.keepsItem && (use.places.empty() || AllOf(use.places).holds())) {
    level->coomonremo();
    return true;
  }
  // Wanted at another place too: it stays in the bar, deselected, and (when
  // the stage dims it) faded out there until this step ends.
  level->prev();
  if (!use.dimsIcon) return true;
  if (Clip* icon = level->inventory().bar().icon(use.item)) icon->alpha = 0;
  dimmedIcon_ = use.item;
  return true;
}

void SpotCloseup::useCounted(const CloseupStage& stage, const CountedUse& use) {
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  if (!use.sound.empty()) level->playSound(use.sound);
  if (!itemSelected(*this, use.item) || use.count.value() < 1) return;
  // Flags (false, false) give place 0, (true, false) give 1 and (true, true) give -1, which drops
  // a further tap.
  int place = !use.places[0] ? 0 : (!use.places[1] ? 1 : -1);
  if (place < 0) return;
  Inventory& inventory = level->inventory();
  use.places[place].get() = true;
  if (Clip* icon = inventory.bar().icon(use.item)) icon->gotoAndStop(1);
  use.count.add(-1);
  inventory.bar().clearSlots(inventory.bar().lastSlot() + 1);
  inventory.bar().captionNone();
  // Tested after the decrement: going from 2 to 1 runs eachUse, from 1 to 0 runs atZero. Without
  // an atZero, eachUse runs at zero too.
  if (use.count.value() < 1 && use.atZero) {
    use.atZero.runOn(inventory);
  } else {
    use.eachUse.runOn(inventory);
  }
  showCopy(use, place);
  if (use.places[0] && use.places[1]) {
    if (stage.flag) *stage.flag = true;
    // After the wait the stage moves on its own way: straight to the next
    // stage, or through its played stretch.
    const CloseupStage* done = &stage;
    // Points into stages_, so it stays valid for as long as this clip does.
    if (use.nextDelayMs <= 0) {
      moveOn(stage);
    } else {
      services().scheduler.setTimeout(use.nextDelayMs, Owner(this), [this, done] { moveOn(*done); });
    }
  }
}

void SpotCloseup::showCopy(const CountedUse& use, int place) {
  DisplayObject* copy = child(use.copies[place]);
  if (!copy) return;
  const bool filled = use.places[place];
  // By visibility, both states are set; by frame, an empty copy is left on the frame it has.
  if (!use.copiesByFrame) {
    copy->visible = filled;
  } else if (Clip* shown = copy->asClip(); shown && filled) {
    shown->gotoAndStop(shown->totalFrames());
  }
}

void SpotCloseup::moveOn(const CloseupStage& stage) {
  if (const FadeStep* fade = std::get_if<FadeStep>(&stage.move)) {
    fadeFun1(*fade);
  } else if (const Stretch* stretch = std::get_if<Stretch>(&stage.move)) {
    // Paired with the endStretch script the constructor adds; a stretch with InputStaysOn gets
    // neither.
    if (!std::holds_alternative<InputStaysOn>(stretch->input)) block_.begin(*this);
    vel::gotoAndPlay(*this, stretch->from);
  } else if (const ClosesZoom* close = std::get_if<ClosesZoom>(&stage.move)) {
    block_.begin(*this);
    vel::gotoAndPlay(*this, close->from);
  } else {
    // No fade or stretch follows, so the step ends here and the icon comes back at once.
    restoreIcon();
    if (const StopOn* stopOn = std::get_if<StopOn>(&stage.move)) vel::gotoAndStop(*this, stopOn->next);
  }
}

void SpotCloseup::fadeFun1(const FadeStep& fade) {
  block_.begin(*this);
  Tweens& tweens = services().tweens;
  DisplayObject* layer = child(fade.layer);
  for (const auto& [name, alpha] : fade.others) {
    if (DisplayObject* other = child(name)) tweens.to(other, kFadeSeconds, TweenValues{.alpha = alpha}, {.owner = Owner(this)});
  }
  const FrameRef next = fade.next;
  // Without a layer no tween reports its completion, so the step is finished directly; otherwise
  // input would stay blocked.
  if (!layer) {
    fadeFun2(next);
    return;
  }
  tweens.to(layer, kFadeSeconds, TweenValues{.alpha = fade.to},
            {.onComplete = [this, next] { fadeFun2(next); }, .owner = Owner(this)});
}

// The layer is looked up through the current frame, so this has to happen before the jump to
// `next`.
void SpotCloseup::fadeFun2(const FrameRef& next) {
  block_.end();
  const CloseupStage* stage = stageOn(currentFrame());
  if (const FadeStep* fade = stage ? std::get_if<FadeStep>(&stage->move) : nullptr) {
    if (DisplayObject* layer = child(fade->layer)) layer->alpha = fade->to;
  }
  restoreIcon();
  vel::gotoAndStop(*this, next);
}

void SpotCloseup::endStretch() {
  block_.end();
  restoreIcon();
}

void SpotCloseup::closeZoom(const ClosesZoom& close) {
  // closeSpot discards this close-up while its script is running; the extra reference keeps the
  // object, and `close` inside stages_, alive until the return.
  std::shared_ptr<DisplayObject> keep = shared_from_this();
  endStretch();
  SpotHost* host = SpotHost::of(*this);
  if (!host) return;
  if (close.retiresSpot > 0) host->retireSpot(close.retiresSpot);
  host->closeSpot();
}

void SpotCloseup::restoreIcon() {
  if (dimmedIcon_ == 0) return;
  const int item = dimmedIcon_;
  dimmedIcon_ = 0;
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  // An item whose places are all filled by now is not wanted again, so its icon stays faded.
  for (const CloseupStage& s : stages_) {
    const ItemUse* use = std::get_if<ItemUse>(&s.need);
    if (use && use->item == item && !use->places.empty() && AllOf(use->places).holds()) return;
  }
  if (Clip* icon = level->inventory().bar().icon(item)) icon->alpha = 1;
}

}  // namespace vel
