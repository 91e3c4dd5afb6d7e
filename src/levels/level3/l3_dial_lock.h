#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"
#include "props/input_block.h"

namespace vel {

class Inventory;

// One item a solved dial lock offers on its "end" frame.
struct L3DialReward {
  std::string name;       // the child, "pt1" or "pt2"
  int item = 0;
  bool* taken = nullptr;  // "<stem>_taken"
  int* count = nullptr;   // set for a counted item: the copies held behind one icon
};

struct L3DialLockTable {
  std::vector<int> answers;  // the frame each dial d1.. must show
  std::vector<bool*> prerequisites;
  bool* solved = nullptr;
  int spot = 0;          // the hub's spot, retired once every reward is taken
  int inputOnFrame = 6;  // the opening runs with input off from frame 3 to here
  std::function<void(Inventory&)> bookkeeping{};
  std::vector<L3DialReward> rewards{};
};

// A level 3 dial lock's close-up: the cover `mc` shows the dials d1..dN, each
// stepped one frame per tap (no wrap); with every dial on its answer and the
// prerequisites set it opens, plays its opening and offers its rewards on
// "end". `Down_btn` goes back to the cover.
class L3DialLock : public Clip {
 public:
  static constexpr int kCoverFrame = 1;
  static constexpr int kDialsFrame = 2;
  static constexpr int kOpeningFrom = 3;
  static constexpr int kOpeningDelayMs = 200;

  L3DialLock(std::shared_ptr<const Timeline> timeline, L3DialLockTable table);
  const L3DialLockTable& table() const { return table_; }
  Clip* dial(int k) const { return child<Clip>("d" + std::to_string(k)); }
  int dialCount() const { return static_cast<int>(table_.answers.size()); }

  void mc_fun(Event& e);
  void dial_fun(Event& e);
  void down_fun(Event& e);
  void reward_fun(Event& e);

 private:
  void wire(DisplayObject* target, void (L3DialLock::*tap)(Event&), EventType type = EventType::Click);
  void showWrapperBack(bool shown);
  bool opens() const;
  void open();
  void offerRewards();
  void take(const L3DialReward& reward);

  L3DialLockTable table_;
  InputBlock block_;
};

// A dial lock's view on its spot's small frame: once solved it shows "end"
// with the rewards not yet taken. It takes no input.
class L3DialLockView : public Clip {
 public:
  L3DialLockView(std::shared_ptr<const Timeline> timeline, bool* solved, std::vector<bool*> rewardsTaken);
};

}  // namespace vel
