#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "content/behaviour_registry.h"
#include "display/clip.h"
#include "props/bar_action.h"
#include "props/input_block.h"
#include "props/pickups.h"

namespace vel {

// What the tap on a stage's control needs. A stage with none (std::monostate)
// has no control: a look, or a stage passed by a pick-up or another stage.

// A plain tap on `control`. It takes no taps until `armedBy` is set; without
// it, at once.
struct Tap {
  std::string control;
  bool* armedBy = nullptr;
};

// The item `item` used at `control`.
struct ItemUse {
  std::string control;
  int item = 0;
  std::vector<bool*> places{};  // an item used at several places: every place's flag
  // On the first of several uses the icon fades out in the bar until the step
  // ends; without dimming it is only deselected.
  bool dimsIcon = true;
  // The item stays in the bar after its use (deselected, hidden until the
  // step ends), as it is wanted again elsewhere.
  bool keepsItem = false;
  bool* armedBy = nullptr;  // as a tap's
};

// A counted item `item` (held as several copies behind one icon) put down
// twice at `control`, filling the places `copies` one after the other. Once
// both are filled the stage waits `nextDelayMs` (0: none), then moves on as
// any stage does (its stretch, when it has one).
struct CountedUse {
  std::string control;
  int item = 0;
  CountRef count;
  std::array<std::reference_wrapper<bool>, 2> places;
  std::array<const char*, 2> copies{"d1", "d2"};
  BarAction eachUse{};  // after every use, e.g. the icon's count text
  BarAction atZero{};   // in place of `eachUse` once the count is 0, e.g. a remover
  int nextDelayMs = 300;
  std::string sound = "numtext";  // played on every tap; empty for none
  // A filled copy shows its last frame; without it, it is shown and an empty
  // one hidden.
  bool copiesByFrame = false;
};

using StageNeed = std::variant<std::monostate, Tap, ItemUse, CountedUse>;

// How a stage's action gets the close-up to the next stage; a stage with none
// (std::monostate) stays on its frame.

// Straight to the next stage's frame.
struct StopOn {
  FrameRef next;
};

// A 0.3 s fade: `layer` (the changed look) fades in from clear to `to`, or
// out from its drawn alpha when `to` is 0; the others go to their alpha with
// it; the close-up then shows `next` when `layer` has reached `to`.
struct FadeStep {
  std::string layer = "lock";
  std::vector<std::pair<std::string, double>> others{};
  double to = 1.0;
  FrameRef next = 2;
};

// Input while a stretch plays: off until the stretch's last frame, off until
// an earlier frame (the rest plays with input on), or left on throughout. The
// frame named turns input on again in its script.
struct InputOffToEnd {};
struct InputOffUntil {
  FrameRef frame;
};
struct InputStaysOn {};
using StretchInput = std::variant<InputOffToEnd, InputOffUntil, InputStaysOn>;

// Frames played from `from` up to the one before the next stage's frame
// `next`, which stops the play.
struct Stretch {
  FrameRef from;
  FrameRef next;
  StretchInput input{};
};

// Frames played from `from` with input off up to `closesOn`, whose script
// turns input on, retires the hub's spot `retiresSpot` (0: none) and closes
// the zoom, discarding the close-up inside that script.
struct ClosesZoom {
  FrameRef from;
  FrameRef closesOn;
  int retiresSpot = 0;
};

using StageMove = std::variant<std::monostate, StopOn, FadeStep, Stretch, ClosesZoom>;

// One stage of a close-up: the frame it stops on, the flag its action sets
// (it is passed when that flag is set; the last stage has none), what the tap
// on its control needs, how the close-up gets to the next stage, and what the
// action does besides.
struct CloseupStage {
  FrameRef frame = 1;
  bool* flag = nullptr;
  StageNeed need{};
  StageMove move{};
  std::vector<PickupRow> pickups{};
  // Passed on this flag rather than `flag` (which the tap still sets), e.g. a
  // stage that another stage or spot finishes.
  bool* passedBy = nullptr;
  // Entered when passed, it shows this frame rather than the next stage's.
  std::optional<FrameRef> skipTo{};
  // Only this stage's pick-ups are live on its frame; without it every row of
  // the close-up whose art the frame shows is.
  bool ownPickupsOnly = false;
  // The spot of the hub holding the close-up that the tap retires.
  int retiresSpot = 0;
  // The spot of the hub that this stage's action makes reachable.
  int opensSpot = 0;
};

// A tap on `control`, or the use of `item` there when it is not 0; either
// takes no taps until `armedBy` (when given) is set.
StageNeed tapOrUse(std::string control, int item, bool* armedBy = nullptr);
// The control a stage's need is tapped on; empty for a stage without one.
const std::string& controlOf(const CloseupStage& stage);
// The frame the stage's move ends on, if it names one.
std::optional<FrameRef> nextOf(const CloseupStage& stage);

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
  // The frame whose script turns input back on in the stage's stretch.
  std::optional<int> inputOnFrame(const CloseupStage& stage) const;
  static bool passed(const CloseupStage& stage);
  void enterStage(const CloseupStage& stage);
  bool useItem(const CloseupStage& stage, const ItemUse& use);
  void useCounted(const CloseupStage& stage, const CountedUse& use);
  void showCopy(const CountedUse& use, int place);
  void moveOn(const CloseupStage& stage);
  void fadeFun1(const FadeStep& fade);
  void fadeFun2(const FrameRef& next);
  void endStretch();
  void closeZoom(const ClosesZoom& close);
  void restoreIcon();

  CloseupStages stages_;
  std::vector<int> frames_;  // each stage's frame, resolved on the timeline
  Pickups pickups_;
  InputBlock block_;
  int dimmedIcon_ = 0;  // an item of several places, faded out in the bar until the step ends
};

}  // namespace vel
