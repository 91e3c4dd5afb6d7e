#pragma once

#include <vector>

#include "props/spot_closeup.h"

namespace vel {

// Level 3's close-up stages, row by row: each stops on its frame, its action
// sets `flag`, and a later visit passes it to `skipTo`.

// A use of an item that stops on `next`.
CloseupStage use(int frame, bool& flag, const char* skipTo, const char* control, int item, int next);
// A use of an item that plays frames `from` to `last` with input off; the
// next stage's frame `next` stops it.
CloseupStage usePlay(int frame, bool& flag, const char* skipTo, const char* control, int item, int from, int last,
                     int next);
// The kerosene and the matchstick serve the burner rig and the stove: the
// first use keeps the item, unseen in the bar while its stretch plays.
CloseupStage twoUse(CloseupStage stage, bool& here, bool& there);
CloseupStage tap(int frame, bool& flag, const char* skipTo, const char* control, int next);
CloseupStage tapPlay(int frame, bool& flag, const char* skipTo, const char* control, int from, int last, int next);
// A frame that only stops: a done look.
CloseupStage rest(int frame);
// The frame offering what the close-up gives; taking the last of it retires the spot.
CloseupStage takes(int frame, int spot, std::vector<PickupRow> rows);
// The stage's played frame `onFrame` retires `spot` and closes the zoom,
// discarding the close-up inside its own frame script.
CloseupStage closesZoom(CloseupStage stage, int spot, int onFrame);

}  // namespace vel
