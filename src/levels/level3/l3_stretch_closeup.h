#pragma once

#include <memory>

#include "display/clip.h"
#include "props/input_block.h"

namespace vel {

// One tap (or one use of an item) on `mc` that plays a stretch of frames.
struct L3StretchRow {
  bool* done = nullptr;      // set by the tap; entry with it set shows "end"
  int item = 0;              // 0: a plain tap; else the item that must be selected
  bool* armedBy = nullptr;   // the target takes no input until this is set
  int inputOnFrame = 0;      // input goes off on frame 2 and on again here
  int stopFrame = 0;         // the stretch stops here
};

// A level 3 close-up that waits on frame 1 for its tap, plays frames 2 to the
// row's stop frame with the level's input off in between, and shows "end"
// when entered with its flag already set.
class L3StretchCloseup : public Clip {
 public:
  L3StretchCloseup(std::shared_ptr<const Timeline> timeline, L3StretchRow row);

  void mc_fun(Event& e);

 private:
  void enterWaiting();

  L3StretchRow row_;
  InputBlock block_;
};

}  // namespace vel
