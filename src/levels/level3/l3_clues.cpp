#include <sstream>

#include "levels/level3/l3_twelve_point_sequence.h"
#include "levels/level3/l3_watch_buttons.h"
#include "levels/level3/level3_clues.h"

namespace vel {
namespace {

// An order the game checks as instance names run together ("m7m5m3m9"), in
// the words of the table: the numbers apart by spaces.
std::string numbersOfNames(const std::string& names) {
  std::string words;
  for (char c : names) {
    if (c == 'm' || c == 'p') {
      if (!words.empty()) words += ' ';
    } else {
      words += c;
    }
  }
  return words;
}

// Some of a code lock's dials, `count` of them from dial `first` (from 1):
// lock B's code is given in two halves by two clues.
std::function<std::string(Clip&)> dials(int first, int count) {
  return [first, count](Clip& lock) {
    std::stringstream all(codeLockAnswer(lock));
    std::string word, words;
    for (int k = 1; all >> word; ++k) {
      if (k >= first && k < first + count) words += (words.empty() ? "" : " ") + word;
    }
    return words;
  };
}

std::string watchOrder(Clip& watch) {
  if (!dynamic_cast<L3WatchButtonsCloseup*>(&watch)) return "(not the watch)";
  return numbersOfNames(L3WatchButtonsCloseup::kAnswer);
}

std::string panelOrder(Clip& panel) {
  if (!dynamic_cast<L3SevenButtonOrderCloseup*>(&panel)) return "(not the panel)";
  std::string words;
  for (int press = 1; press <= L3SevenButtonOrderCloseup::kButtons; ++press)
    words += (words.empty() ? "" : " ") + std::to_string(L3SevenButtonOrderCloseup::buttonAt(press));
  return words;
}

// The map takes two orders that differ only in where 9 and 7 go; the flap's
// route shows the first.
std::string mapRoute(Clip& map) {
  if (!dynamic_cast<L3TwelvePointSequence*>(&map)) return "(not the map)";
  return numbersOfNames(L3TwelvePointSequence::kAnswers[0]);
}

}  // namespace

const std::vector<ClueRow>& level3Clues() {
  static const std::vector<ClueRow> rows = {
      // Lock B's four dials: two in the hall's plaster, two on the workroom's pinned note.
      {"L3DialLockBCloseup", "3 1", dials(1, 2), "L3ClueSpot1", "closeup", "clue", ""},
      {"L3DialLockBCloseup", "4 2", dials(3, 2), "L3ClueSpot2", "closeup", "clue", ""},
      // The flap rests on "rest" once lifted, and shows "end" on later visits; both show the route.
      {"L3TwelvePointSequence", "11 1 9 4 6 5 3 7", mapRoute, "L3FlapClueCloseup", "rest", "clue", ""},
      // Solved, the map marks the route and the code it leads to.
      {"L3DialLockACloseup", "5 6 4 7", codeLockAnswer, "L3TwelvePointSequence", "end", "code", ""},
      {"L3DialLockDCloseup", "8 4 2 1", codeLockAnswer, "L3Seen3ClueCloseup", "end1", "clue", ""},
      {"L3DialLockCCloseup", "7 6 5", codeLockAnswer, "L3NifeClueCloseup", "end", "clue", ""},
      {"L3WatchButtonsCloseup", "7 5 3 9", watchOrder, "L3Bruss1ClueCloseup", "end", "clue", ""},
      {"L3SevenButtonOrderCloseup", "1 2 3 4 5 6 7", panelOrder, "L3SevenButtonOrderCloseup", "buttons", "clue", ""},
  };
  return rows;
}

}  // namespace vel
