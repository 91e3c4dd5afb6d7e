#pragma once

namespace vel {

// A window dragged to a new size reports a size every few milliseconds.
// Pictures are rasterised for a size only once it has held for kHoldMs with no
// newer one; until then the last settled size's pictures are drawn stretched.
class ResizeSettle {
 public:
  static constexpr double kHoldMs = 150;

  // The window took a new size at `nowMs`.
  void resized(double nowMs) {
    pending_ = true;
    lastResizeMs_ = nowMs;
  }
  // True once per resize, when its last size has held long enough.
  bool settle(double nowMs) {
    if (!pending_ || nowMs - lastResizeMs_ < kHoldMs) return false;
    pending_ = false;
    return true;
  }
  bool pending() const { return pending_; }

 private:
  bool pending_ = false;
  double lastResizeMs_ = 0;
};

}  // namespace vel
