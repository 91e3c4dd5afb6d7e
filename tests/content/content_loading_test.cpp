/*
 * Checks how content JSON becomes timelines in a SymbolLibrary, and which messages come back when
 * it cannot. The ValidFile tests load one valid text and compare the resulting timelines, and some
 * create clips from them to see the effect. Two parameterised suites then pass malformed texts,
 * and groups of files, to loadSources and compare the whole error list. Sources are pairs of a
 * name and a text, so most tests touch no disk, and the expected messages begin with that name.
 * Only the last two tests work on a temporary directory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/symbol_library.h"
#include "content_test_support.h"

namespace vel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::StartsWith;

// The three symbols split the work: Digit uses the shorthands for per-frame labels and fills, Door
// gives looks, labels, frame looks and four children, and Empty gives nothing so that defaults
// show. Several tests depend on the exact numbers here, such as Door's 10 frames, which end the
// spans that give no last frame. The comment inside the text is part of the test, since plain JSON
// would refuse it.
const char* const kValidFile = R"({
  "format": "velloran-content",
  "version": 1,
  // Comments are allowed.
  "symbols": {
    "Digit": {
      "totalFrames": 3,
      "autoplay": false,
      "look": {"width": 20, "height": 30, "outline": "#000000"},
      "frameNumberLabel": true,
      "frameFills": ["#FF0000", "#ff0000", "#0000FF"]
    },
    "Door": {
      "totalFrames": 10,
      "labels": {"open": 5, "closed": [1, 10]},
      "look": {"shape": "ellipse", "x": -5, "y": -6, "width": 50, "height": 60, "fill": "#102030",
               "outline": "#A0B0C0", "outlineWidth": 3, "label": "door", "labelColour": "#FFFFFF", "labelSize": 18},
      "frameLooks": {"4": {"fill": null, "label": "ajar"}, "7": {"shape": "rect"}},
      "children": [
        {"name": "digit", "symbol": "Digit", "x": 10, "y": 20, "scaleX": 2, "scaleY": 0.5, "rotation": 90,
         "alpha": 0.25, "visible": false, "frames": {"first": 2, "last": 6}},
        {"name": "bg", "look": {"width": 5, "height": 5, "fill": "#00FF00"}, "frames": {"first": 5}},
        {"name": "caption", "text": {"text": "Hello", "width": 80, "height": 24, "size": 12, "colour": "#336699",
                                     "align": "centre"}},
        {"symbol": "Digit"}
      ]
    },
    "Empty": {}
  }
})";

class ValidFile : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so no test sees another's library. A failed
  // ASSERT here also skips the test body, which would otherwise read timelines that were never
  // loaded.
  void SetUp() override { ASSERT_TRUE(library.loadSources({{"valid.json", kValidFile}}).ok()); }
  // The result is dereferenced without a check, so pass only symbols that kValidFile defines.
  const Timeline& timeline(const std::string& symbol) { return *library.timeline(symbol); }
  SymbolLibrary library;
};

// Empty is written as an empty object, so whatever its timeline holds comes from the loader's
// defaults: one frame, playing, with no labels, look changes or children.
TEST_F(ValidFile, OmittedFieldsTakeTheirDefaults) {
  const Timeline& empty = timeline("Empty");
  EXPECT_EQ(empty.symbol, "Empty");
  EXPECT_EQ(empty.totalFrames, 1);
  EXPECT_THAT(empty.labels, IsEmpty());
  EXPECT_EQ(empty.look, Look{});
  EXPECT_THAT(empty.frameLooks, IsEmpty());
  EXPECT_THAT(empty.children, IsEmpty());
  EXPECT_TRUE(empty.autoplay);
  // The file already lists its symbols alphabetically, so this order would pass whether symbols()
  // sorts them or keeps the order of the file.
  EXPECT_THAT(library.symbols(), ElementsAre("Digit", "Door", "Empty"));
  // For loadSources the file is the name given with the text, not a path on disk.
  EXPECT_EQ(library.fileOf("Door"), "valid.json");
}

// The flag is followed from the timeline to a created clip. Door leaves autoplay out and so serves
// as the playing counterpart to Digit.
TEST_F(ValidFile, ArtWrittenStoppedDoesNotPlay) {
  EXPECT_FALSE(timeline("Digit").autoplay);
  EXPECT_FALSE(library.create("Digit")->playing());
  EXPECT_TRUE(library.create("Door")->playing());
}

// A label may give one frame or a list of frames, and a list becomes one entry for each frame.
// Door's closed at 1 and 10 and open at 5 therefore give three entries sorted by frame, with open
// between the two closed ones.
TEST_F(ValidFile, LabelsAreInFrameOrderAndALabelOfSeveralFramesGoesToTheFirst) {
  EXPECT_THAT(timeline("Door").labels, ElementsAre(Pair("closed", 1), Pair("open", 5), Pair("closed", 10)));
  std::shared_ptr<Clip> door = library.create("Door");
  door->gotoAndStop(10);
  EXPECT_EQ(door->currentFrameLabel(), "closed");
  // Frame 7 has no label of its own. currentLabel looks back to the nearest labelled frame, here
  // open at 5, while currentFrameLabel above asks about exactly the shown frame.
  door->gotoAndStop(7);
  EXPECT_EQ(door->currentLabel(), "open");
  // The clip stands on frame 7, from where closed at 10 is nearer than closed at 1. Landing on 1
  // shows that the first frame of the label wins, not the nearest or the next.
  door->gotoAndStop("closed");
  EXPECT_EQ(door->currentFrame(), 1);
}

// A frame look lists only what changes and is laid over the look already in force, not over the
// base look. Door's frame 7 gives just a shape, so it keeps the missing fill and the label ajar
// that came in at frame 4.
TEST_F(ValidFile, FrameLooksHoldFromTheirFrameOn) {
  const Timeline& door = timeline("Door");
  // The values follow the order of Look's fields, so a field added or moved in Look must be
  // matched here and in the other brace-initialised look below.
  Look first{Look::Shape::Ellipse, -5, -6, 50, 60, 0x102030, 0xA0B0C0, 3, "door", 0xFFFFFF, 18, ""};
  Look ajar = first;
  // A null fill in the JSON means no fill at all, which is an empty optional and not the colour
  // black.
  ajar.fill.reset();
  ajar.label = "ajar";
  Look square = ajar;
  square.shape = Look::Shape::Rect;
  const std::vector<Look> expected = {first, first, first, ajar, ajar, ajar, square, square, square, square};
  // Frames count from 1 and the vector from 0, hence the minus one. The message names the frame
  // because the loop would otherwise hide which one differs.
  for (int frame = 1; frame <= 10; ++frame) EXPECT_EQ(door.lookAt(frame), expected[frame - 1]) << "frame " << frame;
}

// frameNumberLabel writes each frame's number as its label, and frameFills gives one fill for each
// frame in order. Frames 1 and 2 have the same red in capital and small hex digits, so they must
// differ in label only.
TEST_F(ValidFile, ShorthandsGiveEachFrameItsNumberAndFill) {
  const Timeline& digit = timeline("Digit");
  auto expected = [](const char* label, Colour fill) {
    // Digit's look gives just its size and outline colour. The rest here are defaults: a rectangle
    // at 0,0, outline width 1, and a black label of size 14.
    return Look{Look::Shape::Rect, 0, 0, 20, 30, fill, 0x000000, 1, label, 0x000000, 14, ""};
  };
  EXPECT_EQ(digit.lookAt(1), expected("1", 0xFF0000));
  EXPECT_EQ(digit.lookAt(2), expected("2", 0xFF0000));
  EXPECT_EQ(digit.lookAt(3), expected("3", 0x0000FF));
}

// The order of the children array is the depth order, so each child is found by its index. The
// four entries cover the three kinds, symbol, look and text, and then a bare symbol that shows the
// defaults.
TEST_F(ValidFile, ChildrenKeepDepthOrderPlacementsAndSpans) {
  const auto& children = timeline("Door").children;
  ASSERT_EQ(children.size(), 4u);

  const ChildPlacement& digit = children[0];
  EXPECT_EQ(digit.name, "digit");
  EXPECT_EQ(digit.symbol, "Digit");
  // A child is of one kind, so a symbol child must carry neither a look nor a text.
  EXPECT_FALSE(digit.look || digit.text);
  EXPECT_EQ(digit.x, 10);
  EXPECT_EQ(digit.y, 20);
  EXPECT_EQ(digit.scaleX, 2);
  EXPECT_EQ(digit.scaleY, 0.5);
  EXPECT_EQ(digit.rotation, 90);
  EXPECT_EQ(digit.alpha, 0.25);
  EXPECT_FALSE(digit.visible);
  EXPECT_EQ(digit.firstFrame, 2);
  EXPECT_EQ(digit.lastFrame, 6);

  const ChildPlacement& bg = children[1];
  ASSERT_TRUE(bg.look);
  Look square;
  // The JSON gives no shape for this look. Once a look object is present, the loader takes a
  // missing shape to be a rectangle, so the expected look sets it explicitly.
  square.shape = Look::Shape::Rect;
  square.width = square.height = 5;
  square.fill = 0x00FF00;
  EXPECT_EQ(*bg.look, square);
  EXPECT_EQ(bg.firstFrame, 5);
  // The span gives only its first frame, 5, so it runs on to the parent's last frame, which is 10
  // for Door.
  EXPECT_EQ(bg.lastFrame, 10);

  const ChildPlacement& caption = children[2];
  ASSERT_TRUE(caption.text);
  EXPECT_EQ(caption.text->text, "Hello");
  EXPECT_EQ(caption.text->width, 80);
  EXPECT_EQ(caption.text->height, 24);
  EXPECT_EQ(caption.text->size, 12);
  EXPECT_EQ(caption.text->colour, 0x336699u);
  EXPECT_EQ(caption.text->align, TextSpec::Align::Centre);

  const ChildPlacement& unnamed = children[3];
  // A missing name is not an error: it is kept as the empty string.
  EXPECT_EQ(unnamed.name, "");
  EXPECT_EQ(unnamed.symbol, "Digit");
  EXPECT_EQ(unnamed.x, 0);
  EXPECT_EQ(unnamed.scaleX, 1);
  EXPECT_EQ(unnamed.scaleY, 1);
  EXPECT_EQ(unnamed.rotation, 0);
  EXPECT_EQ(unnamed.alpha, 1);
  EXPECT_TRUE(unnamed.visible);
  // With no frames given, the span covers the whole parent timeline, here 1 to 10.
  EXPECT_EQ(unnamed.firstFrame, 1);
  EXPECT_EQ(unnamed.lastFrame, 10);
}

// One broken text and the message it must give. The texts are built so that a single mistake leads
// to a single message.
struct MalformedCase {
  const char* what;
  std::string text;
  std::string error;  // the one message expected, or its start
};

// GoogleTest finds this overload through the argument's namespace and prints the case's short name
// in place of the struct's raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.what; }

class MalformedFile : public ::testing::TestWithParam<MalformedCase> {};

// ElementsAre with one matcher demands exactly one error, so a mistake that sets off follow-on
// messages fails too. StartsWith is enough because the parser's own details follow the expected
// text for broken JSON.
TEST_P(MalformedFile, IsRejectedNamingFileSymbolAndField) {
  SymbolLibrary library;
  LoadResult result = library.loadSources({{"bad.json", GetParam().text}});
  EXPECT_THAT(result.errors, ElementsAre(StartsWith(GetParam().error)));
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// hold only letters, digits or underscores. In the messages, children are counted from 0 and
// frames from 1: children[2] with last frame 12 is the third child, whose span passes the parent's
// 10 frames. Repeated keys are errors for symbols, labels and child fields, so neither value
// silently wins. When labels a and b both claim frame 2, the message falls on b, the later one.
INSTANTIATE_TEST_SUITE_P(
    Content, MalformedFile,
    ::testing::Values(
        MalformedCase{"NotJson", R"({"format": )", "bad.json: parse error at line 1"},
        MalformedCase{"NotAnObject", "[]", "bad.json: expected an object at the top, got array"},
        MalformedCase{"OtherFormat", R"({"format": "other", "version": 1, "symbols": {}})",
                      R"(bad.json: format: "other" is not "velloran-content")"},
        MalformedCase{"NewerVersion", R"({"format": "velloran-content", "version": 2, "symbols": {}})",
                      "bad.json: version: version 2 is not 1, the version this game reads"},
        MalformedCase{"TopLevelTypo", R"({"format": "velloran-content", "version": 1, "symbol": {}})",
                      "bad.json: symbol: unknown field (did you mean symbols?)"},
        MalformedCase{"SymbolDefinedTwice", withSymbols(R"("A": {}, "A": {})"),
                      "bad.json: symbol A: defined twice in this file"},
        MalformedCase{"SymbolNotAnObject", withSymbols(R"("A": 3)"), "bad.json: symbol A: expected an object, got number"},
        MalformedCase{"SymbolFieldTypo", withSymbols(R"("A": {"totalFrame": 3})"),
                      "bad.json: symbol A: totalFrame: unknown field (did you mean totalFrames?)"},
        MalformedCase{"WrongType", withSymbols(R"("A": {"totalFrames": "3"})"),
                      "bad.json: symbol A: totalFrames: expected an integer, got string"},
        MalformedCase{"NoFrames", withSymbols(R"("A": {"totalFrames": 0})"),
                      "bad.json: symbol A: totalFrames: must be at least 1"},
        MalformedCase{"LabelBeyondLastFrame", withSymbols(R"("A": {"totalFrames": 3, "labels": {"open": 4}})"),
                      "bad.json: symbol A: labels.open: frame 4 beyond totalFrames 3"},
        MalformedCase{"LabelGivenTwice", withSymbols(R"("A": {"totalFrames": 3, "labels": {"open": 1, "open": 2}})"),
                      "bad.json: symbol A: labels.open: given twice"},
        MalformedCase{"LabelFrameListNotNumbers",
                      withSymbols(R"("A": {"totalFrames": 3, "labels": {"open": [1, "2"]}})"),
                      "bad.json: symbol A: labels.open: expected a frame number, got string"},
        MalformedCase{"TwoLabelsOnOneFrame", withSymbols(R"("A": {"totalFrames": 3, "labels": {"a": 2, "b": 2}})"),
                      "bad.json: symbol A: labels.b: frame 2 already has label a"},
        MalformedCase{"BadColour", withSymbols(R"("A": {"look": {"fill": "#12345"}})"),
                      R"(bad.json: symbol A: look.fill: bad colour "#12345", expected "#RRGGBB")"},
        MalformedCase{"UnknownShape", withSymbols(R"("A": {"look": {"shape": "circle"}})"),
                      R"(bad.json: symbol A: look.shape: unknown shape "circle", expected rect, ellipse or none)"},
        MalformedCase{"FrameLookNotAFrame", withSymbols(R"("A": {"frameLooks": {"two": {}}})"),
                      "bad.json: symbol A: frameLooks.two: not a frame number"},
        MalformedCase{"FrameLookBeyondLastFrame", withSymbols(R"("A": {"totalFrames": 3, "frameLooks": {"5": {}}})"),
                      "bad.json: symbol A: frameLooks.5: frame 5 beyond totalFrames 3"},
        MalformedCase{"FrameLookFieldTypo", withSymbols(R"("A": {"totalFrames": 3, "frameLooks": {"2": {"fil": null}}})"),
                      "bad.json: symbol A: frameLooks.2.fil: unknown field (did you mean fill?)"},
        MalformedCase{"FillsForTooFewFrames", withSymbols(R"("A": {"totalFrames": 3, "frameFills": ["#000000", "#FFFFFF"]})"),
                      "bad.json: symbol A: frameFills: 2 fills for totalFrames 3"},
        MalformedCase{"LabelAlsoSetByFrameNumber", withSymbols(R"("A": {"look": {"label": "x"}, "frameNumberLabel": true})"),
                      "bad.json: symbol A: look.label: frameNumberLabel already sets the label"},
        MalformedCase{"ChildOfNoKind", withSymbols(R"("A": {"children": [{"name": "c"}]})"),
                      "bad.json: symbol A: children[0]: needs one of symbol, look or text"},
        MalformedCase{"ChildOfTwoKinds", withSymbols(R"("A": {"children": [{"symbol": "Other", "look": {}}]})"),
                      "bad.json: symbol A: children[0]: gives more than one of symbol, look and text"},
        MalformedCase{"ChildSpanBeyondLastFrame",
                      withSymbols(R"("L1Door": {"totalFrames": 10, "children": [
                          {"look": {}}, {"look": {}}, {"look": {}, "frames": {"first": 2, "last": 12}}]})"),
                      "bad.json: symbol L1Door: children[2].frames: last frame 12 beyond totalFrames 10"},
        MalformedCase{"ChildSpanBackwards",
                      withSymbols(R"("A": {"totalFrames": 5, "children": [{"look": {}, "frames": {"first": 3, "last": 2}}]})"),
                      "bad.json: symbol A: children[0].frames: first frame 3 after last frame 2"},
        MalformedCase{"ChildFieldTypo", withSymbols(R"("A": {"children": [{"look": {}, "scalex": 2}]})"),
                      "bad.json: symbol A: children[0].scalex: unknown field (did you mean scaleX?)"},
        MalformedCase{"ChildFieldGivenTwice", withSymbols(R"("A": {"children": [{"look": {}, "x": 1, "x": 2}]})"),
                      "bad.json: symbol A: children[0].x: given twice"},
        MalformedCase{"ChildAlphaOutOfRange", withSymbols(R"("A": {"children": [{"look": {}, "alpha": 1.5}]})"),
                      "bad.json: symbol A: children[0].alpha: must be between 0 and 1"},
        MalformedCase{"TextAlignUnknown", withSymbols(R"("A": {"children": [{"text": {"align": "middle"}}]})"),
                      R"(bad.json: symbol A: children[0].text.align: unknown alignment "middle", expected left, centre or right)"}),
    [](const auto& info) { return std::string(info.param.what); });

// Errors are handled symbol by symbol: a totalFrames of -1 costs Bad its place but not Good, which
// stands in the same file.
TEST(ContentLoading, AMalformedSymbolIsLeftOutAndTheRestLoads) {
  SymbolLibrary library;
  LoadResult result = library.loadSources({
      {"a.json", withSymbols(R"("Good": {}, "Bad": {"totalFrames": -1})")},
      // Refers to the malformed symbol: not reported a second time as unknown.
      {"b.json", withSymbols(R"("User": {"children": [{"symbol": "Bad"}]})")},
  });
  EXPECT_THAT(result.errors, ElementsAre("a.json: symbol Bad: totalFrames: must be at least 1"));
  EXPECT_TRUE(library.has("Good"));
  // User stays although its child symbol Bad was dropped. Bad counts as defined when references
  // are checked, so its own message is the only one.
  EXPECT_TRUE(library.has("User"));
  EXPECT_FALSE(library.has("Bad"));
}

// The sources are read in the order given, and errors is the complete list expected, empty when
// the load must succeed.
struct AcrossFilesCase {
  const char* what;
  std::vector<ContentSource> sources;
  std::vector<std::string> errors;
};

void PrintTo(const AcrossFilesCase& c, std::ostream* os) { *os << c.what; }

class AcrossFiles : public ::testing::TestWithParam<AcrossFilesCase> {};

// The lists are compared whole, in order and in full text, unlike the prefixes used for malformed
// files. References can be checked only after the last file, because a child may name a symbol
// that a later source defines.
TEST_P(AcrossFiles, ChildSymbolsResolveOnceEveryFileIsRead) {
  SymbolLibrary library;
  EXPECT_EQ(library.loadSources(GetParam().sources).errors, GetParam().errors);
}

// When two files define A, the later one is reported and the message names the earlier. A loop is
// reported once, at the child that closes it: following A to B and then B's child back to A puts
// the message on B in b.json, with the path A > B > A.
INSTANTIATE_TEST_SUITE_P(
    Content, AcrossFiles,
    ::testing::Values(
        AcrossFilesCase{"DefinedInALaterFile",
                        {{"a.json", withSymbols(R"("A": {"children": [{"symbol": "B"}]})")},
                         {"b.json", withSymbols(R"("B": {})")}},
                        {}},
        AcrossFilesCase{"DefinedNowhere",
                        {{"a.json", withSymbols(R"("A": {"children": [{"look": {}}, {"symbol": "Ghost"}]})")}},
                        {"a.json: symbol A: children[1].symbol: no file defines symbol Ghost"}},
        AcrossFilesCase{"DefinedInTwoFiles",
                        {{"a.json", withSymbols(R"("A": {})")}, {"b.json", withSymbols(R"("A": {})")}},
                        {"b.json: symbol A: already defined in a.json"}},
        AcrossFilesCase{"ContainsItself",
                        {{"a.json", withSymbols(R"("A": {"children": [{"symbol": "B"}]})")},
                         {"b.json", withSymbols(R"("B": {"children": [{"symbol": "A"}]})")}},
                        {"b.json: symbol B: children[0].symbol: A contains itself (A > B > A)"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ContentLoading, ADirectoryLoadsItsJsonFilesInNameOrder) {
  TempDir dir;
  dir.write("b.json", withSymbols(R"("A": {})"));
  dir.write("a.json", withSymbols(R"("A": {}, "B": {"totalFrames": 0})"));
  dir.write("notes.txt", "not content");
  SymbolLibrary library;
  LoadResult result = library.loadDirectory(dir.path);
  const std::string a = (dir.path / "a.json").string();
  const std::string b = (dir.path / "b.json").string();
  EXPECT_THAT(result.errors, ElementsAre(a + ": symbol B: totalFrames: must be at least 1",
                                         b + ": symbol A: already defined in " + a));
  // The first definition stays in force after the duplicate is reported.
  EXPECT_EQ(library.fileOf("A"), a);
}

// Both failures come back as entries in the error list, with the full path in front, and not as
// exceptions.
TEST(ContentLoading, MissingDirectoryAndUnreadableFileAreErrors) {
  TempDir dir;
  SymbolLibrary library;
  EXPECT_THAT(library.loadDirectory(dir.path / "nowhere").errors,
              ElementsAre((dir.path / "nowhere").string() + ": no such content directory"));
  EXPECT_THAT(library.loadFiles({dir.path / "gone.json"}).errors,
              ElementsAre((dir.path / "gone.json").string() + ": cannot be read"));
}

}  // namespace
}  // namespace vel
