#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vel {

struct NetworkInterface {
  std::string name;
  bool active = false;
  bool operator==(const NetworkInterface&) const = default;
};

using NetworkInterfaces = std::vector<NetworkInterface>;

// The device's network interfaces, loopback left out, and a change listener.
class Network {
 public:
  using Listener = std::function<void()>;

  virtual ~Network() = default;
  // No value when the platform offers no list at all (as opposed to an empty one).
  virtual std::optional<NetworkInterfaces> interfaces() const = 0;

  // One listener; setting another replaces it, an empty one removes it.
  void setListener(Listener listener) { listener_ = std::move(listener); }

 protected:
  void notifyChange() {
    if (listener_) listener_();
  }

 private:
  Listener listener_;
};

// A network that tests set. Setting a different list reports a change.
class SettableNetwork : public Network {
 public:
  SettableNetwork() = default;
  explicit SettableNetwork(NetworkInterfaces list) : list_(std::move(list)) {}

  std::optional<NetworkInterfaces> interfaces() const override { return list_; }

  void setInterfaces(std::optional<NetworkInterfaces> list);
  // One interface, "wlan0", active or not.
  void setOnline(bool online) { setInterfaces(NetworkInterfaces{{"wlan0", online}}); }
  // A change event with no visible difference, as platforms send on an address change.
  void fireChange() { notifyChange(); }

 private:
  std::optional<NetworkInterfaces> list_ = NetworkInterfaces{};
};

}  // namespace vel
