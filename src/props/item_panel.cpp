#include "props/item_panel.h"

#include "content/behaviour_registry.h"

namespace vel {

ItemPanel::ItemPanel(std::shared_ptr<const Timeline> timeline, PanelTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  for (int frame = 1; frame <= totalFrames(); ++frame) addFrameScript(frame, [this, frame] { shown(frame); });
}

void ItemPanel::shown(int frame) {
  stop();
  for (const auto& [on, flag] : table_.setOnShow) {
    if (on == frame) *flag = true;
  }
}

void bindItemPanel(BehaviourRegistry& registry, const std::string& symbol, PanelTable table) {
  const std::vector<int> frames = table.contentFrames;
  auto binding = registry.bind(symbol, [table = std::move(table)](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
    return std::make_shared<ItemPanel>(std::move(timeline), table);
  });
  binding.children({ItemPanel::kCloseButton});
  for (int frame : frames) binding.childrenOn(frame, {ItemPanel::kCloseButton, ItemPanel::kContent});
}

}  // namespace vel
