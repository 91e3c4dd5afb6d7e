#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "display/clip.h"
#include "props/spot_view.h"

namespace vel {

class BehaviourRegistry;

// What a puzzle's small view shows: its picture `mm` on the frame of the
// furthest step done, and before any step the sockets of the picture that are
// filled.
struct ProgressViewTable {
  std::vector<std::pair<bool*, int>> steps;  // furthest first: the first one set wins
  int sockets = 0;                           // mm's hit1..hitN, frame 2 once filled
  std::string socketStem{};                  // socket k's flag: stem, k, "_hit"
  std::vector<ViewCopy> copies{};            // on mm: hidden once taken
};

// A puzzle's spot clip: frame 1 its small view in the scene, frame 2 its close-up.
class L2ProgressView : public Clip {
 public:
  L2ProgressView(std::shared_ptr<const Timeline> timeline, ProgressViewTable table);

 private:
  void layOut();
  ProgressViewTable table_;
};

void bindL2ProgressView(BehaviourRegistry& registry, const std::string& symbol, ProgressViewTable table);

}  // namespace vel
