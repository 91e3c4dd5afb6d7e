#pragma once

namespace vel {

class Ads;
class Clip;
class Container;
class LevelButton;
class LevelDocument;

// The running level: choosing it on page 4, creating it in the container
// `red`, the runs its shared buttons start (play, resume, next, the next
// level), saving it and dropping it.
class LevelHosting {
 public:
  static constexpr int kInputBlockMs = 100;

  explicit LevelHosting(Ads& shell) : shell_(shell) {}

  LevelDocument* currentLevel() const { return currentLevel_; }
  LevelButton* tmc() const { return tmc_; }
  bool gameStarted() const { return gameStarted_; }
  bool levelCompleted() const { return levelCompleted_; }
  void setLevelCompleted() { levelCompleted_ = true; }

  // Page 4 shows: no level held; its level buttons m<first>..m<last> become live.
  void mainPage();
  void startFun(int first, int last);
  // A level button was tapped: its level is made unless one is held.
  void choose(LevelButton& button);
  // The shared buttons' runs.
  void play();
  void resume();
  void next();
  void nextLevel();
  void home();  // the home dialog's yes: the level saved and dropped
  // Wires the held level's shared buttons.
  void ListenerFun();

  void saveHeldLevel();
  // The level-end overlay's animation, held by the exit dialog and the background.
  void holdLevelEnd();
  void releaseLevelEnd();
  // The splash's fresh start.
  void reset() { gameStarted_ = levelCompleted_ = false; }

 private:
  friend class Ads;  // for Ads::setState only
  void LoadCompleteFun();
  void ListenerCallFun();
  // A run from the level's start (new game or next level): the countdown from
  // 480, the level clock stopped for the game tick that the caller starts.
  void beginRun(LevelDocument& level);
  // Drops the held level: run state and timers off; with `save`, sounds stop
  // and the level writes its store first.
  void dropLevel(bool save);
  void resetSoundToggles();
  Container* levelContainer() const;
  Clip* levelMenu() const;

  Ads& shell_;
  LevelDocument* currentLevel_ = nullptr;
  LevelButton* tmc_ = nullptr;
  bool gameStarted_ = false;
  bool levelCompleted_ = false;
};

}  // namespace vel
