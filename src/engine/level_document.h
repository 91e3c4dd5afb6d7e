#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/frame_ref.h"
#include "display/clip.h"
#include "engine/level_state_access.h"
#include "engine/scene_scripts.h"
#include "runtime/interval_slot.h"
#include "runtime/value.h"

namespace vel {

class DocumentInventory;
class Inventory;
class LevelHost;
class Store;
struct LevelDefinition;

// What differs between the levels in the engine's pages and scenes.
struct LevelConfig {
  int number = 1;                 // the level's place in the game's order (its menu button m<N>)
  FrameRef endPageFrame = "finalpages";
  int documentTotal = 52;         // the document's own `total`
  bool hasUpArrow = true;
  bool arrowsActOnPress = false;  // arrows act on the press only
  std::string arrowSound = "Button";
  bool startPageSettingsFirst = false;  // stage and run reset before the buttons
  bool clockOnDocument = false;   // the clock's `timer_txt` lies on the document, not in `tmt`
  const std::vector<SceneScript>* scenes = nullptr;  // frames 4..9, found by their labels
  LevelStateAccess state;  // the level's state store
};

// One level: a clip whose frames are its pages and scenes (1 empty, 2
// "playpage", 3 "emptypage", 4..9 "main", "f1".."f5", then "finalpages"). The
// shell creates it, adds it to its level container and drives it through the
// operations below; props reach it through the shell's currentLevel().
// Each level's definition (engine/level_definition.h) configures this one engine.
class LevelDocument : public Clip {
 public:
  // The definition is the level's own and outlives every document made from it.
  LevelDocument(std::shared_ptr<const Timeline> timeline, const LevelDefinition& definition);
  ~LevelDocument() override;

  const LevelDefinition& definition() const { return definition_; }
  const LevelConfig& config() const { return config_; }
  void setHost(LevelHost* host) { host_ = host; }
  LevelHost* host() const { return host_; }

  // Run state shared with the shell.
  bool gametimeStart = false;  // a run is live
  bool gameStatus = false;     // the level is over
  bool once = false;           // the run's first-scene set-up has run
  bool gametimePause = false;  // the sound dialog is open
  bool mutStart = false;       // the sound dialog is sliding in
  bool bg_mut = false;         // music muted
  bool ef_mut = false;         // effects muted
  bool timedeactive = false;   // the app went to the background during a live run
  bool timeback = false;
  int score = 0;
  double timeCnt = 0;  // the shell's countdown value
  IntervalSlot gid;    // the level clock or the shell's game tick
  IntervalSlot tInt;   // the shell's countdown

  // Fields of the run.
  std::vector<int> array;  // held items, newest first, unless the level keeps them in its store
  int timerunss = 0;       // seconds counted by the level clock
  int total = 52;          // highest item number the selection clearing visits
  int zm = 0;              // finished tweens of a take's first stage
  std::string Rstr, Tstr, Ustr;  // arrow targets (scene labels)
  std::string min, sec;          // the clock's last minutes and seconds texts; none before its first tick
  // Kept in the save only: nothing in play changes them.
  List clueArr{std::string()}, backArray, puzzlearry, arr, dummyarry;
  int ksk = 0, objectTaken = 0, gesec = 0, sub = 0, mm = 0;
  std::string pFrame;
  int ans = 0;  // the item last pressed

  // Called by the shell.
  void startFun();  // new-game reset
  void GoFun();     // to the scene last entered
  void BgonFun();   // music on again
  void loadFun();
  void saveFun();

  // Called by the level's own code and by props.
  void resetvaribl();
  void EnabledFunc();
  void DisabledFunc();
  void playSound(const std::string& name);
  void coomonfunscalls();  // the run's first-scene set-up
  void gametimer();        // one tick of the level clock; only gid runs it
  void Right_btnFun(Event& e);
  void Left_btnFun(Event& e);
  void Up_btnFun(Event& e);
  void Down_btnFun(Event& e);
  // Clears the item selection in the bar (and the caption, unless the level's use leaves none).
  void prev();
  // A scene's hub opening or closing a spot: an open spot hides the arrows that
  // would leave the scene; a closed one shows the left and right arrows on
  // every scene, and the up arrow where the scene shows one.
  void showSceneArrows(bool spotOpen);
  // The inventory bar (engine/inventory): takes, selection, drops, removers, the store's lists.
  Inventory& inventory();
  void subtakeInv(int item);
  void subtakeInv1(int item);
  void coomonremo();
  void inventrys();
  // The end of a run (engine/end_page.cpp): the exit door's teardown, the end
  // page's reset of the run and the end page's again button.
  void allremovedfuns();
  void FinResetFun();
  void playNow(Event& e);

  // The level's persistent store ("VelLoran1" ..).
  Store& persistentStore() const;

 private:
  void startPage();
  void endPage();
  void resetRunState();
  void showResumeLook();
  void applyStageSettings();
  void sceneScript(const SceneScript& scene, int frame);
  void setArrowsVisible(const std::vector<Arrow>& arrows, bool visible);
  void wireArrow(Arrow arrow, EventType type);
  void goToTarget(const std::string& label);
  void recordScene(const SceneScript& scene, int frame);
  void keepOpenSpotWithItsScene(int frame);
  // The arrow of the scene shown, or nullptr when the level has none of that kind.
  DisplayObject* arrow(Arrow arrow) const;
  // Steps of the run's set-up that the level clock and the inventory bar fill.
  void startLevelClock();
  void setUpBar();
  void captionToEnd();

  const LevelDefinition& definition_;
  const LevelConfig& config_;
  LevelHost* host_ = nullptr;
  std::vector<int> sceneFrames_;  // each scene's frame, in the scenes' order
  bool musicMade_ = false;  // the first set-up made the music object
  // The open spot of a scene left while it was open, kept for that scene:
  // TopCount names a spot of the scene shown and of no other.
  struct OpenSpot {
    int scene = 0;  // its frame
    int spot = 0;
  } parkedSpot_;
  std::unique_ptr<DocumentInventory> inventory_;  // made on first use
};

}  // namespace vel
