#pragma once

namespace vel {

class AdService;
class Clock;
class Device;
class Links;
class Network;
class Scheduler;
class Sound;
class StoreFactory;
class Tweens;

// The platform side of the services: the SDL front end gives real ones, the
// test driver headless ones. Not owned; they must outlive the game.
struct Platform {
  Sound& sound;
  StoreFactory& stores;
  Links& links;
  Network& network;
  AdService& ads;
  Device& device;
};

// Everything the game talks to besides the display tree: the platform and the
// game's own time. The composition root (src/game) owns the time services and
// installs them all for the game's life; game code reaches them through
// services(). One game runs at a time.
struct Services : Platform {
  Clock& clock;
  Scheduler& scheduler;
  Tweens& tweens;
};

// The installed services; calling this with none installed is a programming
// error and aborts with a message.
Services& services();
bool servicesInstalled();

// Installs services for its lifetime and restores the previous ones after.
class ServicesScope {
 public:
  explicit ServicesScope(Services& installed);
  ~ServicesScope();
  ServicesScope(const ServicesScope&) = delete;
  ServicesScope& operator=(const ServicesScope&) = delete;

 private:
  Services* previous_;
};

}  // namespace vel
