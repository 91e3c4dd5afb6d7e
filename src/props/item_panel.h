#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/clip.h"

namespace vel {

class BehaviourRegistry;

// The level's item close-up panel: frame 1 closed, one frame per examinable
// item, each holding its close-up as the child `content`. The level document
// opens, chooses the frame and closes; the panel only stops on the frame it is
// sent to, and some frames set a progress flag each time they show.
struct PanelTable {
  std::vector<int> contentFrames{};                     // frames whose child `content` is a close-up
  std::vector<std::pair<int, bool*>> setOnShow{};       // frame, flag
};

class ItemPanel : public Clip {
 public:
  static constexpr const char* kContent = "content";
  static constexpr const char* kCloseButton = "btn";

  ItemPanel(std::shared_ptr<const Timeline> timeline, PanelTable table);
  const PanelTable& table() const { return table_; }

 private:
  void shown(int frame);

  PanelTable table_;
};

// Binds the panel's symbol and declares its close button and each frame's content.
void bindItemPanel(BehaviourRegistry& registry, const std::string& symbol, PanelTable table);

}  // namespace vel
