#pragma once

#include <string>
#include <vector>

namespace vel {

// Plays the game's embedded sound assets by name. A name without an asset is
// traced and otherwise ignored: a missing sound must never stop the game.
class Sound {
 public:
  virtual ~Sound() = default;
  // Once, on a channel of its own, so repeated effects overlap.
  virtual void play(const std::string& name) = 0;
  // Repeats until stopAll.
  virtual void loop(const std::string& name) = 0;
  virtual void stopAll() = 0;
};

// The asset names the game plays: the effects and the music loop.
const std::vector<std::string>& soundAssetNames();
inline constexpr const char* kMusicLoop = "bgSound";

}  // namespace vel
