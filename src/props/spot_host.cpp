/*
 * Finds the host responsible for a prop: the prop itself if it is one, otherwise its nearest
 * ancestor that is, or null.
 */
#include "props/spot_host.h"

#include "display/container.h"

namespace vel {

SpotHost* SpotHost::of(const DisplayObject& prop) {
  if (auto* host = dynamic_cast<SpotHost*>(const_cast<DisplayObject*>(&prop))) return host;
  for (Container* up = prop.parent(); up; up = up->parent()) {
    if (auto* host = dynamic_cast<SpotHost*>(up)) return host;
  }
  return nullptr;
}

}  // namespace vel
