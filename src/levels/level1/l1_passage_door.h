#pragma once

#include <memory>

#include "display/clip.h"
#include "props/input_block.h"

namespace vel {

class BehaviourRegistry;

// The passage door that stands in hub 5 beside its spots (the hub neither
// names nor wires it): a first tap on `cc` opens it, and on the open frame a
// tap on `cc` takes the player to the scene behind it. It keeps its state in
// `dooropen`.
class L1PassageDoor : public Clip {
 public:
  static constexpr int kShutFrame = 1;
  static constexpr int kOpenFrame = 2;
  static constexpr double kOpeningSeconds = 0.3;
  static constexpr const char* kBehindLabel = "f5";

  explicit L1PassageDoor(std::shared_ptr<const Timeline> timeline);

  void openFun(Event& e);
  void goFun(Event& e);

 private:
  void opened();

  InputBlock block_;
};

void registerL1PassageDoor(BehaviourRegistry& registry);

}  // namespace vel
