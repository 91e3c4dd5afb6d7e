#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/clip.h"
#include "props/input_block.h"
#include "props/pickups.h"

namespace vel {

class Inventory;

// A 0.3 s fade: `layer` (the changed look) fades in from clear to `to`, or
// out from its drawn alpha when `to` is 0; the others go to their alpha with
// it; the stage moves on when `layer` has reached `to`.
struct FadeStep {
  std::string layer = "lock";
  std::vector<std::pair<std::string, double>> others{};
  double to = 1.0;
};

// Frames played from `from`; the script of `last` turns input on again and
// the frame after it is the next stage. A few stretches keep input on.
struct PlayedStretch {
  int from = 0;
  int last = 0;
  bool blocksInput = true;
};

// A counted item (held as several copies behind one icon) put down twice at
// the stage's control, filling the places `copies` one after the other. Once
// both are filled the stage waits `nextDelayMs` (0: none), then moves on as
// any stage does (its stretch, when it has one).
struct CountedUse {
  CountRef count{};
  std::array<bool*, 2> places{};
  std::array<const char*, 2> copies{"d1", "d2"};
  // The count text on the icon. Without a remover it runs at count 0 too and
  // takes the icon away itself.
  void (Inventory::*refresh)() = nullptr;
  std::string remover{};  // takes the icon away at count 0
  int nextDelayMs = 300;
  std::string sound = "numtext";  // played on every tap; empty for none
  // A filled copy shows its last frame; without it, it is shown and an empty
  // one hidden.
  bool copiesByFrame = false;
};

// One stage of a close-up: the frame it stops on, the flag its action sets
// (it is passed when that flag is set; the last stage has none), what the tap
// on its control needs and how the close-up gets to the next stage.
struct CloseupStage {
  int frame = 1;
  bool* flag = nullptr;
  std::string control{};
  int item = 0;                 // the item to be used; 0 for a plain tap
  std::vector<bool*> places{};  // an item used at several places: every place's flag
  std::optional<CountedUse> counted{};
  std::optional<FadeStep> fade{};
  std::optional<PlayedStretch> stretch{};
  int next = 0;  // the next stage's frame
  std::vector<PickupRow> pickups{};
  // Passed on this flag rather than `flag` (which the tap still sets), e.g. a
  // stage that another stage or spot finishes.
  bool* passedBy = nullptr;
  // Entered when passed, it shows this label rather than `next`.
  std::string skipTo{};
  // The control takes no taps until this is set; without it, at once.
  bool* armedBy = nullptr;
  // On the first of several uses the icon fades out in the bar until the step
  // ends; without dimming it is only deselected.
  bool dimsIcon = true;
  // The item stays in the bar after its use (deselected, hidden until the
  // step ends), as it is wanted again elsewhere.
  bool keepsItem = false;
  // Only this stage's pick-ups are live on its frame; without it every row of
  // the close-up whose art the frame shows is.
  bool ownPickupsOnly = false;
  // The spot of the hub holding the close-up that this stage's action retires.
  int retiresSpot = 0;
  // A frame played after this stage's action (the end of its stretch or
  // later) whose script closes the zoom, discarding the close-up inside that
  // script; the spot is then retired there rather than on the tap.
  int closesOn = 0;
  // The spot of the hub that this stage's action makes reachable.
  int opensSpot = 0;
};

using CloseupStages = std::vector<CloseupStage>;

// The close-up of a spot (or of an item in the panel), in stages gated by
// progress flags: each visit falls through the finished stages to the first
// one whose flag is clear.
class SpotCloseup : public Clip {
 public:
  static constexpr double kFadeSeconds = 0.3;

  SpotCloseup(std::shared_ptr<const Timeline> timeline, CloseupStages stages);

  const CloseupStages& stages() const { return stages_; }
  // The tap handler of every stage's control.
  void tapFun(Event& e);

 private:
  const CloseupStage* stageOn(int frame) const;
  static bool passed(const CloseupStage& stage);
  void enterStage(const CloseupStage& stage);
  bool useItem(const CloseupStage& stage);
  void useCounted(const CloseupStage& stage);
  void showCopy(const CountedUse& use, int place);
  void moveOn(const CloseupStage& stage);
  void fadeFun1(const CloseupStage& stage);
  void fadeFun2(int next);
  void endStretch();
  void closeZoom(const CloseupStage& stage);
  void restoreIcon();

  CloseupStages stages_;
  Pickups pickups_;
  InputBlock block_;
  int dimmedIcon_ = 0;  // an item of several places, faded out in the bar until the step ends
};

}  // namespace vel
