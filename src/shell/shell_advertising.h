#pragma once

#include <array>

#include "runtime/ads.h"
#include "shell/ad_retry.h"

namespace vel {

class Ads;

// What follows a shown interstitial once its delay is over: the title page
// after the splash, the level's end page, the exit dialog.
enum class AdFollowUp { TitlePage, LevelEnd, ExitDialog };

// The banner and the interstitial through the platform's ad service, with the
// retries of failed requests. Every show schedules its follow-ups whether or
// not an ad appears, so the flow moves on where no ad service answers.
class ShellAdvertising {
 public:
  static constexpr int kAdFollowUpMs = 800;

  explicit ShellAdvertising(Ads& shell) : shell_(shell) {}

  void setUp();                  // at the shell's construction
  void initBanner();             // initialise the banner; loads nothing
  void showSmartBanner();        // load a banner unless the exit dialog is open
  void bannerNew();
  void destroyBanner();
  void reloadBanner();           // a failed banner's retry: dispose, initialise, load
  void preloadInterstitial();
  void showPendingInterstitial();
  void disposeInterstitial();

  // The follow-ups the next show schedules.
  void expect(AdFollowUp followUp) { followUps_[index(followUp)] = true; }
  bool expects(AdFollowUp followUp) const { return followUps_[index(followUp)]; }
  void drop(AdFollowUp followUp) { followUps_[index(followUp)] = false; }
  // Whether it was expected; it is not any more.
  bool take(AdFollowUp followUp);

  bool showing() const { return showing_; }
  void noLongerShowing() { showing_ = false; }
  // Whether the interstitial was disposed since the last level was chosen; a
  // choice of level asks for a new one.
  bool disposed() const { return disposed_; }
  void levelChosen();
  // A new game: the shown interstitial is forgotten and another one asked for.
  void newGame();
  // The splash's fresh start: every flag clear.
  void reset();

 private:
  friend class Ads;  // for Ads::setState only
  static constexpr size_t index(AdFollowUp followUp) { return static_cast<size_t>(followUp); }
  void onAdEvent(AdKind kind, AdEvent event);

  Ads& shell_;
  bool showing_ = false;
  bool disposed_ = false;
  std::array<bool, 3> followUps_{};
  AdRetry bannerRetry_, interstitialRetry_;
};

}  // namespace vel
