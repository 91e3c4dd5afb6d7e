/*
 * Builds the stage rows that the level's close-up tables are made of, each helper setting only the
 * fields its kind of step needs. twoUse and closesZoom take a finished row and return it changed,
 * so they can wrap another helper inside a table. Flags are kept by address and must outlive the
 * rows.
 */
#include "levels/level3/l3_stage_rows.h"

#include <utility>

namespace vel {

CloseupStage use(int frame, bool& flag, const char* skipTo, const char* control, int item, int next) {
  return {.frame = frame, .flag = &flag, .control = control, .item = item, .next = next, .skipTo = skipTo};
}

CloseupStage usePlay(int frame, bool& flag, const char* skipTo, const char* control, int item, int from, int last,
                     int next) {
  return {.frame = frame,
          .flag = &flag,
          .control = control,
          .item = item,
          .stretch = PlayedStretch{.from = from, .last = last},
          .next = next,
          .skipTo = skipTo};
}

CloseupStage twoUse(CloseupStage stage, bool& here, bool& there) {
  stage.places = {&here, &there};
  return stage;
}

CloseupStage tap(int frame, bool& flag, const char* skipTo, const char* control, int next) {
  return {.frame = frame, .flag = &flag, .control = control, .next = next, .skipTo = skipTo};
}

CloseupStage tapPlay(int frame, bool& flag, const char* skipTo, const char* control, int from, int last, int next) {
  return {.frame = frame,
          .flag = &flag,
          .control = control,
          .stretch = PlayedStretch{.from = from, .last = last},
          .next = next,
          .skipTo = skipTo};
}

CloseupStage rest(int frame) { return {.frame = frame}; }

CloseupStage takes(int frame, int spot, std::vector<PickupRow> rows) {
  // Both fields are overwritten in each row, so callers give only the name, item and flags.
  for (PickupRow& row : rows) {
    row.marksCalled1 = true;
    row.retiresSpot = spot;
  }
  return {.frame = frame, .pickups = std::move(rows)};
}

// The closing frame has to be one the clip plays through: the saw cut plays 2 to 6 and closes on
// 7, before its next stop on 8.
CloseupStage closesZoom(CloseupStage stage, int spot, int onFrame) {
  stage.retiresSpot = spot;
  stage.closesOn = onFrame;
  return stage;
}

}  // namespace vel
