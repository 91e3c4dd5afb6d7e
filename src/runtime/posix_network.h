#pragma once

#include "runtime/network.h"

namespace vel {

// Lists the interfaces through getifaddrs: one entry per interface name, active
// when it is up and running, loopback left out, sorted by name. The platform
// sends no change events here, so the front end calls poll() now and then.
class PosixNetwork : public Network {
 public:
  PosixNetwork();

  std::optional<NetworkInterfaces> interfaces() const override { return last_; }

  // Probes again; reports and returns true when the list differs from the last.
  bool poll();

  static std::optional<NetworkInterfaces> probe();

 private:
  std::optional<NetworkInterfaces> last_;
};

}  // namespace vel
