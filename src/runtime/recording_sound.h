#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/sound.h"

namespace vel {

// A silent Sound for tests: it lists every call in order and which loops are
// running now. Names outside the known set are traced and left out of the list,
// as the real player would play nothing for them.
class RecordingSound : public Sound {
 public:
  enum class Action { Play, Loop, StopAll };
  struct Call {
    Action action;
    std::string name;  // empty for StopAll
    bool operator==(const Call&) const = default;
  };

  // Knows the game's own asset names.
  RecordingSound();

  void play(const std::string& name) override;
  void loop(const std::string& name) override;
  void stopAll() override;

  void setKnownNames(std::set<std::string> names) { known_ = std::move(names); }

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<std::string> played() const;
  // Loops started since the last stopAll, in start order.
  const std::vector<std::string>& looping() const { return looping_; }
  void clearCalls() { calls_.clear(); }

 private:
  bool known(const std::string& name, const char* action) const;

  std::set<std::string> known_;
  std::vector<Call> calls_;
  std::vector<std::string> looping_;
};

}  // namespace vel
