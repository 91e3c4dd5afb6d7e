#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "content/frame_ref.h"
#include "display/clip.h"
#include "props/bar_action.h"
#include "props/input_block.h"
#include "props/pickups.h"
#include "props/press_order.h"
#include "props/spot_closeup.h"

namespace vel {

constexpr int kLockOpeningDelayMs = 200;
constexpr int kLockOpenFrame = 4;

// What opens a lock.

// Digit clips d1.. stepped one frame per tap (they never wrap) until each
// shows its answer frame.
struct DigitFrames {
  std::vector<int> answers;
};

// Buttons d1.. pressed in this order (button numbers).
struct ButtonOrder {
  std::vector<int> presses;
};

// A spot of the level's spot list `list` (MArr1 ..) that leaves the list.
struct ListedSpot {
  int list = 0;
  int spot = 0;
};

// An answer entered on the face's controls. Once it is entered and the flags
// won elsewhere are set, the lock acts on the bar, retires the listed spots,
// sets its solved flag and waits `waitMs` before it opens (input off, unless
// it plays an opening; 0 opens at once).
struct EnteredAnswer {
  std::variant<DigitFrames, ButtonOrder> answer;
  std::vector<bool*> prerequisites{};
  std::string stepSound{};  // played on each step or press
  BarAction bar{};
  std::vector<ListedSpot> retiresSpots{};
  int waitMs = kLockOpeningDelayMs;
};

// A puzzle on the face that sets the solved flag itself and plays the lock on
// to its opening.
struct FacePuzzle {};

using LockSolution = std::variant<EnteredAnswer, FacePuzzle>;

// The lock's face: frame 1 a cover whose control `control` shows the face on
// frame 2, or no cover, the face being frame 1. A cover's face may have a back
// button `Down_btn` of its own to the cover, which stands in for the
// wrapper's while the face shows.
struct Cover {
  std::string control = "cc";
  bool ownBack = false;
};
struct NoCover {};

using LockCover = std::variant<Cover, NoCover>;

// An overlay of a lock's opening fade and the alpha it fades to.
struct FadeOverlay {
  std::string name;
  double to = 1;
};

// Frames played from `from` on to the open look (or to frame 4's fade), with
// input off to the frame before the open look, off until an earlier frame, or
// left on.
struct PlayedOpening {
  FrameRef from;
  StretchInput input{};
};

// How the lock opens: onto its open look, frame 4 or this frame (a label).
// With `fade`, frame 4 fades these overlays to their alpha first; with
// `played`, the lock plays that stretch and stops on the open look.
struct LockOpening {
  FrameRef look = kLockOpenFrame;
  std::vector<FadeOverlay> fade{};
  std::optional<PlayedOpening> played{};
};

// A lock: what opens it, its solved flag, its face, how it opens, and the
// prize and flags (e.g. a hint seen) its open look sets up.
struct LockTable {
  LockSolution solution;
  bool* solved = nullptr;
  LockCover cover = Cover{};
  // Once solved, the cover and the face skip to the open look. A lock whose
  // spot retires once solved may show its face again to a resumed game that
  // reopens the spot instead, where the answer changes nothing.
  bool skipsWhenSolved = true;
  LockOpening opening{};
  std::vector<PickupRow> prize{};
  std::vector<bool*> setWhenOpen{};
};

// The answer's frames of a lock whose digits step to them; null for another.
const std::vector<int>* digitAnswers(const LockTable& table);
// The digits or buttons d1.. the face's answer is entered on: 0 for a puzzle.
int digitCount(const LockTable& table);
// The cover, or null for a lock without one.
const Cover* coverOf(const LockTable& table);

// A close-up with a row of digit clips stepped one frame per tap, or buttons
// pressed in an order, or a puzzle; it opens when every digit shows its answer
// (the order is pressed, the puzzle solved) and the prerequisites are set.
// Frame 1 the cover, 2 the face (1 without a cover), 4 (or the open look's
// label) the open lock with its prize.
class CodeLock : public Clip {
 public:
  static constexpr int kCoverFrame = 1;
  static constexpr int kFaceFrame = 2;
  static constexpr int kOpenFrame = kLockOpenFrame;
  static constexpr int kOpeningDelayMs = kLockOpeningDelayMs;
  static constexpr double kFadeSeconds = 0.3;

  CodeLock(std::shared_ptr<const Timeline> timeline, LockTable table);
  const LockTable& table() const { return table_; }
  Clip* digit(int k) const { return child<Clip>("d" + std::to_string(k)); }
  int digitCount() const { return vel::digitCount(table_); }
  // Frame 2, or frame 1 for a lock without a cover.
  static int faceFrame(const LockTable& table) { return coverOf(table) ? kFaceFrame : kCoverFrame; }

  void mcss(Event& e);
  void NumberFun();
  void FunCall(Event& e);
  void NumberFunDone();
  void Down_btn_fun(Event& e);

 private:
  bool skipped();
  void goOpen();
  bool answered() const;
  const EnteredAnswer* entered() const { return std::get_if<EnteredAnswer>(&table_.solution); }
  bool ownBack() const;
  void playOpening();
  void opened();
  void fadeOverlays();
  void fadeDone();

  LockTable table_;
  int openFrame_ = 0;  // the open look's frame
  // The opening's first frame and the one that turns input on again,
  // resolved; 0 without an opening (the last, too, for one that keeps input on).
  int openingFrom_ = 0, openingLast_ = 0;
  Pickups prize_;
  PressOrder order_;
  InputBlock block_;
};

}  // namespace vel
