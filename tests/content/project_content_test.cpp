#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "content/behaviour_needs.h"
#include "content/svg_check.h"
#include "content/symbol_library.h"
#include "levels/game_behaviours.h"

namespace vel {
namespace {

// Every content file the game ships loads cleanly and gives every registered
// behaviour the children and labels it uses.
TEST(ProjectContent, LoadsAndMeetsEveryBehavioursNeeds) {
  auto registry = std::make_shared<BehaviourRegistry>();
  registerGameBehaviours(*registry, loadItemLists(VELLORAN_ASSETS_DIR));
  SymbolLibrary library(registry);
  LoadResult result = library.loadFiles(SymbolLibrary::contentFilesIn(VELLORAN_ASSETS_DIR));
  EXPECT_TRUE(result.ok()) << result.text();
  EXPECT_THAT(checkBehaviourNeeds(library, *registry), ::testing::IsEmpty());
}

// A frame is named once: where the art labels a frame, every frame a row of a
// prop's table names is that label, never its number, so that a row and its
// art cannot drift apart unseen (and rows that compare frames as written,
// such as a view's link to the stage before, see one name per frame). A list
// label's later frames (a dial's last position, the first one drawn again)
// are not that label's frame; where a family looks for its children (its
// fixed layout, frame 1 where a clip is built) is no row's.
TEST(ProjectContent, EveryFrameTheArtLabelsIsNamedByItsLabel) {
  auto registry = std::make_shared<BehaviourRegistry>();
  registerGameBehaviours(*registry, loadItemLists(VELLORAN_ASSETS_DIR));
  SymbolLibrary library(registry);
  ASSERT_TRUE(library.loadFiles(SymbolLibrary::contentFilesIn(VELLORAN_ASSETS_DIR)).ok());
  std::vector<std::string> byNumber;
  for (const auto& [symbol, behaviour] : registry->behaviours()) {
    auto timeline = library.timeline(symbol);
    if (!timeline) continue;
    auto check = [&](const FrameRef& ref, const std::string& row) {
      if (!std::holds_alternative<int>(ref)) return;
      for (const auto& [label, frame] : timeline->labels) {
        if (frame == std::get<int>(ref) && timeline->frameOf(label) == frame) {
          byNumber.push_back(symbol + ": " + row + ": frame " + std::to_string(frame) + " is " + label);
        }
      }
    };
    for (const FrameNeed& need : behaviour.frames) check(need.frame, need.row);
  }
  EXPECT_THAT(byNumber, ::testing::IsEmpty());
}

// Every picture a look names, with the first symbol that names it.
std::map<std::string, std::string> artOf(const SymbolLibrary& library) {
  std::map<std::string, std::string> files;
  auto note = [&](const Look& look, const std::string& symbol) {
    if (!look.art.empty()) files.try_emplace(look.art, symbol);
  };
  for (const std::string& symbol : library.symbols()) {
    const Timeline& timeline = *library.timeline(symbol);
    note(timeline.look, symbol);
    for (const auto& [frame, look] : timeline.frameLooks) note(look, symbol);
    for (const ChildPlacement& child : timeline.children) {
      if (child.look) note(*child.look, symbol);
    }
  }
  return files;
}

// Loading only looks for the art files; this reads and checks every one.
TEST(ProjectContent, EveryPictureIsADrawableSvg) {
  SymbolLibrary library;
  LoadResult result = library.loadFiles(SymbolLibrary::contentFilesIn(VELLORAN_ASSETS_DIR));
  ASSERT_TRUE(result.ok()) << result.text();
  const auto files = artOf(library);
  EXPECT_FALSE(files.empty());
  for (const auto& [file, symbol] : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(in.is_open()) << file << " (symbol " << symbol << "): cannot be read";
    EXPECT_EQ(svgProblem(text.str()), "") << file << " (symbol " << symbol << ")";
  }
}

}  // namespace
}  // namespace vel
