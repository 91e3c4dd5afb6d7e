#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

class L3SceneHub;

// The parent of each level 3 scene hub (`dor`), with the back button
// `Down_btn` that closes the open spot.
class L3SceneWrapper : public Clip {
 public:
  explicit L3SceneWrapper(std::shared_ptr<const Timeline> timeline);

  DisplayObject* backButton() const { return getChildByName("Down_btn"); }
  L3SceneHub* hub() const;
  void dfun(Event& e);
};

}  // namespace vel
