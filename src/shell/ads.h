#pragma once

#include <memory>
#include <string>

#include "display/clip.h"
#include "engine/level_host.h"
#include "shell/exit_dialog_flow.h"
#include "shell/level_hosting.h"
#include "shell/shell_advertising.h"
#include "shell/shell_lifecycle.h"
#include "shell/shell_pages.h"
#include "shell/shell_state.h"
#include "shell/shell_timers.h"

namespace vel {

class LevelButton;
class LevelDocument;
class LevelEndOverlay;

// The app's root document. Its four pages are frames 1 to 4: the splash, the
// title, the instructions and, labelled "main", the level select with the
// container `red` in which the running level is shown. It is composed of
// parts that each keep their own state: the pages, the advertising flow, the
// exit dialog, the shell's timers, the hosting of a level and the app's
// lifecycle. What other code calls keeps the names the game uses, as short
// forwards to the part that does it; the buttons' handlers are its members so
// that wiring a button twice adds nothing.
class Ads : public Clip, public LevelHost {
 public:
  // The shell's pages, in their order.
  static constexpr const char* kSplashLabel = "splash";
  static constexpr const char* kTitleLabel = "title";
  static constexpr const char* kHowToLabel = "howto";
  static constexpr const char* kMainLabel = "main";
  static constexpr int kInputBlockMs = LevelHosting::kInputBlockMs;
  static constexpr double kCountdownStart = ShellTimers::kCountdownStart;

  explicit Ads(std::shared_ptr<const Timeline> timeline);
  ~Ads() override;

  // The shell that an object of the tree lives in, or nullptr when it is not
  // on a stage whose root document is the shell.
  static Ads* of(const DisplayObject* object);

  ShellPages& pages() { return pages_; }
  ShellAdvertising& advertising() { return advertising_; }
  ExitDialogFlow& exitDialog() { return exitDialog_; }
  ShellTimers& timers() { return timers_; }
  LevelHosting& hosting() { return hosting_; }
  const LevelHosting& hosting() const { return hosting_; }
  ShellLifecycle& lifecycle() { return lifecycle_; }
  // The shell's flags as they stand. stageFlag sets one of them, for a test
  // that stages a state no play reaches.
  ShellState state() const;
  void stageFlag(bool ShellState::*flag, bool value);

  // The running level; none when no level is held.
  LevelDocument* currentLevel() const { return hosting_.currentLevel(); }

  // Page 4's level buttons m<first>..m<last> become live.
  void startFun(int first, int last) { hosting_.startFun(first, last); }
  // The shell's own sound player: not affected by a level's mutes.
  void playSound(const std::string& name);
  // Pointer input to the shell and everything in it (the level too).
  void DisabledFunc() { setInputEnabled(false); }
  void EnabledFunc() { setInputEnabled(true); }

  // LevelHost: wires the held level's shared buttons; adding a handler a button
  // already holds adds nothing, so it may be called at any time.
  void ListenerFun() override { hosting_.ListenerFun(); }
  void setLevelCompleted() override { hosting_.setLevelCompleted(); }

  // The level-end overlay on page 4 (nullptr elsewhere) and the follow-up of
  // its interstitial, which hands the level over to its end page.
  LevelEndOverlay* nMc() const;
  void FianlGoFun();
  // Its animation reached the interstitial's frame, or its hand-over.
  void levelEndShowsAd();
  bool takeLevelEndFollowUp() { return advertising_.take(AdFollowUp::LevelEnd); }

  // The buttons' handlers.
  void m_load(Event& e);
  void play_fun(Event&) { hosting_.play(); }
  void loadbtn_fun(Event&) { hosting_.resume(); }
  void nxtpage(Event&) { hosting_.next(); }
  void NextLev_fun(Event&) { hosting_.nextLevel(); }
  void playNow(Event&) { ListenerFun(); }
  void hmeyes_Fun(Event& e);
  void morebtn_fun(Event&) { pages_.openMakerPage(); }
  void rtnpage(Event&) {}
  void ETween2(Event&) { exitDialog_.yes(); }
  void ETween3(Event&) { exitDialog_.no(); }
  void toInstructions(Event&) { goToPage(3); }
  void toLevelSelect(Event&) { goToPage(4); }

  // Dialogs. The sound, home and walkthrough dialogs open from the level's
  // buttons and pause the shell's timers; the exit dialog opens from the keys.
  static constexpr double kSoundDialogHiddenY = -650;
  static constexpr double kSoundSlideSeconds = 0.02;
  void ETween1() { exitDialog_.open(); }       // open the exit dialog
  void muteFun(Event& e);
  void mutTween();        // end of either slide of the sound dialog
  void soundDialogClose(Event& e);
  void nc_Fun(Event& e);
  void hmeno_Fun(Event& e);
  void walk_fun(Event& e);
  void playVideo();
  // A dialog of page 4 by instance name (nullptr elsewhere).
  Clip* dialog(const char* name) const { return child<Clip>(name); }

  // Advertising. The splash reached its interstitial: the title page follows it.
  void splashShowsAd();
  void PlayGoFun();  // the splash's follow-up: the title page

  // Every way out of the app while a level is held saves it as going to the
  // background does (once its first scene was entered); then the stores are
  // flushed and the app ends.
  void saveHeldLevel() { hosting_.saveHeldLevel(); }
  void quitApp() { lifecycle_.quitApp(); }

  // Hands a link to the browser; one that no browser took goes on as a trip
  // to the browser and straight back, so nothing waits for a return.
  void openLink(const std::string& url) { lifecycle_.openLink(url); }


  bool onMainPage() const { return currentFrameLabel() == kMainLabel; }

 private:
  void goToPage(int page) { gotoAndStop(page); }
  void setState(const ShellState& state);

  ShellPages pages_;
  ShellAdvertising advertising_;
  ExitDialogFlow exitDialog_;
  ShellTimers timers_;
  LevelHosting hosting_;
  ShellLifecycle lifecycle_;
};

}  // namespace vel
