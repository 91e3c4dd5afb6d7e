// Every answer a level checks has a clue the content shows: the clue's text,
// or the answer its drawn art declares, is the answer the prop checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "content/symbol_library.h"
#include "game_content.h"
#include "levels/game_behaviours.h"
#include "levels/level1/level1_clues.h"
#include "levels/level2/level2_clues.h"
#include "levels/level3/level3_clues.h"
#include "support/clue_reader.h"

namespace vel {
namespace {

// Takes each row of the levels' clue tables from two ends: the prop is built and asked for the
// answer it checks, and the clue's symbol is followed to what a player sees there. clueShows does
// the following, with frameIn turning the row's frame name into a number, and hands the words back
// through its second argument. The test then holds both results against the row.
const SymbolLibrary& library() { return gameLibrary(); }

// A label wins over a number. With no such label, only plain digits from 1 to totalFrames count:
// in a clip of 5 frames "3" gives 3, while "0", "6" and "-1" give nothing.
std::optional<int> frameIn(const Timeline& timeline, const std::string& frame) {
  if (auto labelled = timeline.frameOf(frame)) return labelled;
  if (!frame.empty() && frame.find_first_not_of("0123456789") == std::string::npos) {
    int f = std::stoi(frame);
    if (f >= 1 && f <= timeline.totalFrames) return f;
  }
  return std::nullopt;
}

// What the clue shows: its text, or the answer its art declares.
::testing::AssertionResult clueShows(const ClueRow& row, std::string& shown) {
  auto timeline = library().timeline(row.symbol);
  if (!timeline) return ::testing::AssertionFailure() << "no symbol " << row.symbol;
  auto frame = frameIn(*timeline, row.frame);
  if (!frame) return ::testing::AssertionFailure() << row.symbol << " has no frame " << row.frame;
  const Look* look = &timeline->lookAt(*frame);
  const TextSpec* text = nullptr;
  std::stringstream path(row.child);
  std::string name;
  // An empty child path never enters the loop, so the symbol's own look on the frame is what the
  // clue shows.
  while (std::getline(path, name, '.')) {
    const ChildPlacement* found = nullptr;
    for (const ChildPlacement& c : timeline->children)
      if (c.name == name && c.spans(*frame)) found = &c;
    if (!found) return ::testing::AssertionFailure() << timeline->symbol << " has no child " << name << " on frame " << *frame;
    // A child made from a symbol is entered at its frame 1, whatever frame its parent stands on;
    // the next name in the path is then sought among that symbol's children.
    if (!found->symbol.empty()) {
      timeline = library().timeline(found->symbol);
      frame = 1;
      look = &timeline->lookAt(1);
    } else {
      look = found->look ? &*found->look : nullptr;
      text = found->text ? &*found->text : nullptr;
    }
  }
  // Text goes before art, and art before a label, so a label under a picture is not what gets
  // compared.
  if (text) {
    shown = text->text;
  } else if (look && !look->art.empty()) {
    shown = declaredArtAnswer(look->art);
  } else {
    shown = look ? look->label : "";
  }
  return ::testing::AssertionSuccess();
}

TEST(ClueTable, EveryClueShowsTheAnswerItsPropChecks) {
  for (const auto* table : {&level1Clues(), &level2Clues(), &level3Clues()}) {
    for (const ClueRow& row : *table) {
      SCOPED_TRACE(row.prop + " (clue in " + row.symbol + " " + row.frame + " " + row.child + ")");
      auto prop = library().create(row.prop);
      ASSERT_TRUE(prop) << "no prop";
      ASSERT_TRUE(row.checks);
      EXPECT_EQ(row.checks(*prop), row.answer) << "the clue's answer is not the one the game checks";
      std::string shown;
      ASSERT_TRUE(clueShows(row, shown));
      if (row.text.empty()) {
        EXPECT_EQ(shown, row.answer) << "the drawn clue declares another answer";
      } else {
        EXPECT_EQ(shown, row.text) << "the clue shows another text";
      }
    }
  }
}

}  // namespace
}  // namespace vel
