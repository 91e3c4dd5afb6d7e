/*
 * Stores the new list before notifying, so a listener that calls interfaces() reads the new one.
 */
#include "runtime/network.h"

namespace vel {

void SettableNetwork::setInterfaces(std::optional<NetworkInterfaces> list) {
  if (list == list_) return;
  list_ = std::move(list);
  notifyChange();
}

}  // namespace vel
