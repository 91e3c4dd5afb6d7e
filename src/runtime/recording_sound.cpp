/*
 * Checks names against the known set and appends accepted calls to a log. Loops also go into a
 * second list, which stopAll empties while the log keeps growing.
 */
#include "runtime/recording_sound.h"

#include "runtime/trace.h"

namespace vel {

RecordingSound::RecordingSound() : known_(soundAssetNames().begin(), soundAssetNames().end()) {}

bool RecordingSound::known(const std::string& name, const char* action) const {
  if (known_.count(name)) return true;
  Trace::line("sound", std::string(action) + ": no sound named \"" + name + "\"");
  return false;
}

void RecordingSound::play(const std::string& name) {
  if (!known(name, "play")) return;
  calls_.push_back({Action::Play, name});
}

void RecordingSound::loop(const std::string& name) {
  if (!known(name, "loop")) return;
  calls_.push_back({Action::Loop, name});
  // A name looped twice is listed twice.
  looping_.push_back(name);
}

void RecordingSound::stopAll() {
  calls_.push_back({Action::StopAll, {}});
  looping_.clear();
}

// Built from the log on each call, so clearCalls() empties it too; repeated plays stay repeated
// and loops are left out.
std::vector<std::string> RecordingSound::played() const {
  std::vector<std::string> names;
  for (const Call& call : calls_)
    if (call.action == Action::Play) names.push_back(call.name);
  return names;
}

}  // namespace vel
