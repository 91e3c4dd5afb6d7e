#pragma once

#include "content/frame_ref.h"

namespace vel {

class Clip;

// The frame number a row's frame names on this clip's timeline; 0 for a
// label it lacks (the load check reports that).
int frameNumber(const Clip& clip, const FrameRef& frame);
void gotoAndStop(Clip& clip, const FrameRef& frame);
void gotoAndPlay(Clip& clip, const FrameRef& frame);

}  // namespace vel
