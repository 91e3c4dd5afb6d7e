#pragma once

#include <memory>

#include "display/clip.h"
#include "props/input_block.h"

namespace vel {

// One item used on a target, a short played stretch, one reward to take.
struct L3ItemUseRow {
  int item = 0;              // the item used on `mc`
  bool* used = nullptr;      // "<stem>_hitted"
  int lastFrame = 0;         // the stretch's last frame (input back on); "end" follows it
  int reward = 0;            // the item that `pt1` gives
  bool* taken = nullptr;     // the reward's "<stem>_taken"
  int spot = 0;              // the hub's spot that the take retires
  bool keepsItem = false;    // the used item stays in the bar, hidden while the stretch plays
};

// A level 3 close-up that takes one item on `mc`, plays frames 2 to the row's
// last frame with the level's input off, and then offers `pt1` on "end";
// taking it retires the spot in its hub.
class L3ItemUseCloseup : public Clip {
 public:
  L3ItemUseCloseup(std::shared_ptr<const Timeline> timeline, L3ItemUseRow row);

  const L3ItemUseRow& row() const { return row_; }
  void mc_fun1(Event& e);
  void pt1_fun(Event& e);

 private:
  void enterWaiting();
  void enterEnd();
  void dropItem();
  void setItemAlpha(double alpha);

  L3ItemUseRow row_;
  InputBlock block_;
};

}  // namespace vel
