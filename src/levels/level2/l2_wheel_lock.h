#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"
#include "props/code_lock.h"
#include "props/input_block.h"
#include "props/pickups.h"

namespace vel {

class SceneWrapper;

// An overlay of a wheel lock's opening fade and the alpha it fades to.
struct FadeOverlay {
  std::string name;
  double to = 1;
};

// A level 2 wheel lock: the code lock's answer, prerequisites, solved flag,
// remover and prize, plus the fade before the open frame (none when the open
// frame is frame 4 itself).
struct WheelLockTable {
  LockTable lock;
  std::vector<FadeOverlay> fade{};
};

// A code lock whose wheel stage has a back button of its own and stands in for
// the wrapper's, and whose open frame "a3" may follow a short fade on frame 4.
class L2WheelLock : public Clip {
 public:
  static constexpr int kCoverFrame = 1;
  static constexpr int kWheelFrame = 2;
  static constexpr int kFadeFrame = 4;
  static constexpr const char* kOpenLabel = "a3";
  static constexpr int kOpeningDelayMs = CodeLock::kOpeningDelayMs;
  static constexpr double kFadeSeconds = 0.3;

  L2WheelLock(std::shared_ptr<const Timeline> timeline, WheelLockTable table);
  const WheelLockTable& table() const { return table_; }
  Clip* wheel(int k) const { return child<Clip>("d" + std::to_string(k)); }
  int wheelCount() const { return static_cast<int>(table_.lock.answers.size()); }

  void mcss(Event& e);
  void NumberFun();
  void FunCall(Event& e);
  void NumberFunDone();
  void Down_btn_fun(Event& e);
  void fun1();
  void Fun2();

 private:
  void wire(const char* name, void (L2WheelLock::*handler)(Event&));
  void showWrapperBack(bool shown) const;
  SceneWrapper* wrapper() const;

  WheelLockTable table_;
  Pickups prize_;
  InputBlock block_;
};

}  // namespace vel
