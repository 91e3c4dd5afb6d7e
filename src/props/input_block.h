#pragma once

#include <memory>

namespace vel {

class DisplayObject;

// The level's input off for one step of a prop (a fade, a played stretch, a
// lock's opening delay) and on again when the step ends. A prop that is
// discarded before its step ends turns input back on as it goes, since the
// step's own ending was dropped with it; a level that is itself going away
// is left alone.
class InputBlock {
 public:
  InputBlock() = default;
  ~InputBlock() { end(); }
  InputBlock(const InputBlock&) = delete;
  InputBlock& operator=(const InputBlock&) = delete;

  void begin(const DisplayObject& prop);
  void end();
  bool active() const { return active_; }

 private:
  std::weak_ptr<DisplayObject> level_;
  bool active_ = false;
};

}  // namespace vel
