#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "hub4_driver.h"
#include "levels/level1/l1_dial_wheel.h"
#include "support/game_driver.h"

namespace vel::test {

inline std::string wheelOf(int k) { return Hub4Driver::in(Hub4Driver::kDials, "wheel" + std::to_string(k)); }

// A player's hand on wheel K: angles in degrees, 0 straight up from the disc's
// centre, growing clockwise, kept unwrapped so a sweep can go round and round.
class WheelHand {
 public:
  static constexpr double kRadius = 40;  // well inside the disc

  WheelHand(GameDriver& game, int k) : game_(game), k_(k) {}
  L1DialWheel& wheel() const { return *dynamic_cast<L1DialWheel*>(game_.find(wheelOf(k_))); }
  Point centre() const { return game_.find(wheelOf(k_) + ".wheel")->localToGlobal({0, 0}); }
  Point at(double angle, double r = kRadius) const {
    const double a = angle * std::numbers::pi / 180;
    return {centre().x + r * std::sin(a), centre().y - r * std::cos(a)};
  }
  // The angle of a fixed mark, as drawn.
  double markAngle(const std::string& mark) const {
    const DisplayObject* m = game_.find(wheelOf(k_) + "." + mark);
    return std::atan2(m->x, -m->y) * 180 / std::numbers::pi;
  }
  void grab(double angle = 0) {
    angle_ = angle;
    game_.pressAt(at(angle));
  }
  void jumpTo(double angle) {
    angle_ = angle;
    game_.moveTo(at(angle));
  }
  void sweepTo(double angle, double step = 5) {
    const double dir = angle > angle_ ? 1 : -1;
    while ((angle - angle_) * dir > 1e-9) {
      angle_ += dir * std::min(step, (angle - angle_) * dir);
      game_.moveTo(at(angle_));
    }
  }
  // On from where the hand is to the mark's angle, the given way round.
  void sweepToMark(const std::string& mark, bool clockwise) {
    const double target = markAngle(mark);
    const double gap = std::fmod(std::fmod((clockwise ? target - angle_ : angle_ - target), 360) + 360, 360);
    sweepTo(angle_ + (clockwise ? gap : -gap));
  }
  void sweepThroughMarks(bool clockwise) {
    for (const std::string& mark : wheel().table().order) sweepToMark(mark, clockwise);
  }
  void release() { game_.releaseAt(at(angle_)); }
  double angle() const { return angle_; }

 private:
  GameDriver& game_;
  int k_;
  double angle_ = 0;
};

}  // namespace vel::test
