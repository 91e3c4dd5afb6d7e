#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "display/clip.h"

namespace vel {

// A part of the shown frame: visible while `shownBy` is set (always, without
// it) and `hiddenBy` is not (never hidden, without it).
struct ShownPart {
  std::string name;
  bool* hiddenBy = nullptr;
  bool* shownBy = nullptr;
};

// Shown while `flag` is set (always, without one), with its parts.
struct FlagFrame {
  bool* flag = nullptr;
  FrameRef frame = 1;
  std::vector<ShownPart> parts{};
};

struct FlagViewTable {
  std::vector<FlagFrame> frames;  // the last row whose flag is set wins; none: frame 1
  std::string child{};            // a child sent to the frame in place of the view itself
};

// A state clip on a spot's small picture (or the spot itself) that shows, on
// its frame 1, the frame its progress flags choose. It takes no input, and it
// never plays: every frame of it (and of its child) stops.
class FlagView : public Clip {
 public:
  FlagView(std::shared_ptr<const Timeline> timeline, FlagViewTable table);
  const FlagViewTable& table() const { return table_; }

 private:
  void settle();
  void showParts(Clip& shown);

  FlagViewTable table_;
  const FlagFrame* chosen_ = nullptr;
};

}  // namespace vel
