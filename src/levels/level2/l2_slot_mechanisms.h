#pragma once

#include <memory>
#include <vector>

#include "display/clip.h"
#include "props/input_block.h"
#include "props/pickups.h"

namespace vel {

// One slot of a mechanism: the item it takes, the flag that says it holds it
// and its slot clip.
struct MechanismSlot {
  int item = 0;
  bool* placed = nullptr;
  const char* clip = "";
};

struct MechanismTable {
  std::vector<MechanismSlot> slots;
  bool* allIn = nullptr;             // every slot holds its item
  std::vector<PickupRow> rewards{};  // offered on "full" once all are in
};

// A close-up whose one target `w1` takes any of several items, each into a
// slot of its own whose clip plays the placing; once every slot is filled the
// mechanism shows its rewards on "full". The all-in test also runs each time
// the close-up shows, so a game saved while the last slot still played gets
// its rewards on resume.
class L2SlotMechanism : public Clip {
 public:
  static constexpr const char* kSlotsLabel = "slots";  // the slots, filled one by one
  static constexpr const char* kFullLabel = "full";

  L2SlotMechanism(std::shared_ptr<const Timeline> timeline, MechanismTable table);
  const MechanismTable& table() const { return table_; }

  // The all-in test; each slot clip calls it at the end of its placing.
  void checkfun();
  void w1_fun11(Event& e);

 private:
  bool allPlaced() const;

  MechanismTable table_;
  Pickups rewards_;
};

// A slot clip of a mechanism: "empty", then placing from "fitting" with the
// level's input off until "fitted", placed on the next frame ("a3").
class L2MechanismSlot : public Clip {
 public:
  static constexpr const char* kEmptyLabel = "empty";
  static constexpr const char* kFittingLabel = "fitting";
  static constexpr const char* kFittedLabel = "fitted";
  static constexpr const char* kPlacedLabel = "a3";

  explicit L2MechanismSlot(std::shared_ptr<const Timeline> timeline);

 private:
  InputBlock block_;
};

// A scale slot: the scale laid in (once at least sets its hit flag, and while
// it lies there its lying flag) and taken back into the bar.
struct ScaleSlotTable {
  bool* hit = nullptr;
  bool* lying = nullptr;
  bool* taken = nullptr;  // set and cleared within the take-back
  const char* scale = "";
};

class L2ScaleSlot : public Clip {
 public:
  static constexpr int kScale = 26;
  static constexpr const char* kEmptyLabel = "empty";
  static constexpr const char* kLayingLabel = "laying";  // input off while the scale is laid in
  static constexpr const char* kLaidLabel = "laid";      // and on again here
  static constexpr const char* kLyingLabel = "a3";

  L2ScaleSlot(std::shared_ptr<const Timeline> timeline, ScaleSlotTable table);
  void w1_fun11(Event& e);

 private:
  ScaleSlotTable table_;
  Pickups takenBack_;
  InputBlock block_;
};

}  // namespace vel
