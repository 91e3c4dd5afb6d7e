/*
 * Reads a clue as a player would see it, from what the display tree shows and not from the game's
 * variables. A table row names a symbol, a frame and a child path; the tree is searched from the
 * stage for visible clips that match, and the path is followed down from each. The first clue that
 * lies on the screen gives the answer.
 */
#include "support/clue_reader.h"

#include <sstream>

#include "display/stage.h"
#include "display/text_field.h"

namespace vel::test {
namespace {

bool isFrame(const Clip& clip, const std::string& frame) {
  // A label wins over a number: if the timeline has a label "12", only that label's frame matches,
  // otherwise frame 12 does.
  if (auto labelled = clip.timeline().frameOf(frame)) return clip.currentFrame() == *labelled;
  return frame == std::to_string(clip.currentFrame());
}

void findShown(DisplayObject* object, const std::string& symbol, const std::string& frame,
               std::vector<Clip*>& found) {
  // A hidden or fully transparent object hides its children too, so the whole branch is skipped.
  if (!object->visible || object->alpha <= 0) return;
  auto* clip = dynamic_cast<Clip*>(object);
  if (clip && clip->timeline().symbol == symbol && isFrame(*clip, frame)) found.push_back(clip);
  if (auto* container = dynamic_cast<Container*>(object))
    for (const auto& child : container->children()) findShown(child.get(), symbol, frame, found);
}

bool onScreen(const DisplayObject& object) {
  Rect box = object.getBounds(nullptr);
  // Any overlap counts, but touching an edge does not: a box at x -10 with width 10 is off the
  // screen.
  return box.width > 0 && box.height > 0 && box.x < Stage::kWidth && box.y < Stage::kHeight &&
         box.x + box.width > 0 && box.y + box.height > 0;
}

}  // namespace

const ClueRow& clueFor(const std::vector<ClueRow>& table, const std::string& prop) {
  for (const ClueRow& row : table)
    if (row.prop == prop) return row;
  ADD_FAILURE() << "no clue row for " << prop;
  // Static, so the returned reference stays valid; the failure is recorded but the caller runs on
  // with an empty row.
  static const ClueRow none;
  return none;
}

::testing::AssertionResult readClue(GameDriver& driver, const ClueRow& row, std::string& shown) {
  Stage* stage = driver.root() ? driver.root()->stage() : nullptr;
  if (!stage) return ::testing::AssertionFailure() << "no stage";
  std::vector<Clip*> holders;
  findShown(stage, row.symbol, row.frame, holders);
  for (Clip* holder : holders) {
    DisplayObject* clue = holder;
    std::stringstream path(row.child);
    std::string name;
    // An empty path leaves the holder itself as the clue.
    while (clue && std::getline(path, name, '.')) {
      auto* container = dynamic_cast<Container*>(clue);
      clue = container ? container->getChildByName(name) : nullptr;
      if (clue && (!clue->visible || clue->alpha <= 0)) clue = nullptr;
    }
    // Another copy of the symbol may still show it.
    if (!clue || !onScreen(*clue)) continue;
    if (auto* field = dynamic_cast<TextField*>(clue)) {
      shown = field->text;
    } else if (!clue->look.art.empty()) {
      shown = declaredArtAnswer(clue->look.art);
    } else {
      shown = clue->look.label;
    }
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the clue for " << row.prop << " (" << row.symbol << " frame " << row.frame
                                       << " child '" << row.child << "') is not shown on the screen";
}

std::string shownClue(GameDriver& driver, const ClueRow& row) {
  std::string shown;
  EXPECT_TRUE(readClue(driver, row, shown));
  return shown;
}

}  // namespace vel::test
