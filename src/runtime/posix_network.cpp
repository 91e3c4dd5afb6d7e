/*
 * Takes a snapshot of the interfaces at construction and again on each poll(), so interfaces()
 * answers from memory and may lag behind the system until the next poll.
 */
#include "runtime/posix_network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <map>

namespace vel {

PosixNetwork::PosixNetwork() : last_(probe()) {}

std::optional<NetworkInterfaces> PosixNetwork::probe() {
  ifaddrs* list = nullptr;
  // No value takes part in poll()'s comparison like a list does, so losing or regaining the list
  // counts as a change.
  if (getifaddrs(&list) != 0) return std::nullopt;
  // getifaddrs gives one entry per address; an interface is active if any is.
  std::map<std::string, bool> active;
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_name || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    // Indexing a new name starts it at false, so entries of down, up, down for one name end as
    // active.
    active[entry->ifa_name] = active[entry->ifa_name] || up;
  }
  freeifaddrs(list);
  NetworkInterfaces result;
  for (const auto& [name, isActive] : active) result.push_back({name, isActive});
  return result;
}

bool PosixNetwork::poll() {
  std::optional<NetworkInterfaces> now = probe();
  if (now == last_) return false;
  // Stored before the listener runs, so interfaces() already gives it the new list.
  last_ = std::move(now);
  notifyChange();
  return true;
}

}  // namespace vel
