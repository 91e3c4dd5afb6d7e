#include <string>

#include "levels/level2/l2_calculator_panel.h"
#include "levels/level2/l2_cross_swap.h"
#include "levels/level2/l2_dial_puzzle.h"
#include "levels/level2/l2_line_push.h"
#include "levels/level2/l2_token_grid.h"
#include "levels/level2/level2_clues.h"

namespace vel {
namespace {

template <typename Numbers>
std::string words(const Numbers& numbers) {
  std::string out;
  for (int n : numbers) out += (out.empty() ? "" : " ") + std::to_string(n);
  return out;
}

// The digits of a text, apart by spaces: "23" reads "2 3".
std::string spaced(const std::string& digits) {
  std::string out;
  for (char c : digits) out += (out.empty() ? "" : " ") + std::string(1, c);
  return out;
}

// The calculator's code is read in two halves, one on the boat's bow and one
// on its stern.
std::string codeHalf(int half) {
  const std::string code = L2CalculatorPanel::kCode;
  const size_t mid = code.size() / 2;
  return spaced(half == 0 ? code.substr(0, mid) : code.substr(mid));
}

// The dial's two marks, by the numbers their labels carry ("a6" reads 6).
std::string dialMarks(Clip&) {
  return std::string(L2DialPuzzle::kBackwardLabel).substr(1) + " " + std::string(L2DialPuzzle::kForwardLabel).substr(1);
}

// The token grid's trace ("m3m7...m3") as its cells' numbers.
std::string traceCells(Clip&) {
  std::string out;
  const std::string trace = L2TokenGridPuzzle::answer();
  for (size_t at = trace.find('m'); at != std::string::npos;) {
    size_t next = trace.find('m', at + 1);
    out += (out.empty() ? "" : " ") + trace.substr(at + 1, next == std::string::npos ? next : next - at - 1);
    at = next;
  }
  return out;
}

}  // namespace

const std::vector<ClueRow>& level2Clues() {
  static const std::vector<ClueRow> rows = {
      // The lamps over hub 6's light switches, in the colours of the lock's wheels.
      {"L2ColorLockCloseup", "4 2 6 3", codeLockAnswer, "L2LightSwitchPanel", "1", "lamps", ""},
      // The reader on the letter lock, lit once the calculator's code is in.
      {"L2LetterLockCloseup", "5 1 4", codeLockAnswer, "L2LetterLockReader", "1", "letters", ""},
      // The plate under the box slot, where the four boxes have to lie.
      {"L2ScissorsLockCloseup", "4 5 9 7", codeLockAnswer, "L2BoxSlotCloseup", "empty", "plate", ""},
      // The plate under the three scale slots.
      {"L2ScaleLockCloseup", "3 4 2", codeLockAnswer, "L2Hub2Spot3", "closeup", "marks", ""},
      // The tune the radio plays once the tape is in.
      {"L2SequenceLockCloseup", "1 3 2 1 2 3", codeLockAnswer, "L2RadioCloseup", "playing", "clue", ""},
      // The signs the socket lights once plugged in, the panel's buttons' signs in order.
      {"L2ButtonOrderCloseup", "1 2 3 4 5 6", codeLockAnswer, "L2ObjSocketCloseup", "a3", "clue", ""},
      // The calculator's code: its first half on the boat's bow, its second on the stern.
      {"L2CalculatorPanel", "2 3", [](Clip&) { return codeHalf(0); }, "L2BoatClueMarkerA", "closeup", "clue", ""},
      {"L2CalculatorPanel", "2 8", [](Clip&) { return codeHalf(1); }, "L2BoatClueMarkerB", "1", "clue", ""},
      // The plate beside the dial lock's first dial: back to one mark, on to the other.
      {"L2DialPuzzle", "6 10", dialMarks, "L2DialLockCloseup", "face", "clue", ""},
      // The cross swap's marks where they belong, on the swap clue's board.
      {"L2CrossSwapPuzzle", "2 5 10 14 15 16 17 18 19 20 24 29",
       [](Clip&) { return words(L2CrossSwapPuzzle::kGoal); }, "L2SwapClueMarker", "closeup", "clue", ""},
      // The loop's card beside the token grid, its cells numbered in the trace's order.
      {"L2TokenGridPuzzle", "3 7 11 12 17 22 23 24 19 14 15 9 3", traceCells, "L2TokenGridPuzzle", "swap", "key", ""},
      // Carved behind the cracked wall's plaster: the plus with its tokens where they belong.
      {"L2LinePushPuzzle", "1 2 3 4 5 6 11 12 17 18 19 20", [](Clip&) { return words(L2LinePushPuzzle::kGoal); },
       "L2HammerRevealCloseup", "a3", "clue", ""},
  };
  return rows;
}

}  // namespace vel
