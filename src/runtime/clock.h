#pragma once

#include <cstdint>

namespace vel {

// Virtual time in milliseconds. Nothing reads the system clock: the frame loop
// (or a test) moves it on. It never goes back, so a timer that fires late
// still sees time run forward.
class Clock {
 public:
  using Ms = std::int64_t;

  Ms now() const { return now_; }
  void advance(Ms ms) {
    if (ms > 0) now_ += ms;
  }
  void advanceTo(Ms t) {
    if (t > now_) now_ = t;
  }

 private:
  Ms now_ = 0;
};

}  // namespace vel
