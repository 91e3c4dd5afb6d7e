// Level 2's four boxes: the cabinet that the key opens, and the slot in which
// each box must have lain once, one at a time, for the scissors lock.
#include "levels/level2/l2_box_slot.h"

#include <array>
#include <string>

#include "engine/level_document.h"
#include "levels/level2/my_var2.h"
#include "levels/level2/l2_reward_pickups.h"
#include "levels/level2/level2_behaviours.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/numbered.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar2;

// The flags of box N at index N - 1.
struct BoxFlags {
  bool* inCabinetTaken;  // box<N>_taken: taken from the cabinet
  bool* lying;           // box<N>_hit: lies in the slot now
  bool* placedShown;     // the static box<N>: its placing has played
  bool* done;            // done<N>: has lain in the slot once
  bool* takenBack;       // boxs<N>_taken: set and cleared within the take-back
};

const std::array<BoxFlags, kL2Boxes>& boxes() {
  static const std::array<BoxFlags, kL2Boxes> flags = {{
      {&V::box1_taken, &V::box1_hit, &V::box1, &V::done1, &V::boxs1_taken},
      {&V::box2_taken, &V::box2_hit, &V::box2, &V::done2, &V::boxs2_taken},
      {&V::box3_taken, &V::box3_hit, &V::box3, &V::done3, &V::boxs3_taken},
      {&V::box4_taken, &V::box4_hit, &V::box4, &V::done4, &V::boxs4_taken},
  }};
  return flags;
}

// The box lying in the slot, 0 for none.
int lyingBox() {
  for (int n = 1; n <= kL2Boxes; ++n) {
    if (*boxes()[n - 1].lying) return n;
  }
  return 0;
}

// The box is taken back with a press, which empties the slot.
PickupRow takeBack(int box) {
  const BoxFlags& b = boxes()[box - 1];
  return {.name = numbered("boxs", box),
          .item = l2BoxItem(box),
          .taken = b.takenBack,
          .kind = TakenOnce{.advanceParentTo = L2BoxSlotCloseup::kEmptyLabel,
                            .clearedAfter = {b.takenBack, b.lying, b.placedShown}}};
}

CloseupStages cabinet() {
  std::vector<PickupRow> inside;
  for (int n = 1; n <= kL2Boxes; ++n) {
    inside.push_back(l2Plain("", l2BoxItem(n), boxes()[n - 1].inCabinetTaken));
    inside.back().name = numbered("box", n);
  }
  return {
      {.frame = L2BoxCabinetCloseup::kLockedLabel,
       .flag = &V::key1_hit,
       .need = ItemUse{.control = "w1", .item = 23},
       .move = FadeStep{.layer = "lock", .next = L2BoxCabinetCloseup::kBoxesLabel}},
      {.frame = L2BoxCabinetCloseup::kBoxesLabel,
       .flag = &V::box_taken,
       .move = StopOn{L2BoxCabinetCloseup::kToolLabel},
       .pickups = std::move(inside)},
      {.frame = L2BoxCabinetCloseup::kToolLabel, .pickups = {l2Plain("tool4", 24, &V::tool4_taken)}},
  };
}

}  // namespace

L2BoxCabinetCloseup::L2BoxCabinetCloseup(std::shared_ptr<const Timeline> timeline)
    : SpotCloseup(std::move(timeline), cabinet()) {
  // A box's press takes it first, then reaches the cabinet.
  addEventListener(EventType::Press, this, &L2BoxCabinetCloseup::checkfun);
}

void L2BoxCabinetCloseup::checkfun() {
  if (currentFrameLabel() != kBoxesLabel) return;
  for (const BoxFlags& b : boxes()) {
    if (!*b.inCabinetTaken) return;
  }
  V::box_taken = true;
  gotoAndStop(kToolLabel);
}

std::string L2BoxSlotCloseup::boxLabel(int box) { return numbered("box", box); }

L2BoxSlotCloseup::L2BoxSlotCloseup(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(kEmptyLabel, [this] {
    stop();
    if (int n = lyingBox()) {
      gotoAndStop(boxLabel(n));
      return;
    }
    wireButton(child("w1"), this, &L2BoxSlotCloseup::w1_fun11);
  });
  for (int n = 1; n <= kL2Boxes; ++n) addFrameScript(boxLabel(n), [this] { stop(); });
}

void L2BoxSlotCloseup::w1_fun11(Event&) {
  LevelDocument* level = levelOf(*this);
  if (!level || currentFrameLabel() != kEmptyLabel || lyingBox()) return;  // one box at a time
  for (int n = 1; n <= kL2Boxes; ++n) {
    if (!itemSelected(*this, l2BoxItem(n))) continue;
    *boxes()[n - 1].lying = true;
    *boxes()[n - 1].done = true;
    level->coomonremo();
    gotoAndStop(boxLabel(n));
    return;
  }
}

L2BoxPlacement::L2BoxPlacement(std::shared_ptr<const Timeline> timeline, int box)
    : Clip(std::move(timeline)), box_(box), takenBack_(*this, {takeBack(box)}) {
  addFrameScript(kWaitingLabel, [this] {
    stop();
    const BoxFlags& b = boxes()[box_ - 1];
    if (*b.placedShown) {
      gotoAndStop(kPlacedLabel);
    } else if (*b.lying) {
      *b.placedShown = true;
      gotoAndPlay(kSlidingLabel);
    }
  });
  addFrameScript(kSlidingLabel, [this] { block_.begin(*this); });
  addFrameScript(kSlidLabel, [this] { block_.end(); });
  addFrameScript(kPlacedLabel, [this] {
    stop();
    takenBack_.setUp();
  });
}

void registerL2BoxSlot(BehaviourRegistry& registry) {
  std::vector<std::string> inside;
  for (int n = 1; n <= kL2Boxes; ++n) inside.push_back(numbered("box", n));
  registry.bind<L2BoxCabinetCloseup>("L2BoxCabinetCloseup")
      .childrenOn(L2BoxCabinetCloseup::kLockedLabel, {"w1", "lock"})
      .childrenOn(L2BoxCabinetCloseup::kBoxesLabel, inside)
      .childrenOn(L2BoxCabinetCloseup::kToolLabel, {"tool4"});
  auto slot = registry.bind<L2BoxSlotCloseup>("L2BoxSlotCloseup").childrenOn(L2BoxSlotCloseup::kEmptyLabel, {"w1"});
  for (int n = 1; n <= kL2Boxes; ++n) {
    slot.childrenOn(L2BoxSlotCloseup::boxLabel(n), {numbered("placement", n)});
    registry
        .bind(numbered("L2BoxPlacement", n),
              [n](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
                return std::make_shared<L2BoxPlacement>(std::move(timeline), n);
              })
        .childrenOn(L2BoxPlacement::kPlacedLabel, {numbered("boxs", n)})
        .labels({L2BoxPlacement::kWaitingLabel, L2BoxPlacement::kSlidingLabel, L2BoxPlacement::kSlidLabel,
                 L2BoxPlacement::kPlacedLabel});
  }
  // The small look: its face shows the box lying in the slot, or the empty slot.
  FlagViewTable view{.frames = {}, .child = "mm"};
  for (int n = 1; n <= kL2Boxes; ++n) {
    // Row by row: a braced temporary of the variant frame trips a false
    // maybe-uninitialized warning in GCC 12.
    FlagFrame row;
    row.flag = boxes()[n - 1].lying;
    row.frame = L2BoxSlotCloseup::boxLabel(n);
    view.frames.push_back(std::move(row));
  }
  bindFlagView(registry, "L2BoxSlotView", std::move(view));
}

}  // namespace vel
