#pragma once

namespace vel {

class Ads;

// The exit dialog `ext_level`, reached from the back, menu and search keys:
// open, it holds the sounds and the level end until its answer.
class ExitDialogFlow {
 public:
  static constexpr double kHiddenY = -800;

  explicit ExitDialogFlow(Ads& shell) : shell_(shell) {}

  void request();   // the keys' way to the dialog, after an interstitial unless a level is over
  void followUp();  // the interstitial's follow-up
  void open();
  void yes();       // save and quit
  void no();
  bool isOpen() const { return open_; }
  void reset() { open_ = false; }

 private:
  friend class Ads;  // for Ads::setState only
  Ads& shell_;
  bool open_ = false;
};

}  // namespace vel
