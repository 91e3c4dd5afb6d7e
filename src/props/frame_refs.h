#pragma once

#include "content/behaviour_registry.h"

namespace vel {

class Clip;

// The frame number a row's frame names on this clip's timeline; 0 for a
// label it lacks (the load check reports that).
int frameNumber(const Clip& clip, const FrameRef& frame);
void gotoAndStop(Clip& clip, const FrameRef& frame);
void gotoAndPlay(Clip& clip, const FrameRef& frame);
// "3" or "end", as a row of a prop's table is named.
std::string frameName(const FrameRef& frame);

}  // namespace vel
