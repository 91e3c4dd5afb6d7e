#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"
#include "props/input_block.h"
#include "props/pickups.h"

namespace vel {

// A lock: the answer frame of each digit d1.., the flags won elsewhere that
// it also needs, its solved flag, the remover run when it opens and its prize.
struct LockTable {
  std::vector<int> answers;
  std::vector<bool*> prerequisites;
  bool* solved = nullptr;
  std::string remover{};
  std::vector<PickupRow> prize{};
  std::vector<bool*> setWhenOpen{};  // flags the open frame sets, e.g. a hint seen
};

// A close-up with a row of digit clips stepped one frame per tap (they never
// wrap); it opens when every digit shows its answer and the prerequisites are
// set. Frame 1 the cover `cc`, 2 the digits, 4 the open lock with its prize.
class CodeLock : public Clip {
 public:
  static constexpr int kCoverFrame = 1;
  static constexpr int kFaceFrame = 2;
  static constexpr int kOpenFrame = 4;
  static constexpr int kOpeningDelayMs = 200;

  CodeLock(std::shared_ptr<const Timeline> timeline, LockTable table);
  const LockTable& table() const { return table_; }
  Clip* digit(int k) const { return child<Clip>("d" + std::to_string(k)); }
  int digitCount() const { return static_cast<int>(table_.answers.size()); }

  void mcss(Event& e);
  void NumberFun();
  void FunCall(Event& e);
  void NumberFunDone();

 private:
  LockTable table_;
  Pickups prize_;
  InputBlock block_;
};

}  // namespace vel
