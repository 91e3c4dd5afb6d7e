// A look's art: an SVG file beside the content file, resolved and looked for
// when the content loads; whether it is a drawable SVG is checked without any
// drawing library, over all the game's content, in project_content_test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/svg_check.h"
#include "content/symbol_library.h"
#include "content_test_support.h"

namespace vel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes small content files and pictures to a temporary folder, loads them through a
// SymbolLibrary and checks the paths and errors that come back. ArtFolder lays the pictures out
// anew for each test: two sound ones, a torn one, a page that is no SVG and a folder with a
// picture's name; load() then puts c.json beside them. SvgCheck needs no folder and hands its
// texts straight to svgProblem, this drawer among them, whose XML declaration, comment and CDATA
// section must be accepted.
const char* const kDrawer = R"(<?xml version="1.0"?>
<!-- a drawer -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <rect x="1" y="1" width="8" height="8" fill="#804020"/><![CDATA[ ignored ]]>
</svg>
)";

// Art beside a content file in a folder of its own, as the game ships it.
class ArtFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("art/shut.svg", kDrawer);
    dir.write("art/open.svg", kDrawer);
    dir.write("art/torn.svg", "<svg viewBox='0 0 1 1'><rect></svg>");
    dir.write("art/page.svg", "<html></html>");
    // The name alone would pass as a picture's, so this shows that the kind of the entry is looked
    // at too.
    std::filesystem::create_directories(dir.path / "art" / "folder.svg");
  }
  // Each call overwrites c.json and loads it into the fixture's library; the argument is only the
  // inside of the symbols object.
  LoadResult load(const std::string& symbols) {
    dir.write("c.json", withSymbols(symbols));
    return library.loadFiles({dir.path / "c.json"});
  }
  std::string file() const { return (dir.path / "c.json").string(); }
  std::string art(const std::string& name) const { return (dir.path / "art" / name).string(); }

  TempDir dir;
  SymbolLibrary library;
};

TEST_F(ArtFolder, ArtResolvesBesideTheContentAndChangesByFrame) {
  LoadResult result = load(R"("Drawer": {"totalFrames": 3,
      "look": {"width": 80, "height": 40, "fill": null, "art": "art/shut.svg"},
      "frameLooks": {"2": {"art": "art/./open.svg"}, "3": {"art": null}},
      "children": [{"name": "knob", "look": {"width": 10, "height": 10, "art": "art/shut.svg"}}]})");
  ASSERT_TRUE(result.ok()) << result.text();
  const Timeline& drawer = *library.timeline("Drawer");
  EXPECT_EQ(drawer.look.art, art("shut.svg"));
  EXPECT_EQ(drawer.look.width, 80);  // the box stays the hit area
  // The file says art/./open.svg; the step that leads nowhere is gone from the stored path.
  EXPECT_EQ(drawer.frameLooks.at(2).art, art("open.svg"));
  // A null art takes the picture away on frame 3 instead of falling back to the symbol's own
  // shut.svg.
  EXPECT_EQ(drawer.frameLooks.at(3).art, "");
  EXPECT_EQ(drawer.children[0].look->art, art("shut.svg"));
}

TEST_F(ArtFolder, ArtPathsAreInNormalFormHoweverTheContentFileIsNamed) {
  dir.write("c.json", withSymbols(R"("A": {"look": {"art": "art/shut.svg"}}, "B": {"look": {"art": "./art/open.svg"}})"));
  // Both names lead to the same c.json. The paths are compared as text, so one that kept the
  // detour, such as art/../art/shut.svg, would fail.
  for (const std::filesystem::path& named : {dir.path / "." / "c.json", dir.path / "art" / ".." / "c.json"}) {
    SCOPED_TRACE(named.string());
    SymbolLibrary fresh;
    ASSERT_TRUE(fresh.loadFiles({named}).ok());
    EXPECT_EQ(fresh.timeline("A")->look.art, art("shut.svg"));
    EXPECT_EQ(fresh.timeline("B")->look.art, art("open.svg"));
  }
}

TEST_F(ArtFolder, BadArtIsAnErrorNamingFileSymbolFieldAndArt) {
  struct Case {
    const char* look;
    std::string error;  // after "<file>: symbol A: "
  };
  // The c.json case names a file that exists, so only its ending can refuse it.
  const Case cases[] = {
      {R"({"art": "art/gone.svg"})", "look.art: art/gone.svg: no such file"},
      {R"({"art": "art/folder.svg"})", "look.art: art/folder.svg: a folder, not a file"},
      {R"({"art": "c.json"})", "look.art: c.json: not an .svg file"},
      {R"({"art": "../art/shut.svg"})", "look.art: ../art/shut.svg: must not leave the content file's folder"},
      {R"({"art": "/etc/shut.svg"})", "look.art: /etc/shut.svg: must be relative to the content file"},
      {R"({"art": ""})", "look.art: empty file name"},
      {R"({"art": 3})", "look.art: expected an SVG file name or null, got number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.look);
    SymbolLibrary fresh;
    // load() fills the fixture's library, so an empty one is moved into it for each case: A and B
    // below then come from this load alone.
    library = std::move(fresh);
    LoadResult result = load(std::string(R"("A": {"look": )") + c.look + R"(}, "B": {})");
    // Exactly one error is allowed: the fault costs A its place in the library, while B, sound and
    // in the same file, still loads.
    EXPECT_THAT(result.errors, ElementsAre(file() + ": symbol A: " + c.error));
    EXPECT_FALSE(library.has("A"));
    EXPECT_TRUE(library.has("B"));
  }
}

TEST_F(ArtFolder, FrameLooksAndChildrenAreCheckedToo) {
  LoadResult result = load(R"("A": {"totalFrames": 2, "frameLooks": {"2": {"art": "art/gone.svg"}},
      "children": [{"look": {"art": "art/folder.svg"}}, {"look": {"art": "art/gone.svg"}}]})");
  // One symbol reports all three faults, not just the first, and in this order: frame looks, then
  // children by index from 0. The absent gone.svg is named once for each place that uses it.
  EXPECT_THAT(result.errors,
              ElementsAre(file() + ": symbol A: frameLooks.2.art: art/gone.svg: no such file",
                          file() + ": symbol A: children[0].look.art: art/folder.svg: a folder, not a file",
                          file() + ": symbol A: children[1].look.art: art/gone.svg: no such file"));
}

// Loading only looks for each file: parsing every picture is the drawing
// check's job (below), not each start's.
TEST_F(ArtFolder, AFileThatIsThereLoadsWhateverItHolds) {
  LoadResult result = load(R"("A": {"look": {"art": "art/torn.svg"}}, "B": {"look": {"art": "art/page.svg"}})");
  ASSERT_TRUE(result.ok()) << result.text();
  EXPECT_EQ(library.timeline("A")->look.art, art("torn.svg"));
  EXPECT_EQ(library.timeline("B")->look.art, art("page.svg"));
}

TEST(SvgCheck, AcceptsWellFormedSvgAndNamesTheFirstFault) {
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {kDrawer, ""},
      {"<svg width='4' height=\"3\"><g><path d='M0 0'/></g></svg>", ""},
      {"<!DOCTYPE svg><svg viewBox='0 0 1 1'><text>a &amp; b</text></svg>", ""},
      {"", "no root element"},
      {"<svg viewBox='0 0 1 1'><g></svg>", "line 1: </svg> does not close <g>"},
      {"<svg viewBox='0 0 1 1'>\n<g>\n", "line 3: <g> is never closed"},
      {"<svg viewBox='0 0 1 1'></svg><svg/>", "line 1: a second root element <svg>"},
      {"<svg viewBox='0 0 1 1'></svg> trailing", "line 1: text outside the root element"},
      {"<svg viewBox=0></svg>", "line 1: viewBox in <svg> is not quoted"},
      {"<svg viewBox='0' viewBox='1'></svg>", "line 1: <svg> gives viewBox twice"},
      {"<svg viewBox='0 0 1 1'><!-- open", "line 1: a comment is never closed"},
      {"<svg width='4'></svg>", "the <svg> element has neither a viewBox nor a width and a height"},
  };
  for (const Case& c : cases) EXPECT_EQ(svgProblem(c.text), c.problem) << c.text;
}

}  // namespace
}  // namespace vel
