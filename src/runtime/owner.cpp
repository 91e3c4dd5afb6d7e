/*
 * Watches a display object through a weak reference; a null object leaves the owner unbound.
 */
#include "runtime/owner.h"

#include "display/display_object.h"

namespace vel {

Owner::Owner(const DisplayObject* object) : ref_(object ? object->lifeGuard() : std::weak_ptr<const void>()), bound_(object != nullptr) {}

}  // namespace vel
