#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "content/behaviour_registry.h"
#include "display/event.h"
#include "props/bar_action.h"
#include "props/count_ref.h"

namespace vel {

class Clip;
class DisplayObject;
class LevelDocument;

// How a pick-up is taken.

// As one item. Transforming: the examined item's remover (e.g. "keyfun")
// runs before the take.
struct TakenOnce {
  BarAction remover{};
  // Stage-advancing: the holder (the pick-up's parent) then shows this frame.
  std::optional<FrameRef> advanceTo{};
  // Stage-advancing inside a holder of stages: the clip that holds the
  // pick-up's close-up then shows this frame (of its own), which discards the close-up.
  std::optional<FrameRef> advanceParentTo{};
  // An item taken back from where it was laid: these flags (its taken flag
  // among them) are cleared once it is in the bar, so it can be laid again.
  std::vector<bool*> clearedAfter{};
};

// As one of the copies held behind one icon, with the icon's count text.
struct TakenCounted {
  CountRef count;
  BarAction showCount{};
  // Counted copies that, once all are taken, make a remover take another item away.
  std::vector<bool*> group{};
  BarAction groupRemover{};
};

// A product of an item panel that stays where it stands: after the take the
// examined item (this number) leaves the bar and the panel is put away.
struct PanelProduct {
  int examined = 0;
};

using PickupKind = std::variant<TakenOnce, TakenCounted, PanelProduct>;

// One item lying in a hub, a close-up stage or a holder clip: the child named
// after its flag stem, taken with one press.
struct PickupRow {
  std::string name;       // the child, e.g. "spoon"
  int item = 0;           // its number in the bar
  bool* taken = nullptr;  // "<stem>_taken"
  PickupKind kind{};
  // The level's `called1` clip is moved onto the pick-up before the take.
  bool marksCalled1 = false;
  // The spot of the hub holding it that the take retires, once every row of
  // the holder naming that spot is taken; 0 for none.
  int retiresSpot = 0;
};

// What makes no sense in a row (a pick-up without its taken flag), or empty;
// the binding reports it as a content error.
std::string pickupRowProblem(const PickupRow& row);

// The pick-ups of one clip: hidden once taken, otherwise pressed to take.
class Pickups {
 public:
  Pickups(Clip& holder, std::vector<PickupRow> rows) : holder_(holder), rows_(std::move(rows)) {}

  // Sets up every row whose child exists on the frame shown.
  void setUp();
  // Sets up only these of the rows; the others' children shown on the frame
  // take no press.
  void setUp(const std::vector<PickupRow>& live);
  const std::vector<PickupRow>& rows() const { return rows_; }

 private:
  void setUpRow(const PickupRow& row, bool live);
  void press(Event& e);
  void take(DisplayObject& pickup, const PickupRow& row);
  void takeCounted(LevelDocument& level, DisplayObject& pickup, const PickupRow& row, const TakenCounted& counted);
  void retireSpot(const PickupRow& taken);

  Clip& holder_;
  std::vector<PickupRow> rows_;
};

}  // namespace vel
