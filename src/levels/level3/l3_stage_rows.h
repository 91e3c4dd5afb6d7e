#pragma once

#include <vector>

#include "props/spot_closeup.h"

namespace vel {

// Level 3's close-up stages, row by row: each stops on its frame, its action
// sets `flag`, and a later visit passes it to the frame the action leads to
// (its next stage's frame; a closing use names its own).

// A use of an item that stops on `next`.
CloseupStage use(FrameRef frame, bool& flag, const char* control, int item, FrameRef next);
// A use of an item that plays from `from` with input off up to the next
// stage's frame `next`, which stops it.
CloseupStage usePlay(FrameRef frame, bool& flag, const char* control, int item, FrameRef from, FrameRef next);
// The kerosene and the matchstick serve the burner rig and the stove: the
// first use keeps the item, unseen in the bar while its stretch plays.
CloseupStage twoUse(CloseupStage stage, bool& here, bool& there);
CloseupStage tap(FrameRef frame, bool& flag, const char* control, FrameRef next);
CloseupStage tapPlay(FrameRef frame, bool& flag, const char* control, FrameRef from, FrameRef next);
// A frame that only stops: a done look.
CloseupStage rest(FrameRef frame);
// The frame offering what the close-up gives; taking the last of it retires the spot.
CloseupStage takes(FrameRef frame, int spot, std::vector<PickupRow> rows);
// A use of an item that plays from `from` with input off up to `closesOn`,
// whose script retires `spot` and closes the zoom, discarding the close-up
// inside its own frame script; a later visit passes to `skipTo`.
CloseupStage useCloses(FrameRef frame, bool& flag, FrameRef skipTo, const char* control, int item, FrameRef from,
                       FrameRef closesOn, int spot);

}  // namespace vel
