#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/frame_ref.h"
#include "display/clip.h"

namespace vel {

// A copy, on the finished look, of a pick-up of the close-up: hidden once
// taken, and shown only once the stage that uncovers it is done.
struct ViewCopy {
  std::string name;
  bool* taken = nullptr;        // none: a part of the look that is never taken
  bool* uncoveredBy = nullptr;  // none: shown from the start
};

struct ViewTable {
  bool* done = nullptr;  // the close-up's first change
  std::vector<ViewCopy> copies{};
  FrameRef doneFrame = 3;  // 1 for a view of one frame, which only shows its copies
};

// A spot clip with behaviour of its own: frame 1 the place in the scene,
// frame 2 its close-up, frame 3 the finished look once `done` is set. It takes
// no input of its own; its hub makes it a button.
class SpotView : public Clip {
 public:
  SpotView(std::shared_ptr<const Timeline> timeline, ViewTable table);
  const ViewTable& table() const { return table_; }

 protected:
  void showCopies();

 private:
  ViewTable table_;
  int doneFrame_ = 0;
};

}  // namespace vel
