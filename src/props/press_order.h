#pragma once

#include <string>
#include <vector>

namespace vel {

class Clip;

// Buttons d1..dN pressed in one order. Each press records the button's name
// (joined without separator), glows the button for 200 ms and steps it one
// frame on (it never wraps). The whole record is held against the order after
// each press, so a wrong press spoils the order until the record is cleared,
// which a prop does each time it shows the buttons.
class PressOrder {
 public:
  static constexpr int kGlowMs = 200;

  explicit PressOrder(const std::vector<int>& order);

  int buttons() const { return buttons_; }  // the highest button number pressed
  const std::string& record() const { return record_; }
  void clear() { record_.clear(); }
  // Records a press of `button`; true once the record is the whole order.
  bool press(Clip& button);
  bool matched() const { return !answer_.empty() && record_ == answer_; }

 private:
  std::string answer_;
  int buttons_ = 0;
  std::string record_;
};

}  // namespace vel
