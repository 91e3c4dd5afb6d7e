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

// Everything the game talks to besides the display tree. The composition root
// (the app, or the test driver) owns the services and installs them for the
// game's life; game code reaches them through services(). One game runs at a time.
struct Services {
  Clock& clock;
  Scheduler& scheduler;
  Tweens& tweens;
  Sound& sound;
  StoreFactory& stores;
  Links& links;
  Network& network;
  AdService& ads;
  Device& device;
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
