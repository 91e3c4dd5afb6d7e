#include "props/frame_refs.h"

#include "display/clip.h"

namespace vel {

int frameNumber(const Clip& clip, const FrameRef& frame) {
  if (const int* number = std::get_if<int>(&frame)) return *number;
  for (const auto& [label, number] : clip.labels()) {
    if (label == std::get<std::string>(frame)) return number;
  }
  return 0;
}

void gotoAndStop(Clip& clip, const FrameRef& frame) {
  std::visit([&clip](const auto& f) { clip.gotoAndStop(f); }, frame);
}

void gotoAndPlay(Clip& clip, const FrameRef& frame) {
  std::visit([&clip](const auto& f) { clip.gotoAndPlay(f); }, frame);
}

std::string frameName(const FrameRef& frame) {
  return std::holds_alternative<int>(frame) ? std::to_string(std::get<int>(frame)) : std::get<std::string>(frame);
}

}  // namespace vel
