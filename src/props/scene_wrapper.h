#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

class SceneHub;

// The parent of a scene hub (`dor`); owns the back button `Down_btn` that
// closes the open spot.
class SceneWrapper : public Clip {
 public:
  explicit SceneWrapper(std::shared_ptr<const Timeline> timeline);

  DisplayObject* backButton() const { return getChildByName("Down_btn"); }
  SceneHub* hub() const;
  void dfun(Event& e);
};

}  // namespace vel
