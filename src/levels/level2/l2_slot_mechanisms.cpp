// Level 2's slot mechanisms: the wheel works and the tool rack, which fill a
// slot per item and then give their rewards, and the scale and plate slots
// that stand together in hub 2.
#include "levels/level2/l2_slot_mechanisms.h"

#include <string>

#include "engine/level_document.h"
#include "levels/level2/my_var2.h"
#include "levels/level2/l2_reward_pickups.h"
#include "levels/level2/level2_behaviours.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar2;

// Both the close-up and its small view read this table, so a slot's item, flag and clip name are
// changed in one place. Items 14, 16, 17 and 18 go to d1 to d4. The table is static, so the
// returned reference stays valid.
const std::vector<MechanismSlot>& wheelSlots() {
  static const std::vector<MechanismSlot> slots = {
      {14, &V::wheel1_hit, "d1"}, {16, &V::wheel2_hit, "d2"}, {17, &V::wheel3_hit, "d3"}, {18, &V::wheel4_hit, "d4"}};
  return slots;
}

// The item numbers have gaps (22, then 24, then 29), so a slot's item can't be worked out from its
// position and each pair is spelled out.
const std::vector<MechanismSlot>& toolSlots() {
  static const std::vector<MechanismSlot> slots = {
      {20, &V::tool1_hit, "t1"}, {21, &V::tool2_hit, "t2"}, {22, &V::tool3_hit, "t3"}, {24, &V::tool4_hit, "t4"},
      {29, &V::tool5_hit, "t5"}, {34, &V::tool6_hit, "t6"}, {35, &V::tool7_hit, "t7"}, {36, &V::tool8_hit, "t8"}};
  return slots;
}

// Built anew on each call: one list goes to the close-up as its rewards, another feeds takenHidden
// for the small view, so both name the same clips and flags.
std::vector<PickupRow> tokens() {
  return {l2Token("round4", &V::round4_taken), l2Token("round5", &V::round5_taken),
          l2Token("round6", &V::round6_taken), l2Token("round7", &V::round7_taken)};
}

// Each mark points at the very flag that w1_fun11 sets when the item goes in, so the small view
// needs no state of its own.
std::vector<ShownPart> placedMarks(const std::vector<MechanismSlot>& slots) {
  std::vector<ShownPart> marks;
  for (const MechanismSlot& s : slots) marks.push_back({.name = s.clip, .shownBy = s.placed});
  return marks;
}

// The reverse of placedMarks: a part is there from the start and goes once its taken flag is set.
std::vector<ShownPart> takenHidden(const std::vector<PickupRow>& rewards) {
  std::vector<ShownPart> parts;
  for (const PickupRow& r : rewards) parts.push_back({.name = r.name, .hiddenBy = r.taken});
  return parts;
}

std::vector<std::string> slotNames(const std::vector<MechanismSlot>& slots) {
  std::vector<std::string> names;
  for (const MechanismSlot& s : slots) names.push_back(s.clip);
  return names;
}

void bindMechanism(BehaviourRegistry& registry, const char* symbol, MechanismTable table) {
  // Both name lists are copied out before the table is moved into the factory below; read
  // afterwards, its vectors would no longer hold the rows.
  std::vector<std::string> slots = slotNames(table.slots);
  // The press target shares the frame with the slots, so it joins their list although no slot row
  // names it.
  slots.push_back("w1");
  std::vector<std::string> rewards;
  for (const PickupRow& r : table.rewards) rewards.push_back(r.name);
  registry
      .bind(symbol,
            [table = std::move(table)](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
              // The factory keeps its table and hands each new clip a copy, so it can build the
              // close-up more than once.
              return std::make_shared<L2SlotMechanism>(std::move(timeline), table);
            })
      .childrenOn(L2SlotMechanism::kSlotsLabel, slots)
      .childrenOn(L2SlotMechanism::kFullLabel, rewards);
}

void bindSlotClip(BehaviourRegistry& registry, const char* symbol) {
  registry.bind<L2MechanismSlot>(symbol).labels(
      {L2MechanismSlot::kEmptyLabel, L2MechanismSlot::kFittingLabel, L2MechanismSlot::kFittedLabel,
       L2MechanismSlot::kPlacedLabel});
}

void bindScaleSlot(BehaviourRegistry& registry, int n, ScaleSlotTable table) {
  registry
      .bind("L2ScaleSlot" + std::to_string(n),
            [table](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
              return std::make_shared<L2ScaleSlot>(std::move(timeline), table);
            })
      .childrenOn(L2ScaleSlot::kEmptyLabel, {"w1"})
      .childrenOn(L2ScaleSlot::kLyingLabel, {"w1", table.scale})
      .labels({L2ScaleSlot::kLayingLabel, L2ScaleSlot::kLaidLabel});
}

}  // namespace

// The rewards are built from the member table_, since the parameter has been moved from by then.
// This relies on table_ being declared before rewards_ in the class.
L2SlotMechanism::L2SlotMechanism(std::shared_ptr<const Timeline> timeline, MechanismTable table)
    : Clip(std::move(timeline)), table_(std::move(table)), rewards_(*this, table_.rewards) {
  addFrameScript(kSlotsLabel, [this] {
    stop();
    checkfun();
    // checkfun may just have sent the clip to "full"; the slots and w1 belong to this frame, so
    // nothing more is set up then.
    if (currentFrameLabel() != kSlotsLabel) return;
    for (const MechanismSlot& s : table_.slots) {
      // A slot filled earlier goes straight to its placed look, without playing the fitting or
      // blocking input again.
      if (Clip* slot = *s.placed ? child<Clip>(s.clip) : nullptr) slot->gotoAndStop(L2MechanismSlot::kPlacedLabel);
    }
    wireButton(child("w1"), this, &L2SlotMechanism::w1_fun11);
  });
  addFrameScript(kFullLabel, [this] {
    stop();
    rewards_.setUp();
  });
}

// One empty slot is enough to fail: with wheels 1, 2 and 4 in, the loop returns false at d3. A
// table with no slots would count as full.
bool L2SlotMechanism::allPlaced() const {
  for (const MechanismSlot& s : table_.slots) {
    if (!*s.placed) return false;
  }
  return true;
}

// Does nothing until the last flag is set, so callers need not know how many slots are left. The
// allIn flag is set before the jump, and the small view uses the same flag for its "full" look.
void L2SlotMechanism::checkfun() {
  if (!allPlaced()) return;
  *table_.allIn = true;
  gotoAndStop(kFullLabel);
}

void L2SlotMechanism::w1_fun11(Event&) {
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  // One press fills at most one slot. With item 17 selected, the wheel table passes over d1 and
  // d2, sets the flag of d3 and returns; with no fitting item selected, nothing changes.
  for (const MechanismSlot& s : table_.slots) {
    if (*s.placed || !itemSelected(*this, s.item)) continue;
    *s.placed = true;
    level->coomonremo();
    // The flag is already set here, but the step to "full" waits for the slot clip, which calls
    // checkfun at "fitted". Testing at once would cut the last placing short.
    if (Clip* slot = child<Clip>(s.clip)) slot->gotoAndPlay(L2MechanismSlot::kFittingLabel);
    return;
  }
}

L2MechanismSlot::L2MechanismSlot(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(kEmptyLabel, [this] { stop(); });
  // No stop here: the clip must play on to "fitted", where the input block ends.
  addFrameScript(kFittingLabel, [this] { block_.begin(*this); });
  addFrameScript(kFittedLabel, [this] {
    // Input comes back before checkfun runs, because that call may move the parent off the frame
    // this clip stands on.
    block_.end();
    if (auto* mechanism = dynamic_cast<L2SlotMechanism*>(parent())) mechanism->checkfun();
  });
  addFrameScript(kPlacedLabel, [this] { stop(); });
}

// The take-back is a pickup of one row. Its clear list names the lying and taken flags but not the
// hit flag, so taking the scale back doesn't undo the record that it was laid.
L2ScaleSlot::L2ScaleSlot(std::shared_ptr<const Timeline> timeline, ScaleSlotTable table)
    : Clip(std::move(timeline)),
      table_(table),
      takenBack_(*this, {{.name = table_.scale,
                          .item = kScale,
                          .taken = table_.taken,
                          .kind = TakenOnce{.clearedAfter = {table_.lying, table_.taken}}}}) {
  addFrameScript(kEmptyLabel, [this] {
    stop();
    // A scale left here on an earlier visit shows as lying at once, and w1 isn't wired from this
    // frame.
    if (*table_.lying) {
      gotoAndStop(kLyingLabel);
      return;
    }
    wireButton(child("w1"), this, &L2ScaleSlot::w1_fun11);
  });
  addFrameScript(kLaidLabel, [this] { block_.end(); });
  // The scale is taken back into the bar with a press, until the scale lock
  // has opened: the lock took the scale for good, so one left lying here stays.
  addFrameScript(kLyingLabel, [this] {
    stop();
    if (V::movedone)
      takenBack_.setUp({});
    else
      takenBack_.setUp();
  });
}

// The target stays live on every frame, so a scale used again in the same
// visit plays the laying once more.
void L2ScaleSlot::w1_fun11(Event&) {
  LevelDocument* level = levelOf(*this);
  // Without item 26 selected the press ends here, before a flag, the bar or the input block is
  // touched.
  if (!level || !itemSelected(*this, kScale)) return;
  *table_.hit = true;
  *table_.lying = true;
  level->coomonremo();
  // The block begun here is ended by the script on "laid", so the laying must play through to that
  // frame.
  block_.begin(*this);
  gotoAndPlay(kLayingLabel);
}

void registerL2SlotMechanisms(BehaviourRegistry& registry) {
  bindMechanism(registry, "L2WheelMechanismCloseup", {wheelSlots(), &V::wheel_hit, tokens()});
  bindMechanism(registry, "L2ToolRackCloseup",
                {toolSlots(), &V::tool_hit, {l2Plain("finalkey", 37, &V::finalkey_taken)}});
  bindSlotClip(registry, "L2WheelSlot");
  bindSlotClip(registry, "L2ToolSlot");

  // The small looks: each slot's placed mark while its item is in, then the
  // done look without the rewards taken.
  bindFlagView(registry, "L2WheelMechanismView",
               {.frames = {{.parts = placedMarks(wheelSlots())},
                           {.flag = &V::wheel_hit, .frame = "full", .parts = takenHidden(tokens())}},
                .child = "mm"});
  bindFlagView(registry, "L2ToolRackView",
               {.frames = {{.parts = placedMarks(toolSlots())},
                           {.flag = &V::tool_hit, .frame = "full", .parts = {{"finalkey", &V::finalkey_taken}}}},
                .child = "mm"});

  // The flag names are close, so mind the order: scale1_hit records that a scale was laid,
  // scales1_hit that one lies there now, and scale1_taken serves the take-back.
  bindScaleSlot(registry, 1, {&V::scale1_hit, &V::scales1_hit, &V::scale1_taken, "scale1"});
  bindScaleSlot(registry, 2, {&V::scale2_hit, &V::scales2_hit, &V::scale2_taken, "scale2"});
  bindScaleSlot(registry, 3, {&V::scale3_hit, &V::scales3_hit, &V::scale3_taken, "scale3"});
  bindSpotCloseup(registry, "L2PlateSlot",
                  {{.frame = "empty",
                    .flag = &V::plate_hit,
                    .need = ItemUse{.control = "w1", .item = 2},
                    .move = Stretch{.from = "sliding", .next = "a3"}},
                   {.frame = "a3"}});
}

}  // namespace vel
