#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

struct L3PickupRow {
  int item = 0;
  bool* taken = nullptr;  // "<stem>_taken"
  int retiresSpot = 0;    // the spot of the hub holding it that the take finishes; 0 for none
};

// An item lying in a level 3 scene or close-up: the child `pt1`, taken on a
// press, with the level's `called1` clip moved onto it first.
class L3Pickup : public Clip {
 public:
  L3Pickup(std::shared_ptr<const Timeline> timeline, L3PickupRow row);
  void pt1_fun(Event& e);

 private:
  L3PickupRow row_;
};

}  // namespace vel
