/*
 * Builds the root document and passes the game's calls on to its parts, which hold the actual
 * state. The constructor binds a page script to each frame label, state() and setState() convert
 * between the parts' separate flags and one ShellState, and the ad methods first record what
 * should follow an interstitial and then ask for it to be shown.
 */
#include "shell/ads.h"

#include "runtime/services.h"
#include "runtime/sound.h"
#include "shell/level_button.h"
#include "shell/level_end_overlay.h"
#include "shell/my_var.h"

namespace vel {

// Each part receives the shell while it is still being built, in the order the header declares
// them, so a part's constructor must not use a part declared after it.
Ads::Ads(std::shared_ptr<const Timeline> timeline)
    : Clip(std::move(timeline)),
      pages_(*this),
      advertising_(*this),
      exitDialog_(*this),
      timers_(*this),
      hosting_(*this),
      lifecycle_(*this) {
  // One shell is made per app run, so its making is the app's fresh start for
  // the statics too (a test that starts the game again gets clear flags).
  MyVar::reset();
  addFrameScript(kSplashLabel, [this] { pages_.splashPage(); });
  addFrameScript(kTitleLabel, [this] { pages_.titlePage(); });
  addFrameScript(kHowToLabel, [this] { pages_.instructionPage(); });
  addFrameScript(kMainLabel, [this] { pages_.mainPage(); });
  advertising_.setUp();
  advertising_.preloadInterstitial();
}

Ads::~Ads() = default;

// The cast turns a root of another type into nullptr, so callers have to test the result.
Ads* Ads::of(const DisplayObject* object) { return object ? dynamic_cast<Ads*>(object->root()) : nullptr; }

// Returns a copy: later changes in the parts do not show in it, and writing to it changes nothing.
ShellState Ads::state() const {
  ShellState s;
  s.gametimeStart = hosting_.gameStarted();
  s.timedeactive = lifecycle_.inBackground();
  s.gameInterPause = lifecycle_.networkPaused();
  s.hasWifi = lifecycle_.online();
  s.isBackground = exitDialog_.isOpen();
  s.adStatus = advertising_.showing();
  s.addisposed = advertising_.disposed();
  s.LoaderAdShow = advertising_.expects(AdFollowUp::TitlePage);
  s.FinalAdShow = advertising_.expects(AdFollowUp::LevelEnd);
  s.ExitAdShow = advertising_.expects(AdFollowUp::ExitDialog);
  s.LevelCompletbg = hosting_.levelCompleted();
  return s;
}

// Goes through a full copy, so the caller need not know which part owns the flag. Staging hasWifi,
// for example, reads all eleven flags, changes one and writes the other ten back as they were.
void Ads::stageFlag(bool ShellState::*flag, bool value) {
  ShellState staged = state();
  staged.*flag = value;
  setState(staged);
}

// Has to mirror state(): a flag read there but not written here would be lost when staged. The
// fields are set directly, so no timer, page or ad reacts.
void Ads::setState(const ShellState& s) {
  hosting_.gameStarted_ = s.gametimeStart;
  hosting_.levelCompleted_ = s.LevelCompletbg;
  lifecycle_.inBackground_ = s.timedeactive;
  lifecycle_.networkPaused_ = s.gameInterPause;
  lifecycle_.online_ = s.hasWifi;
  exitDialog_.open_ = s.isBackground;
  advertising_.showing_ = s.adStatus;
  advertising_.disposed_ = s.addisposed;
  // Positional: title page, level end, exit dialog.
  advertising_.followUps_ = {s.LoaderAdShow, s.FinalAdShow, s.ExitAdShow};
}

void Ads::playSound(const std::string& name) { services().sound.play(name); }

// The advertising part hears of the choice first, even if the event came from something other than
// a LevelButton, in which case no level is chosen.
void Ads::m_load(Event& e) {
  advertising_.levelChosen();
  if (auto* button = dynamic_cast<LevelButton*>(e.currentTarget)) hosting_.choose(*button);
}

void Ads::hmeyes_Fun(Event&) {
  if (DisplayObject* home = getChildByName("HomeMc")) home->visible = false;
  hosting_.home();
}

LevelEndOverlay* Ads::nMc() const { return dynamic_cast<LevelEndOverlay*>(getChildByName("nMc")); }

void Ads::FianlGoFun() {
  if (LevelEndOverlay* overlay = nMc()) overlay->gotoAndStop(LevelEndOverlay::kHandOverLabel);
}

// The follow-up is recorded before the show, so it is already pending when the show runs.
void Ads::levelEndShowsAd() {
  advertising_.expect(AdFollowUp::LevelEnd);
  advertising_.showPendingInterstitial();
}

void Ads::splashShowsAd() {
  advertising_.expect(AdFollowUp::TitlePage);
  advertising_.showPendingInterstitial();
}

void Ads::PlayGoFun() {
  // The splash's own end may have reached the title page first; nothing leads back.
  if (currentFrame() == 1) goToPage(2);
}

}  // namespace vel
