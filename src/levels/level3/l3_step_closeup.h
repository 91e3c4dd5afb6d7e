#pragma once

#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "display/clip.h"
#include "props/input_block.h"

namespace vel {

// Frames played after a stage: from `from` on; input goes off on `off` and on
// again on `on`. The next state frame stops the clip.
struct L3Stretch {
  FrameRef from = 1;
  int off = 0;
  int on = 0;
};

// One state frame of a level 3 close-up: it stops there and passes on to
// `skip` when its flag is already set, else arms its target.
struct L3Stage {
  int frame = 1;
  bool* flag = nullptr;  // set by the stage; none for a frame that only stops
  FrameRef skip = 1;
  std::string target{};
  int item = 0;                 // 0: a tap
  bool* otherPlace = nullptr;   // a two-use item: the flag of its use elsewhere
  bool* needs = nullptr;        // a tap that works only once this is set
  bool retires = false;         // the tap finishes the spot
  FrameRef then = 1;            // where a stage without a stretch stops
  std::optional<L3Stretch> stretch{};
};

// An item offered on the close-up's pick-up frame.
struct L3Take {
  std::string name;  // "pt1" ...
  int item = 0;
  bool* taken = nullptr;
  int* count = nullptr;  // a counted item: the pieces the bar holds
};

struct L3StepTable {
  int spot = 0;  // its number in the hub, for retiring
  std::vector<L3Stage> stages;
  int takeFrame = 0;  // 0: nothing to take
  std::vector<L3Take> takes{};
  bool takesRetire = true;  // the last take finishes the spot
  int closesAt = 0;  // a frame that retires the spot and closes the zoom itself
};

// Level 3's close-up in steps: state frames that wait for a tap or the use of
// a selected item, played stretches with the level's input off, and a frame
// whose items are taken; the spot retires once the last of them is taken.
class L3StepCloseup : public Clip {
 public:
  L3StepCloseup(std::shared_ptr<const Timeline> timeline, L3StepTable table);

  const L3StepTable& table() const { return table_; }
  void tapFun(Event& e);
  void takeFun(Event& e);

 private:
  void on(int frame, std::function<void()> action);
  void enterStage(const L3Stage& stage);
  bool use(const L3Stage& stage);
  void setIconAlpha(int item, double alpha);
  void enterTakes();
  void retire();
  void closeZoom();

  L3StepTable table_;
  std::map<int, std::vector<std::function<void()>>> scripts_;
  InputBlock block_;
  int hiddenIcon_ = 0;  // a two-use item's icon, unseen while its stretch plays
};

// Binds a close-up and declares the targets, items and labels its table uses.
void bindL3StepCloseup(BehaviourRegistry& registry, const std::string& symbol, L3StepTable table);

}  // namespace vel
