#pragma once

#include <memory>
#include <string>

#include "display/clip.h"
#include "props/input_block.h"
#include "props/pickups.h"

namespace vel {

// Hub 2's watch: behind the cover `mc`, ten buttons m1..m10, each pressed
// swinging the hand `watch` out and back with the level's input off. Once the
// oiled brush has cleared hub 4's plate, buttons 7, 5, 3, 9 as the first four
// presses of a visit open it and offer a piece of the counted item 20 on
// "end". Its own back button `Down_btn` goes back to the cover, which starts
// a new attempt.
class L3WatchButtonsCloseup : public Clip {
 public:
  static constexpr int kSpot = 5;
  static constexpr int kButtons = 10;
  static constexpr const char* kCoverLabel = "cover";
  static constexpr const char* kButtonsLabel = "buttons";
  static constexpr const char* kOpeningLabel = "opening";  // input off until "opened"
  static constexpr const char* kOpenedLabel = "opened";
  static constexpr int kOpeningDelayMs = 100;
  static constexpr double kSwingDegrees = 70;
  static constexpr double kSwingSeconds = 0.2;
  static constexpr int kPieceItem = 20;
  static constexpr int kClueSpot = 1;  // hub 4's plate, where the oiled brush was used
  static constexpr const char* kAnswer = "m7m5m3m9";

  explicit L3WatchButtonsCloseup(std::shared_ptr<const Timeline> timeline);

  const std::string& entered() const { return entered_; }
  void mc_fun(Event& e);
  void button_fun(Event& e);
  void down_fun(Event& e);

 private:
  void enterButtons();
  void swingBack();
  void swung();
  void solve();
  void offerPiece();

  std::string entered_;
  Pickups piece_;
  InputBlock swing_;
  InputBlock opening_;
};

// Hub 2's panel of seven buttons p1..p7: its cover `mc` opens once the
// remote is in its slot; pressed in the order 1 to 7 in one visit, the
// buttons free the final key `pt1`. A button goes down once and counts once.
class L3SevenButtonOrderCloseup : public Clip {
 public:
  static constexpr int kSpot = 7;
  static constexpr int kButtons = 7;
  static constexpr const char* kCoverLabel = "cover";
  static constexpr const char* kButtonsLabel = "buttons";
  static constexpr const char* kPressedLabel = "down";  // a button's pressed look
  static constexpr int kKeyItem = 45;
  static constexpr int kRemoteSpot = 4;  // hub 1's remote slot
  // The button that the press-th press (from 1) must be: the order engraved beside them.
  static constexpr int buttonAt(int press) { return press; }

  explicit L3SevenButtonOrderCloseup(std::shared_ptr<const Timeline> timeline);

  void mc_fun(Event& e);
  void button_fun(Event& e);
  void pt1_fun(Event& e);

 private:
  void enterButtons();
  void offerKey();

  int pressed_ = 0;
  int correct_ = 0;
};

}  // namespace vel
