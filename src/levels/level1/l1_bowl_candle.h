#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"

namespace vel {

// A part of a progress view's frame, shown while `shownBy` is set (always,
// without it) and `hiddenBy` is not.
struct ProgressPart {
  std::string name;
  bool* shownBy = nullptr;
  bool* hiddenBy = nullptr;
};

// One frame of a progress view: it stops, and goes on to the next row's frame
// when `passedBy` is set; otherwise it shows its parts by their flags.
struct ProgressFrame {
  int frame = 1;
  bool* passedBy = nullptr;
  std::vector<ProgressPart> parts{};
};

// A state clip on a spot's small picture that walks through its frames at
// once to the furthest one its flags allow. It takes no input.
class ProgressView : public Clip {
 public:
  ProgressView(std::shared_ptr<const Timeline> timeline, std::vector<ProgressFrame> frames);
  const std::vector<ProgressFrame>& frames() const { return frames_; }

 private:
  void enter(std::size_t row);

  std::vector<ProgressFrame> frames_;
};

}  // namespace vel
