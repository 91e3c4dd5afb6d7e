#pragma once

namespace vel {

// What a level document needs of the app shell that hosts it. The shell's root
// document implements it and hands itself to each level it creates.
class LevelHost {
 public:
  virtual ~LevelHost() = default;
  // Wires the level's shared buttons (play, resume, sound, home, ...) to the shell.
  virtual void ListenerFun() = 0;
  // The level reached its end page: the shell's LevelCompletbg.
  virtual void setLevelCompleted() = 0;
};

}  // namespace vel
