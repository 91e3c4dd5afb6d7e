#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/behaviour_registry.h"
#include "display/clip.h"

namespace vel {

// A spot's small view that shows how far its close-up got: on frame 1 it goes,
// flag by flag in order, to the frame of each flag that is set, so the last
// set flag decides. It takes no input.
class L3FlagsView : public Clip {
 public:
  using Steps = std::vector<std::pair<bool*, FrameRef>>;
  L3FlagsView(std::shared_ptr<const Timeline> timeline, Steps steps);
};

// Binds a view's symbol with its steps and declares the labels they name.
void bindL3FlagsView(BehaviourRegistry& registry, const std::string& symbol, L3FlagsView::Steps steps);

}  // namespace vel
