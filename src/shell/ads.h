#pragma once

#include <array>
#include <memory>
#include <string>

#include "display/clip.h"
#include "engine/level_host.h"
#include "runtime/ads.h"
#include "runtime/device.h"
#include "shell/ad_retry.h"

namespace vel {

class Container;
class LevelButton;
class LevelDocument;
class LevelEndOverlay;

// The app's root document. Its four pages are frames 1 to 4: the splash, the
// title, the instructions and, labelled "main", the level select with the
// container `red` in which the running level is shown. It hosts one level at a
// time and handles the buttons that every level shows.
class Ads : public Clip, public LevelHost {
 public:
  static constexpr const char* kMainLabel = "main";
  static constexpr int kLevelCount = 3;
  static constexpr int kInputBlockMs = 100;
  static constexpr double kCountdownStart = 480;

  explicit Ads(std::shared_ptr<const Timeline> timeline);
  ~Ads() override;

  // The shell that an object of the tree lives in, or nullptr when it is not
  // on a stage whose root document is the shell.
  static Ads* of(const DisplayObject* object);

  // Level hosting.
  LevelDocument* currentLevel = nullptr;  // the running level; none when no level is held
  LevelButton* tmc = nullptr;             // the button that opened it; set exactly while a level is held
  // Level document symbols by level number; index 0 names none. Filled on page 4.
  std::array<std::string, kLevelCount + 1> nArr;

  // Shell flags; all clear at start.
  bool gametimeStart = false;  // a game has been started since launch
  bool timedeactive = false;   // in the background while on page 4
  bool gameInterPause = false; // the network was lost on page 4 and has not come back
  bool hasWifi = false;        // online at the last network check
  bool isBackground = false;   // the exit dialog is open
  bool adStatus = false;       // an interstitial was shown and not yet closed or disposed
  bool addisposed = false;     // the interstitial was disposed since the last level was chosen
  bool LoaderAdShow = false;   // follow-ups pending after a shown interstitial
  bool FinalAdShow = false;
  bool ExitAdShow = false;
  bool LevelCompletbg = false; // a level reached its end page and no new game started since

  // Walkthrough video links by level, set by the splash page.
  std::string my_VIDEO_ID1, my_VIDEO_ID2, my_VIDEO_ID3;

  // Page 4's level buttons m<first>..m<last> become live.
  void startFun(int first, int last);
  // The shell's own sound player: not affected by a level's mutes.
  void playSound(const std::string& name);
  // Pointer input to the shell and everything in it (the level too). The two
  // pairs are the same switch.
  void DisabledFunc();
  void EnabledFunc();
  void DisFunc() { DisabledFunc(); }
  void EnFunc() { EnabledFunc(); }

  // LevelHost: wires the held level's shared buttons; adding a handler a button
  // already holds adds nothing, so it may be called at any time.
  void ListenerFun() override;
  void setLevelCompleted() override { LevelCompletbg = true; }

  // The level-end overlay on page 4 (nullptr elsewhere) and the follow-up of
  // its interstitial, which hands the level over to its end page.
  LevelEndOverlay* nMc() const;
  void FianlGoFun();

  // Level creation and the shared buttons' handlers.
  void m_load(Event& e);
  void SourceMovie();
  void LoadCompleteFun();
  void ListenerCallFun();
  void play_fun(Event& e);
  void loadbtn_fun(Event& e);
  void nxtpage(Event& e);
  void NextLev_fun(Event& e);
  void playNow(Event& e);
  void AdRecallFun();  // part of a new game
  void hmeyes_Fun(Event& e);
  void morebtn_fun(Event& e);
  void rtnpage(Event& e);
  // Dialogs. The sound, home and walkthrough dialogs open from the level's
  // buttons and pause the shell's timers; the exit dialog opens from the keys.
  static constexpr double kExitDialogHiddenY = -800;
  static constexpr double kSoundDialogHiddenY = -650;
  static constexpr double kSoundSlideSeconds = 0.02;
  void ExitAdFun();       // the keys' way to the exit dialog
  void ETween1();         // open the exit dialog
  void ETween2(Event& e); // its yes: save and quit
  void ETween3(Event& e); // its no
  void ExitGoFun();       // the exit's follow-up after an interstitial
  void muteFun(Event& e);
  void mutTween();        // end of either slide of the sound dialog
  void soundDialogClose(Event& e);
  void nc_Fun(Event& e);
  void hmeno_Fun(Event& e);
  void walk_fun(Event& e);
  void playVideo();
  // A dialog of page 4 by instance name (nullptr elsewhere).
  Clip* dialog(const char* name) const;

  // Advertising, through the platform's ad service. Every show schedules its
  // follow-ups whether or not an ad appears, so the flow moves on where no ad
  // service answers.
  static constexpr int kAdFollowUpMs = 800;
  void AdMobExample();           // set-up at construction
  void LOAD_BANNER();            // initialise the banner; loads nothing
  void showSmartBanner();        // load a banner unless the exit dialog is open
  void banner_new();
  void destroyAd();
  void preloadInterstitialAd();
  void showPendingInterstitial();
  void disposeInterstitial();
  void PlayGoFun();              // the splash's follow-up: the title page
  void reloadBanner();           // a failed banner's retry: dispose, initialise, load

  // Every way out of the app while a level is held saves it as going to the
  // background does (once its first scene was entered); then the stores are
  // flushed and the app ends.
  void saveHeldLevel();
  void quitApp();  // the level saved, then the device's quit

  // App lifecycle and the network watch.
  static constexpr int kOfflineNoticeDelayMs = 10;
  void handleDeactivate();
  void onResume();
  // Hands a link to the browser; one that no browser took goes on as a trip
  // to the browser and straight back, so nothing waits for a return.
  void openLink(const std::string& url);
  void isConnectionOn();
  void onNetwork_ChangeHandler() { isConnectionOn(); }

  // Shell timers, in the held level's handles: the countdown in tInt, the game
  // tick in gid. Each start first stops what the handle holds.
  static constexpr int kTimerTickMs = 1000;
  void initAds();         // the countdown for a run: from 480, or tInt stopped once the level is over
  void startCountdown();  // going on from the level's timeCnt
  void startGameTick();
  void timerFun();        // one tick of the countdown
  void gametimer();       // one tick of the game tick

  bool onMainPage() const { return currentFrameLabel() == kMainLabel; }

 private:
  // A run from the level's start (new game or next level): the countdown from
  // 480, the level clock stopped for the game tick that the caller starts.
  void beginRun(LevelDocument& level);
  void splashPage();
  void titlePage();
  void instructionPage();
  void mainPage();
  void wirePageButtons();
  void toInstructions(Event& e);
  void toLevelSelect(Event& e);
  void handleKeys(KeyPress& key);
  void onAdEvent(AdKind kind, AdEvent event);
  void registerDeviceHandlers();
  void networkOnline();
  void networkOffline();
  // The level-end overlay's animation, held by the exit dialog and the background.
  void holdLevelEnd();
  void releaseLevelEnd();
  void stopShellTimers();
  void startShellTimers();

  void goToPage(int page);
  // Drops the held level: run state and timers off; with `save`, sounds stop
  // and the level writes its store first.
  void dropLevel(bool save);
  void resetSoundToggles();
  Container* levelContainer() const;
  Clip* levelMenu() const;

  AdRetry bannerRetry_, interstitialRetry_;
};

}  // namespace vel
