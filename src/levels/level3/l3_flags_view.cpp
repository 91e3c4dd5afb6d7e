/*
 * Shows the frame of the last step whose flag is set, or frame 1 when none is.
 */
#include "levels/level3/l3_flags_view.h"

namespace vel {
namespace {

void show(Clip& view, const FrameRef& frame) {
  std::visit([&view](const auto& f) { view.gotoAndStop(f); }, frame);
}

}  // namespace

L3FlagsView::L3FlagsView(std::shared_ptr<const Timeline> timeline, Steps steps) : Clip(std::move(timeline)) {
  for (const auto& step : steps) {
    std::visit([this](const auto& f) { addFrameScript(f, [this] { stop(); }); }, step.second);
  }
  addFrameScript(1, [this, steps] {
    stop();
    // Each set flag moves the clip in turn, so list order is priority: with the first and third of
    // three flags set, it ends on the third step's frame.
    for (const auto& [flag, frame] : steps) {
      if (*flag) show(*this, frame);
    }
  });
}

void bindL3FlagsView(BehaviourRegistry& registry, const std::string& symbol, L3FlagsView::Steps steps) {
  std::vector<std::string> labels;
  for (const auto& step : steps) {
    // Only steps given as labels are declared; numbered frames have no name to register.
    if (const auto* label = std::get_if<std::string>(&step.second)) labels.push_back(*label);
  }
  registry
      .bind(symbol,
            [steps](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
              return std::make_shared<L3FlagsView>(std::move(timeline), steps);
            })
      .labels(labels);
}

}  // namespace vel
