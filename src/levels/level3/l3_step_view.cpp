/*
 * Picks the look of a spot's small view from the level's flags. Frame 1 works out which frame to
 * show and jumps there; each frame it can land on stops and hides the items already taken. The
 * view only reads flags and never sets one.
 */
#include "levels/level3/l3_step_view.h"

#include <optional>
#include <set>

namespace vel {

L3StepView::L3StepView(std::shared_ptr<const Timeline> timeline, L3ViewTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  addFrameScript(1, [this] { enterFirst(); });
  for (int f = 2; f <= totalFrames(); ++f) addFrameScript(f, [this] { enterOther(); });
}

void L3StepView::enterFirst() {
  stop();
  std::optional<FrameRef> shown;
  // There is no early exit, so a later row wins: with rows for frames 3 and 4 both set, 4 is
  // shown. Rows must therefore go from the earliest step to the latest.
  for (const auto& [flag, frame] : table_.frames) {
    if (*flag) shown = frame;
  }
  if (shown) {
    std::visit([this](const auto& to) { gotoAndStop(to); }, *shown);
  } else {
    // With no flag set the view stays on frame 1, whose items still need hiding.
    enterOther();
  }
}

void L3StepView::enterOther() {
  stop();
  for (const L3ViewItem& item : table_.items) {
    if (DisplayObject* shown = getChildByName(item.name)) shown->visible = !*item.taken;
  }
}

void bindL3StepView(BehaviourRegistry& registry, const std::string& symbol, L3ViewTable table) {
  std::set<std::string> labels;
  for (const auto& [flag, frame] : table.frames) {
    if (const auto* label = std::get_if<std::string>(&frame)) labels.insert(*label);
  }
  auto binding = registry.bind(symbol, [table](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
    return std::make_shared<L3StepView>(std::move(timeline), table);
  });
  for (const L3ViewItem& item : table.items) binding.childrenOn(item.frame, {item.name});
  binding.labels(std::vector<std::string>(labels.begin(), labels.end()));
}

}  // namespace vel
