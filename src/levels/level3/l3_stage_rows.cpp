/*
 * Builds single rows for close-up stage tables, returned by value so that a caller can still
 * adjust one before binding it. Rows with an action go through one shared builder, while resting
 * and pick-up rows carry no flag.
 */
#include "levels/level3/l3_stage_rows.h"

#include <utility>

namespace vel {
namespace {

// Stores the address of `flag`, which must outlive the stage.
CloseupStage stage(FrameRef frame, bool& flag, FrameRef skipTo, StageNeed need, StageMove move) {
  return {.frame = std::move(frame),
          .flag = &flag,
          .need = std::move(need),
          .move = std::move(move),
          .skipTo = std::move(skipTo)};
}

}  // namespace

CloseupStage use(FrameRef frame, bool& flag, const char* control, int item, FrameRef next) {
  return stage(std::move(frame), flag, next, ItemUse{.control = control, .item = item}, StopOn{next});
}

CloseupStage usePlay(FrameRef frame, bool& flag, const char* control, int item, FrameRef from, FrameRef next) {
  // `next` serves as both skip target and stretch end, so it is copied, not moved.
  return stage(std::move(frame), flag, next, ItemUse{.control = control, .item = item},
               Stretch{.from = std::move(from), .next = next});
}

CloseupStage twoUse(CloseupStage stage, bool& here, bool& there) {
  // Needs a stage built by `use` or `usePlay`; on a tap stage std::get throws.
  std::get<ItemUse>(stage.need).places = {&here, &there};
  return stage;
}

CloseupStage tap(FrameRef frame, bool& flag, const char* control, FrameRef next) {
  return stage(std::move(frame), flag, next, Tap{.control = control}, StopOn{next});
}

CloseupStage tapPlay(FrameRef frame, bool& flag, const char* control, FrameRef from, FrameRef next) {
  return stage(std::move(frame), flag, next, Tap{.control = control}, Stretch{.from = std::move(from), .next = next});
}

CloseupStage rest(FrameRef frame) { return {.frame = std::move(frame)}; }

CloseupStage takes(FrameRef frame, int spot, std::vector<PickupRow> rows) {
  for (PickupRow& row : rows) {
    // Overwrites what the caller put in these two fields.
    row.marksCalled1 = true;
    row.retiresSpot = spot;
  }
  return {.frame = std::move(frame), .pickups = std::move(rows)};
}

CloseupStage useCloses(FrameRef frame, bool& flag, FrameRef skipTo, const char* control, int item, FrameRef from,
                       FrameRef closesOn, int spot) {
  // `skipTo` stays apart from `closesOn`, whose script closes the zoom: the saw closes on "cut",
  // but a later visit rests on "end".
  return stage(std::move(frame), flag, std::move(skipTo), ItemUse{.control = control, .item = item},
               ClosesZoom{.from = std::move(from), .closesOn = std::move(closesOn), .retiresSpot = spot});
}

}  // namespace vel
