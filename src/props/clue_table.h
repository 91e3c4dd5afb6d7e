#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vel {

class Clip;

// Where a player reads an answer that a prop checks. Each level lists every
// answer it checks in one table of these; a test over the loaded content and
// art holds each clue to the answer, and the walkthroughs read the answers
// from the clues on screen.
struct ClueRow {
  std::string prop;    // the symbol of the prop that checks the answer
  std::string answer;  // as the game checks it, in words: "1 8 7 6 5", "purple yellow green"
  // Reads the answer an instance of `prop` (created from the library) checks,
  // in the same words; e.g. codeLockAnswer.
  std::function<std::string(Clip&)> checks;
  // The clue: a child of `symbol` on `frame` (a label or a frame number),
  // found by a path of child names ("" for the symbol's own look), each step
  // into the child's symbol on its first frame.
  std::string symbol;
  std::string frame;
  std::string child;
  // The text the clue shows; empty for a drawn clue, whose SVG declares the
  // answer it shows as `data-answer` on its root element.
  std::string text;
};

// A code lock's answer: its digits' answer frames, or its press order, as
// numbers apart by spaces.
std::string codeLockAnswer(Clip& lock);

// The answer an SVG file declares as `data-answer` on its root element: what a
// drawn clue, or a drawn dial's face, shows. "" when it declares none.
std::string declaredArtAnswer(const std::string& svgFile);

}  // namespace vel
