#pragma once

#include <memory>
#include <string>

#include "display/clip.h"

namespace vel {

struct WrapperTable {
  std::string backSound{};  // played by the back button; none when empty
};

// The parent of a scene hub (`dor`); owns the back button `Down_btn` that
// closes the open spot.
class SceneWrapper : public Clip {
 public:
  explicit SceneWrapper(std::shared_ptr<const Timeline> timeline, WrapperTable table = {});

  DisplayObject* backButton() const { return getChildByName("Down_btn"); }
  void dfun(Event& e);

  // A prop with a back button of its own hides the wrapper's while its own
  // shows; this is the one way to the wrapper's button from inside a spot.
  static void showBack(const DisplayObject& prop, bool shown);

 private:
  WrapperTable table_;
};

}  // namespace vel
