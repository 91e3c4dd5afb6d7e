#include <string>

#include "levels/level1/l1_bookshelf_puzzle.h"
#include "levels/level1/l1_dial_wheel.h"
#include "levels/level1/l1_sliding_tile_puzzle.h"
#include "levels/level1/level1_clues.h"
#include "props/code_lock.h"

namespace vel {
namespace {

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

// What the drawn face of `clip` declares on `frame`: a colour knob its colour,
// a marked tile its numeral.
std::string faceOn(const Clip* clip, int frame) {
  return clip ? declaredArtAnswer(clip->timeline().lookAt(frame).art) : "(missing)";
}

// The colour lock's answer as its knobs show it: each knob's answer frame, by
// the colour that frame is drawn in.
std::string colourLockAnswer(Clip& lock) {
  auto* codeLock = dynamic_cast<CodeLock*>(&lock);
  if (!codeLock) return "(not a code lock)";
  lock.gotoAndStop(CodeLock::faceFrame(codeLock->table()));
  const std::vector<int>* answers = digitAnswers(codeLock->table());
  if (!answers) return "(no digits)";
  std::vector<std::string> colours;
  for (std::size_t k = 0; k < answers->size(); ++k) {
    colours.push_back(faceOn(lock.child<Clip>("d" + std::to_string(k + 1)), (*answers)[k]));
  }
  return joined(colours);
}

// The turn a wheel of the four-dial lock counts its marks on.
std::string wheelTurn(Clip& wheel) {
  auto* dial = dynamic_cast<L1DialWheel*>(&wheel);
  if (!dial) return "(not a dial wheel)";
  return dial->table().clockwise ? "clockwise" : "anticlockwise";
}

// The tile board's solved column, top to bottom, by the numerals its tiles show.
std::string tileColumn(Clip& board) {
  auto* puzzle = dynamic_cast<L1SlidingTilePuzzle*>(&board);
  if (!puzzle) return "(not the tile board)";
  board.gotoAndStop(L1SlidingTilePuzzle::kBoardLabel);
  std::vector<std::string> numerals;
  for (const auto& [cell, frame] : L1SlidingTilePuzzle::kSolution) numerals.push_back(faceOn(puzzle->cell(cell), frame));
  return joined(numerals);
}

// The bookshelf is solved by any arrangement that fills every place: how many
// pieces of each kind go where.
std::string shelvesFilled(Clip& shelf) {
  if (!dynamic_cast<BookshelfPuzzle*>(&shelf)) return "(not the bookshelf)";
  const auto& kinds = BookshelfPuzzle::kinds();
  std::vector<std::string> words;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    std::size_t places = 0;
    for (const auto& zone : kinds[k].zones) places += zone.places.size();
    words.push_back(std::to_string(kinds[k].pieces.size()) + (k == 0 ? " books" : " objects") + " in " +
                    std::to_string(places) + " places");
  }
  return joined(words);
}

ClueRow wheelRow(int k, const char* turn) {
  return {"L1DialWheel" + std::to_string(k), turn, wheelTurn, "L1ItemCloseupPanel", "5", "dial" + std::to_string(k), ""};
}

}  // namespace

const std::vector<ClueRow>& level1Clues() {
  static const std::vector<ClueRow> rows = {
      // The opened letter carries the heart lock's digits.
      {"L1HeartCodeLockCloseup", "1 8 7 6 5", codeLockAnswer, "L1ItemLetterCloseup", "a6", "reads", ""},
      // Behind hub 6's three flaps, once all are open, a mark each in the
      // colour lock's knob colours.
      {"L1ColorCodeLockCloseup", "purple yellow green", colourLockAnswer, "L1ThreeFlapClueCloseup", "marks", "marks", ""},
      // The sprayed powder shows the stamp's digits.
      {"L1StampCodeLockCloseup", "1 2 3", codeLockAnswer, "L1ItemPowderCloseup", "a3", "marks", ""},
      // The clue note, rubbed, shows the candle lock's digits in the flour.
      {"L1CandleCodeLockCloseup", "7 5 8 9", codeLockAnswer, "L1ItemClueCloseup", "open", "flour", ""},
      // The banana, examined, has each dial's turn scratched on its skin.
      wheelRow(1, "anticlockwise"),
      wheelRow(2, "anticlockwise"),
      wheelRow(3, "clockwise"),
      wheelRow(4, "clockwise"),
      // The board's frame is marked with the column the tiles must make.
      {"L1SlidingTilePuzzleCloseup", "I II III IV", tileColumn, "L1SlidingTilePuzzleCloseup",
       L1SlidingTilePuzzle::kBoardLabel, "column", ""},
      // The bookshelf says what fills it.
      {"L1BookshelfPuzzleCloseup", "9 books in 9 places 3 objects in 3 places", shelvesFilled,
       "L1BookshelfPuzzleCloseup", BookshelfPuzzle::kPuzzleLabel, "goal", "Drag every book onto a shelf and every object onto the tray."},
  };
  return rows;
}

}  // namespace vel
