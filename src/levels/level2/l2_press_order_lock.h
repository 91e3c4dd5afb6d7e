#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"

namespace vel {

// A close-up whose buttons d1..dN open it when pressed in one order. The
// pressed names are recorded without separator and the whole record is held
// against the answer after each press, so a wrong press blocks the lock until
// the record starts afresh (the buttons' frame is entered again).
class L2PressOrderLock : public Clip {
 public:
  static constexpr int kGlowMs = 200;

  L2PressOrderLock(std::shared_ptr<const Timeline> timeline, int buttons, std::string answer,
                   std::vector<bool*> prerequisites);
  const std::string& record() const { return record_; }
  Clip* button(int k) const { return child<Clip>("d" + std::to_string(k)); }
  void buttonPressed(Event& e);

 protected:
  // Empties the record and lets the buttons take clicks.
  void wireButtons();
  virtual void solved() = 0;

 private:
  int buttons_;
  std::string answer_;
  std::vector<bool*> prerequisites_;
  std::string record_;
};

}  // namespace vel
