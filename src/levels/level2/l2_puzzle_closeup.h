#pragma once

#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"
#include "props/input_block.h"
#include "props/pickups.h"

namespace vel {

// How a puzzle's close-up is laid out: which frames hold the cover, the
// puzzle and the opening, and what the open look offers.
struct PuzzleCloseupTable {
  bool* solved = nullptr;  // once set, every visit opens on "a3"
  // Frame 1 a cover `cc` that leads to frame 2, the puzzle, whose own back
  // button `Down_btn` stands in for the wrapper's. Without a cover the puzzle
  // is on frame 1.
  bool covered = true;
  int openingFrom = 3;           // the frame the puzzle plays its close-up on from
  bool* setOnOpening = nullptr;  // set by that frame
  int blockFrom = 0;             // frames that play with the level's input off (0: none)
  int blockLast = 0;
  int fadeFrame = 0;  // stops there and fades `lock` out with input off, then "a3" (0: none)
  std::vector<PickupRow> prize{};
};

// The close-up of one of level 2's puzzles: the puzzle is a child clip that
// plays this close-up on once it is solved.
class L2PuzzleCloseup : public Clip {
 public:
  static constexpr const char* kOpenLabel = "a3";
  static constexpr double kFadeSeconds = 0.3;

  L2PuzzleCloseup(std::shared_ptr<const Timeline> timeline, PuzzleCloseupTable table);

  const PuzzleCloseupTable& table() const { return table_; }
  void mcss(Event& e);
  void Down_btn_fun(Event& e);

 private:
  void fadeLock();

  PuzzleCloseupTable table_;
  Pickups prize_;
  InputBlock block_;
};

class BehaviourRegistry;

// Binds a symbol to the close-up with that table, and declares the children
// the table makes it look up.
void bindL2PuzzleCloseup(BehaviourRegistry& registry, const std::string& symbol, PuzzleCloseupTable table);

}  // namespace vel
