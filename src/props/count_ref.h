#pragma once

namespace vel {

// The copies of a counted item held behind one icon. Levels 1 and 2 keep the
// count as a real, level 3 as an integer; a prop table points at either.
class CountRef {
 public:
  CountRef() = default;
  CountRef(double* real) : real_(real) {}  // NOLINT: a table names the static itself
  CountRef(int* whole) : whole_(whole) {}  // NOLINT
  explicit operator bool() const { return real_ || whole_; }
  double value() const { return real_ ? *real_ : (whole_ ? *whole_ : 0); }
  void add(int n) const {
    if (real_) *real_ += n;
    if (whole_) *whole_ += n;
  }

 private:
  double* real_ = nullptr;
  int* whole_ = nullptr;
};

}  // namespace vel
