/*
 * Resolves a frame reference against a clip, taking its number from the timeline or visiting the
 * variant to pick the matching jump.
 */
#include "props/frame_refs.h"

#include "display/clip.h"

namespace vel {

int frameNumber(const Clip& clip, const FrameRef& frame) { return frameNumber(clip.timeline(), frame); }

void gotoAndStop(Clip& clip, const FrameRef& frame) {
  std::visit([&clip](const auto& f) { clip.gotoAndStop(f); }, frame);
}

void gotoAndPlay(Clip& clip, const FrameRef& frame) {
  std::visit([&clip](const auto& f) { clip.gotoAndPlay(f); }, frame);
}

}  // namespace vel
