// The calculator of level 2's item panel. Its waits are bound to the
// calculator itself, so a panel closed meanwhile takes them away with it.
#include <string>

#include "display/text_field.h"
#include "levels/level2/my_var2.h"
#include "levels/level2/l2_calculator_panel.h"
#include "props/buttons.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"

namespace vel {
namespace {

using V = MyVar2;

// Digit 7 gives "c7", always two characters for 0 to 9; key_fun relies on that length and reads
// the digit back from the second one.
std::string keyName(int digit) { return "c" + std::to_string(digit); }

}  // namespace

L2CalculatorPanel::L2CalculatorPanel(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(kCoverLabel, [this] { closedLook("btn", &L2CalculatorPanel::btn_fun); });
  addFrameScript(kLidLabel, [this] { closedLook("btn1", &L2CalculatorPanel::btn1_fun); });
  addFrameScript(kKeypadLabel, [this] { keypad(); });
  addFrameScript(kSolvedLabel, [this] { stop(); });
}

// Both covers test done7 before wiring their button, so once the code was accepted either one
// jumps straight to the solved look.
void L2CalculatorPanel::closedLook(const char* button, void (L2CalculatorPanel::*open)(Event&)) {
  stop();
  if (V::done7) {
    gotoAndStop(kSolvedLabel);
    return;
  }
  wireButton(child(button), this, open);
}

void L2CalculatorPanel::btn_fun(Event&) { gotoAndStop(kLidLabel); }
void L2CalculatorPanel::btn1_fun(Event&) { gotoAndStop(kKeypadLabel); }

void L2CalculatorPanel::keypad() {
  stop();
  wireKeys(true);
}

void L2CalculatorPanel::wireKeys(bool on) {
  for (int digit = 0; digit < kKeys; ++digit) {
    if (on) {
      wireButton(child(keyName(digit)), this, &L2CalculatorPanel::key_fun);
    } else {
      unwireButton(child(keyName(digit)), this, &L2CalculatorPanel::key_fun);
    }
  }
}

void L2CalculatorPanel::key_fun(Event& e) {
  Clip* key = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  TextField* txt = display();
  if (!key || !txt || key->name.size() != 2) return;
  key->gotoAndStop(kKeyDownLabel);
  // The wait holds the key weakly, as the key itself may be gone when the flash ends.
  std::weak_ptr<DisplayObject> flashed = key->weak_from_this();
  services().scheduler.setTimeout(kFlashMs, Owner(this), [flashed] {
    if (auto k = flashed.lock()) k->asClip()->gotoAndStop(kKeyUpLabel);
  });
  txt->appendText(key->name.substr(1));
  // Wired from the first digit on; until then there is nothing to clear.
  wireButton(child("wrongbtn"), this, &L2CalculatorPanel::wrongbtn_fun);
  codeTest();
}

// Runs after each digit. A wrong fourth digit stays on display; the fifth makes the text longer
// than the code and clears it all, itself included: "12345" leaves an empty display. The right
// code typed before both boat halves were seen is treated the same way.
void L2CalculatorPanel::codeTest() {
  TextField* txt = display();
  if (txt->text == kCode && V::boat1 && V::boat2) {
    // The keys go dead first, so no digit is added during the 300 ms before the solved look. The
    // flag is set at once, not after the wait: a panel closed meanwhile still reopens solved.
    wireKeys(false);
    V::done7 = true;
    services().scheduler.setTimeout(kSolveDelayMs, Owner(this), [this] { gotoAndStop(kSolvedLabel); });
  } else if (txt->text.size() > std::string(kCode).size()) {
    txt->text.clear();
  }
}

void L2CalculatorPanel::wrongbtn_fun(Event&) {
  if (TextField* txt = display()) txt->text.clear();
}

TextField* L2CalculatorPanel::display() const { return child<TextField>("txt"); }

}  // namespace vel
