#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

class TextField;

// The calculator in level 2's item panel: two covers opened by a tap each,
// then a keypad on which the code counts once both halves of the boat's
// number were read. Typed digits are not kept: each opening starts closed
// unless the code was entered.
class L2CalculatorPanel : public Clip {
 public:
  static constexpr const char* kCoverLabel = "cover";
  static constexpr const char* kLidLabel = "lid";
  static constexpr const char* kKeypadLabel = "keypad";
  static constexpr const char* kSolvedLabel = "solved";
  static constexpr const char* kKeyUpLabel = "up";  // a key's looks
  static constexpr const char* kKeyDownLabel = "down";
  static constexpr const char* kCode = "2328";
  static constexpr int kKeys = 10;
  static constexpr int kFlashMs = 100;
  static constexpr int kSolveDelayMs = 300;

  explicit L2CalculatorPanel(std::shared_ptr<const Timeline> timeline);

  void btn_fun(Event& e);
  void btn1_fun(Event& e);
  void key_fun(Event& e);
  void wrongbtn_fun(Event& e);

 private:
  void closedLook(const char* button, void (L2CalculatorPanel::*open)(Event&));
  void keypad();
  void codeTest();
  void wireKeys(bool on);
  TextField* display() const;
};

}  // namespace vel
