#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/behaviour_registry.h"
#include "display/clip.h"

namespace vel {

// A level 3 spot's small view: frame 1 goes to the frame of the last of its
// flags that is set; an item shown in the view hides once it is taken.
struct L3ViewItem {
  std::string name;
  bool* taken = nullptr;
  FrameRef frame = 1;  // where it shows
};

struct L3ViewTable {
  std::vector<std::pair<bool*, FrameRef>> frames;
  std::vector<L3ViewItem> items{};
};

class L3StepView : public Clip {
 public:
  L3StepView(std::shared_ptr<const Timeline> timeline, L3ViewTable table);

 private:
  void enterFirst();
  void enterOther();

  L3ViewTable table_;
};

void bindL3StepView(BehaviourRegistry& registry, const std::string& symbol, L3ViewTable table);

}  // namespace vel
