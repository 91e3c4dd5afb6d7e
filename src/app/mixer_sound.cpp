/*
 * Plays WAV files by name, loading each on first use and keeping it until destruction. play() and
 * loop() both go through start(), which gets its data from chunk() and asks for a free channel.
 * open_ becomes true only when the audio subsystem and the device both came up, and loading,
 * halting and teardown depend on it.
 */
#include "app/mixer_sound.h"

#include <SDL.h>

#include <filesystem>

#include "runtime/trace.h"

namespace vel {
namespace {
constexpr int kChannels = 16;
}

MixerSound::MixerSound(std::string soundDirectory) : directory_(std::move(soundDirectory)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Trace::line("sound", std::string("no audio, playing silently: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Trace::line("sound", std::string("no audio device, playing silently: ") + Mix_GetError());
    // Balances the init above here, as the destructor returns early while open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

MixerSound::~MixerSound() {
  if (!open_) return;
  // Channels stop before their chunks are freed, and the chunks go before the device closes.
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerSound::chunk(const std::string& name) {
  if (auto found = chunks_.find(name); found != chunks_.end()) return found->second;
  if (missing_.contains(name)) return nullptr;
  std::string path = directory_ + "/" + name + ".wav";
  Mix_Chunk* loaded = nullptr;
  // With audio off the file is only looked for, so a missing one is still traced.
  if (open_) {
    loaded = Mix_LoadWAV(path.c_str());
  } else if (std::filesystem::exists(path)) {
    return nullptr;  // there, but nothing to play it on
  }
  if (!loaded) {
    // The decoder says why: a missing file, or one it cannot read.
    const std::string why = open_ ? std::string(": ") + Mix_GetError() : "";
    Trace::line("sound", "no sound \"" + name + "\" (" + path + why + ")");
    missing_.insert(name);
    return nullptr;
  }
  chunks_.emplace(name, loaded);
  return loaded;
}

void MixerSound::start(const std::string& name, int loops) {
  Mix_Chunk* c = chunk(name);
  if (!c) return;
  // -1: any free channel, so effects overlap. All busy: this one is dropped.
  if (Mix_PlayChannel(-1, c, loops) < 0) Trace::line("sound", "no free channel for \"" + name + "\"");
}

// SDL_mixer counts repeats: 0 plays once, -1 repeats until halted.
void MixerSound::play(const std::string& name) { start(name, 0); }

void MixerSound::loop(const std::string& name) { start(name, -1); }

void MixerSound::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace vel
