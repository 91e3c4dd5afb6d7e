#pragma once

#include <array>
#include <memory>
#include <string>

#include "display/clip.h"
#include "props/input_block.h"

namespace vel {

// The map in level 3's item panel: behind the cover `mc`, twelve points
// m1..m12 tapped in one of two orders. Once the flap has been opened, the
// right order marks the route, retires the flap's spot and shows "end". The
// taps of a visit only add up: a wrong one spoils it until the map is opened
// again. It gives no item and never closes the panel.
class L3TwelvePointSequence : public Clip {
 public:
  static constexpr int kPoints = 12;
  static constexpr const char* kCoverLabel = "cover";
  static constexpr const char* kPointsLabel = "points";
  static constexpr const char* kSolvingLabel = "solving";  // input off until "solved"
  static constexpr const char* kSolvedLabel = "solved";
  static constexpr const char* kMarkedLabel = "marked";  // a tapped point's look
  static constexpr int kFlapSpot = 2;  // hub 1's spot with the flap
  // The points in the two accepted orders (9 and 7 change places).
  static const std::array<std::string, 2> kAnswers;

  explicit L3TwelvePointSequence(std::shared_ptr<const Timeline> timeline);

  const std::string& entered() const { return entered_; }
  void mc_fun(Event& e);
  void point_fun(Event& e);

 private:
  void enterPoints();
  void solve();

  std::string entered_;
  InputBlock block_;
};

}  // namespace vel
