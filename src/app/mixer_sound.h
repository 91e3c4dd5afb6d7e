#pragma once

#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "runtime/sound.h"

namespace vel {

// Sound through SDL_mixer, from <assets>/sounds/<name>.wav. Without an audio
// device (a build server, a virtual display) it stays silent: audio never stops
// the game. A name without a file is traced once and plays nothing.
class MixerSound : public Sound {
 public:
  explicit MixerSound(std::string soundDirectory);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  void play(const std::string& name) override;
  void loop(const std::string& name) override;
  void stopAll() override;

  bool audible() const { return open_; }

 private:
  // Null when the sound is missing or audio is off.
  Mix_Chunk* chunk(const std::string& name);
  void start(const std::string& name, int loops);

  std::string directory_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::set<std::string> missing_;
};

}  // namespace vel
