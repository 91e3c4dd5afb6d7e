/*
 * Runs a close-up from a table of steps. The constructor gathers what each frame must do, and one
 * script per frame runs it: a stage frame stops, then skips on if its flag is set or arms its
 * target. A click sets the flag and moves the clip to its stretch or next stop, and the take frame
 * hands its items to the level. The flags live outside the clip, so a new visit finds its place
 * from them alone.
 */
#include "levels/level3/l3_step_closeup.h"

#include <set>

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "levels/level3/l3_item_use.h"
#include "levels/level3/l3_scene_hub.h"
#include "props/level_link.h"

namespace vel {

L3StepCloseup::L3StepCloseup(std::shared_ptr<const Timeline> timeline, L3StepTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  for (const L3Stage& stage : table_.stages) {
    // The script refers to the stage inside table_, not to a copy, so the stage list must not
    // change after construction.
    on(stage.frame, [this, &stage] { enterStage(stage); });
    if (!stage.stretch) continue;
    on(stage.stretch->off, [this] { block_.begin(*this); });
    // Where this frame is also the next stage's, input comes back first, because actions run in
    // the order they were added and this stage was added earlier.
    on(stage.stretch->on, [this] {
      block_.end();
      // After a first use the item is back in the bar for its second one;
      // after a second use its icon is already parked off the bar.
      if (hiddenIcon_ != 0) setIconAlpha(hiddenIcon_, 1);
      hiddenIcon_ = 0;
    });
  }
  if (table_.takeFrame > 0) on(table_.takeFrame, [this] { enterTakes(); });
  if (table_.closesAt > 0) on(table_.closesAt, [this] { closeZoom(); });
  // Frames are registered only here, so an action added by on() for a new frame after this loop
  // would never run.
  for (auto& [frame, actions] : scripts_) {
    // An action may discard this close-up (closing the zoom): it is kept
    // until its frame script is done.
    addFrameScript(frame, [this, &actions = actions] {
      std::shared_ptr<DisplayObject> keep = shared_from_this();
      for (const auto& action : actions) action();
    });
  }
}

void L3StepCloseup::on(int frame, std::function<void()> action) { scripts_[frame].push_back(std::move(action)); }

void L3StepCloseup::enterStage(const L3Stage& stage) {
  stop();
  if (stage.flag && *stage.flag) {
    std::visit([this](const auto& to) { gotoAndStop(to); }, stage.skip);
    return;
  }
  // A stage with no target is a plain resting frame.
  if (stage.target.empty()) return;
  if (DisplayObject* target = child(stage.target)) {
    target->buttonMode = true;
    target->tabEnabled = false;
    target->addEventListener(EventType::Click, this, &L3StepCloseup::tapFun);
  }
}

void L3StepCloseup::tapFun(Event& e) {
  const L3Stage* stage = nullptr;
  // The frame is compared as well as the name, so stages on different frames may share a target
  // name.
  for (const L3Stage& s : table_.stages) {
    if (s.frame == currentFrame() && e.currentTarget && e.currentTarget->name == s.target) stage = &s;
  }
  // A plain tap leaves its listener on the target; this flag check is what makes a second click do
  // nothing.
  if (!stage || !stage->flag || *stage->flag) return;
  if (stage->item > 0) {
    if (!use(*stage)) return;
  } else {
    if (stage->needs && !*stage->needs) return;
    *stage->flag = true;
  }
  // Retiring comes before the move, so the spot is finished even if the stretch is not played out.
  if (stage->retires) retire();
  if (stage->stretch) {
    std::visit([this](const auto& from) { gotoAndPlay(from); }, stage->stretch->from);
  } else {
    std::visit([this](const auto& to) { gotoAndStop(to); }, stage->then);
  }
}

// The checks come first: with no level, no target or the wrong item selected it returns false with
// nothing changed, and the stage can be tried again.
bool L3StepCloseup::use(const L3Stage& stage) {
  LevelDocument* level = levelOf(*this);
  DisplayObject* target = child(stage.target);
  if (!level || !target || !itemSelected(*this, stage.item)) return false;
  target->removeEventListener(EventType::Click, this, &L3StepCloseup::tapFun);
  target->buttonMode = false;
  *stage.flag = true;
  if (!stage.otherPlace) {
    dropUsedItem(*this, stage.item);
    return true;
  }
  // Wanted at another place too: it leaves the bar at the second of its uses
  // and is unseen there while this use plays.
  if (Clip* icon = level->inventory().bar().icon(stage.item)) icon->gotoAndStop(1);
  setIconAlpha(stage.item, 0);
  // Remembered for the stretch's input-on frame, the one place that sets the alpha back to 1. A
  // two-use stage therefore needs a stretch, or its icon would stay unseen after the first use.
  hiddenIcon_ = stage.item;
  if (*stage.otherPlace) level->coomonremo();
  level->inventory().panMdFun();
  return true;
}

void L3StepCloseup::setIconAlpha(int item, double alpha) {
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  if (Clip* icon = level->inventory().bar().icon(item)) icon->alpha = alpha;
}

// What is shown is worked out from the taken flags on each entry, so an item taken on an earlier
// visit stays hidden and gets no listener.
void L3StepCloseup::enterTakes() {
  stop();
  for (const L3Take& take : table_.takes) {
    DisplayObject* shown = child(take.name);
    if (!shown) continue;
    shown->tabEnabled = false;
    shown->visible = !*take.taken;
    shown->buttonMode = !*take.taken;
    if (!*take.taken) shown->addEventListener(EventType::Press, this, &L3StepCloseup::takeFun);
  }
}

void L3StepCloseup::takeFun(Event& e) {
  LevelDocument* level = levelOf(*this);
  DisplayObject* shown = e.currentTarget;
  if (!level || !shown) return;
  const L3Take* take = nullptr;
  for (const L3Take& t : table_.takes) {
    if (t.name == shown->name) take = &t;
  }
  if (!take || *take->taken) return;
  if (DisplayObject* marker = level->getChildByName("called1")) {
    // The item's position is in this close-up's space, while the marker belongs to the level, so
    // it is converted first.
    const Point at = localToGlobal(Point{shown->x, shown->y});
    marker->x = at.x;
    marker->y = at.y;
  }
  *take->taken = true;
  shown->removeEventListener(EventType::Press, this, &L3StepCloseup::takeFun);
  shown->buttonMode = false;
  shown->visible = false;
  // A further piece of a counted item joins the icon the bar already shows.
  const bool further = take->count && *take->count > 0;
  // The test above reads the count before this step: the first piece goes from 0 to 1 and adds an
  // icon through subtakeInv, the second goes from 1 to 2 and uses subtakeInv1.
  if (take->count) *take->count += 1;
  if (further) {
    level->subtakeInv1(take->item);
  } else {
    level->subtakeInv(take->item);
  }
  // This item's own flag is already set, so the loop runs to its end exactly when nothing is left
  // to take.
  if (!table_.takesRetire) return;
  for (const L3Take& t : table_.takes) {
    if (!*t.taken) return;
  }
  retire();
}

void L3StepCloseup::retire() {
  if (L3SceneHub* hub = L3SceneHub::of(*this)) hub->arrSpliceFun(table_.spot);
}

void L3StepCloseup::closeZoom() {
  L3SceneHub* hub = L3SceneHub::of(*this);
  if (!hub) return;
  hub->arrSpliceFun(table_.spot);
  hub->endFun();
}

void bindL3StepCloseup(BehaviourRegistry& registry, const std::string& symbol, L3StepTable table) {
  std::set<std::string> labels;
  auto note = [&labels](const FrameRef& ref) {
    if (const auto* label = std::get_if<std::string>(&ref)) labels.insert(*label);
  };
  std::map<int, std::vector<std::string>> children;
  for (const L3Stage& stage : table.stages) {
    // Only labels that can be reached are declared: a skip needs a flag, and `then` is followed
    // only when there is no stretch. Plain frame numbers are not collected.
    if (stage.flag) note(stage.skip);
    if (!stage.target.empty()) children[stage.frame].push_back(stage.target);
    if (stage.stretch) {
      note(stage.stretch->from);
    } else if (stage.flag) {
      note(stage.then);
    }
  }
  for (const L3Take& take : table.takes) children[table.takeFrame].push_back(take.name);
  // The table is captured by value, so each clip made gets its own copy and the caller's table may
  // go away.
  auto binding = registry.bind(symbol, [table](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
    return std::make_shared<L3StepCloseup>(std::move(timeline), table);
  });
  for (const auto& [frame, names] : children) binding.childrenOn(frame, names);
  binding.labels(std::vector<std::string>(labels.begin(), labels.end()));
}

}  // namespace vel
