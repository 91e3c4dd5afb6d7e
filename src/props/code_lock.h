#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/frame_ref.h"
#include "display/clip.h"
#include "props/bar_action.h"
#include "props/input_block.h"
#include "props/pickups.h"
#include "props/press_order.h"
#include "props/spot_closeup.h"

namespace vel {

class Inventory;

constexpr int kLockOpeningDelayMs = 200;
constexpr int kLockOpenFrame = 4;

// An overlay of a lock's opening fade and the alpha it fades to.
struct FadeOverlay {
  std::string name;
  double to = 1;
};

// Frames played by the lock's opening: from `from` to `last` (without one,
// the frame before the open look), whose script turns input on again. A few
// keep input on.
struct LockOpening {
  FrameRef from;
  std::optional<FrameRef> last{};
  bool blocksInput = true;
};

// A lock: the answer frame of each digit d1.., the flags won elsewhere that
// it also needs, its solved flag, the remover run when it opens and its prize.
// With neither answers nor a press order, the face holds a puzzle of its own
// that sets the solved flag and plays the lock on to its opening.
struct LockTable {
  std::vector<int> answers{};
  // The digits are buttons pressed in this order (button numbers) rather
  // than stepped to answer frames; `answers` stays empty.
  std::vector<int> pressOrder{};
  std::vector<bool*> prerequisites{};
  bool* solved = nullptr;
  BarAction remover{};
  std::vector<PickupRow> prize{};
  std::vector<bool*> setWhenOpen{};  // flags the open frame sets, e.g. a hint seen
  std::string cover = "cc";          // the cover's control on frame 1; empty: no cover, the face is frame 1
  // The digits' frame has a back button `Down_btn` of its own to the cover,
  // which stands in for the wrapper's while the digits show.
  bool ownBack = false;
  // The open look: frame 4, or this frame (a label). With `fade`, frame 4
  // fades these overlays to their alpha first; with `opening`, the lock plays
  // that stretch (input off unless it says not) and stops on the open look.
  FrameRef openLabel = kLockOpenFrame;
  std::vector<FadeOverlay> fade{};
  std::optional<LockOpening> opening{};
  std::string stepSound{};                      // played on each digit's step
  std::function<void(Inventory&)> onOpen{};     // the bar's bookkeeping as it opens
  // The wait between the answer and the opening, input off; 0 opens at once.
  int openingDelayMs = kLockOpeningDelayMs;
  // Once solved, the cover and the face skip to the open look. A lock whose
  // spot retires once solved may show its face again to a resumed game that
  // reopens the spot instead, where the answer changes nothing.
  bool skipsWhenSolved = true;
};

// A close-up with a row of digit clips stepped one frame per tap (they never
// wrap), or buttons pressed in an order, or a puzzle; it opens when every
// digit shows its answer (the order is pressed, the puzzle solved) and the
// prerequisites are set. Frame 1 the cover, 2 the digits (1 without a cover),
// 4 (or the open label) the open lock with its prize.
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
  int digitCount() const;
  // Frame 2, or frame 1 for a lock without a cover.
  static int faceFrame(const LockTable& table) { return table.cover.empty() ? kCoverFrame : kFaceFrame; }

  void mcss(Event& e);
  void NumberFun();
  void FunCall(Event& e);
  void NumberFunDone();
  void Down_btn_fun(Event& e);

 private:
  bool skipped();
  void goOpen();
  bool answered() const;
  void playOpening();
  void opened();
  void fadeOverlays();
  void fadeDone();

  LockTable table_;
  int openFrame_ = 0;  // the open look's frame
  int openingFrom_ = 0, openingLast_ = 0;  // the opening's, resolved; 0 without one
  Pickups prize_;
  PressOrder order_;
  InputBlock block_;
};

}  // namespace vel
