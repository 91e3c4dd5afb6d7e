#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"

namespace vel {

// The four-dial lock's frames that its wheels and the lock both go to.
inline constexpr const char* kLockDialsLabel = "dials";      // the lock showing its dials
inline constexpr const char* kDialOpeningLabel = "opening";  // a dial playing its opening
inline constexpr const char* kMarkerDimLabel = "dim";        // a dial's marker `aa`, off
inline constexpr const char* kMarkerLitLabel = "lit";        // and lit, while its wheel shows

// One wheel of the four-dial lock: which dial it belongs to, the direction in
// which its marks count, its marks in their order and the flag it finishes.
struct DialWheelTable {
  int dial = 1;            // d1..d4 of the lock, whose wheel shows on its frame "wheel<dial>"
  bool clockwise = false;  // marks count on moves with gy > gx; else gy <= gx
  std::vector<std::string> order;
  bool* done = nullptr;
  bool* hint = nullptr;  // the hint that must have been seen first
};

// A disc `wheel` turned by dragging: its mark `dd` has to pass the fixed marks
// in order, each on a move in the wheel's direction. Everything here starts
// afresh each time the wheel is shown; a release before the end loses it.
class L1DialWheel : public Clip {
 public:
  L1DialWheel(std::shared_ptr<const Timeline> timeline, DialWheelTable table);

  const DialWheelTable& table() const { return table_; }
  int gx() const { return gx_; }
  int gy() const { return gy_; }
  int count() const { return count_; }
  bool counted(int index) const { return val_[static_cast<std::size_t>(index)]; }
  bool following() const { return following_; }

  void MainFun();
  void wheel_dwn(Event& e);
  void EnterFrame(Event& e);
  void up_fun(Event& e);

  // An angle rounded to whole degrees, halves upward.
  static int roundAngle(double degrees);
  // An angle brought into (-180, 180].
  static double normalAngle(double degrees);

 private:
  void reset();
  void follow(bool on);
  void countMarks();
  Clip* lock() const;
  Clip* dial() const;

  DialWheelTable table_;
  int gx_ = 0;
  int gy_ = 0;
  std::vector<bool> val_;
  int count_ = 0;
  bool following_ = false;
};

}  // namespace vel
