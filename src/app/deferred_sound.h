#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/mixer_sound.h"

namespace vel {

// Sound that comes up just after the window: opening the audio device probes
// the sound system, which on a machine without a sound card takes a tenth of a
// second and more, so it runs on a worker thread while the first frames draw.
// The worker only opens the device; every later SDL_mixer call is made on the
// thread that calls this object (the main loop), once update() has taken the
// opened player. Until then an effect is dropped (it would come too late) and
// a loop is kept to start when sound is up.
class DeferredSound : public Sound {
 public:
  explicit DeferredSound(std::string soundDirectory);
  // Waits for the worker, so the device is never opened after teardown.
  ~DeferredSound() override;
  DeferredSound(const DeferredSound&) = delete;
  DeferredSound& operator=(const DeferredSound&) = delete;

  void play(const std::string& name) override;
  void loop(const std::string& name) override;
  void stopAll() override;

  // Takes the player once the worker has opened it, and starts the loops
  // asked for meanwhile; call from the main loop. True once sound is up.
  bool update();
  // Blocks until the worker is done, then as update().
  void waitUntilUp();
  // The opened player, or null while the device is still being opened.
  const MixerSound* player() const { return player_.get(); }

 private:
  void adopt();

  std::future<std::unique_ptr<MixerSound>> opening_;
  std::unique_ptr<MixerSound> player_;
  std::vector<std::string> pendingLoops_;
};

}  // namespace vel
