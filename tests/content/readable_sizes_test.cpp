// What the game shows can be touched and read: over the content of the shell
// and of each level, every control a behaviour wires is at least a finger wide
// on its shorter side, and every text and label is at least 10 units high.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <variant>

#include "content/symbol_library.h"
#include "game_content.h"
#include "levels/game_behaviours.h"

namespace vel {
namespace {

constexpr double kFinger = 44;
// A text's capitals and digits stand about 0.72 of its size high (the sans
// face the app draws with), so 10 units high wants a size of 14.
constexpr double kCapHeight = 0.72;
constexpr double kMinTextHigh = 10;

// The content files one part of the game is made of, and what in them is
// knowingly outside the rules: a symbol's child path ("*" stands for any
// run of characters, "#" for a number), with why.
struct ContentSet {
  std::string name;
  std::vector<std::string> filePrefixes;
  // Symbols that are controls as a whole (a shared button, an item's icon in
  // the bar), beside the children that the behaviours wire.
  std::vector<std::string> controlSymbols;
  std::map<std::string, std::string> exceptions;
};

const std::vector<ContentSet>& contentSets() {
  static const std::vector<ContentSet> sets = {
      {"the shell",
       {"shell.json", "level_common.json", "props.json"},
       {"Level*Button", "LevelArrow*", "SceneBackButton", "*Toggle", "SoundDialogClose", "PrivacyButton"},
       {}},
      {"level 1",
       {"level1", "inventory_level1.json"},
       {"L1Item#"},
       {{"L1Item37", "an icon no item of the level uses: it never leaves its parking place"},
        {"L1*View.*", "a spot's small picture takes no taps (its spot does): its parts only show what lies there"},
        {"L1DialWheel*.tt*", "a wheel's fixed marks: drawn around the disc, which takes the drag"},
        {"L1DialWheel*.ball", "the probe that follows the finger while the disc is dragged"},
        {"L1DialWheel*.wheel.dd", "the mark on the disc, which takes the drag as a whole"},
        {"L1FourDialLockCloseup.d*.aa", "a dial's lit marker, drawn on the dial that takes the tap"},
        {"L1LockDial*.aa", "a dial's lit marker, drawn on the dial that takes the tap"},
        {"L1LockDial*.anim", "a dial's opening, played over the dial"}}},
      {"level 2",
       {"level2", "inventory_level2.json"},
       {"L2Item#"},
       {{"L2*View.*", "a spot's small picture takes no taps (its spot does): its parts only show what lies there"},
        {"L2BladeRoundCloseup.mm", "the rope's fall, faded in over the close-up: it takes no taps"},
        {"L2PipeSocketCloseup.lock1", "the empty socket's look, faded out as the pipe goes in: it takes no taps"},
        {"L2LinePushPuzzle.m#", "the board's tokens, moved by the line and swap buttons beside it: they take no taps"},
        {"L2TokenGridPuzzle.d#", "the traced loop's segments, shown as the cells are tapped: they take no taps"}}},
      {"level 3",
       {"level3", "inventory_level3.json"},
       {"L3Item#"},
       {{"L3*View.*", "a spot's small picture takes no taps (its spot does): its parts only show what lies there"},
        {"L3WatchButtonsCloseup.watch", "the watch's hand, swung by the buttons: it takes no taps"}}},
  };
  return sets;
}

const SymbolLibrary& library() { return gameLibrary(); }

const BehaviourRegistry& registry() {
  static const BehaviourRegistry* made = [] {
    auto* r = new BehaviourRegistry;
    registerGameBehaviours(*r, loadItemLists(VELLORAN_ASSETS_DIR));
    return r;
  }();
  return *made;
}

bool inSet(const ContentSet& set, const std::string& symbol) {
  const std::string file = std::filesystem::path(library().fileOf(symbol)).filename().string();
  return std::any_of(set.filePrefixes.begin(), set.filePrefixes.end(),
                     [&](const std::string& prefix) { return file.rfind(prefix, 0) == 0; });
}

std::optional<int> frameIn(const Timeline& timeline, const FrameRef& frame) {
  if (const int* number = std::get_if<int>(&frame)) return *number;
  return timeline.frameOf(std::get<std::string>(frame));
}

// The box a placement shows on the frame: its own look, or its symbol's
// first look, scaled as it is placed.
std::optional<std::pair<double, double>> boxOf(const ChildPlacement& placement) {
  const Look* look = placement.look ? &*placement.look : nullptr;
  if (!look && !placement.symbol.empty()) look = &library().timeline(placement.symbol)->lookAt(1);
  if (!look || look->width <= 0 || look->height <= 0) return std::nullopt;  // a holder of other parts
  return std::make_pair(look->width * placement.scaleX, look->height * placement.scaleY);
}

bool matches(const char* pattern, const char* text) {
  if (*pattern == '#') {
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
    while (std::isdigit(static_cast<unsigned char>(text[1]))) ++text;
    return matches(pattern + 1, text + 1);
  }
  if (*pattern == '*') return matches(pattern + 1, text) || (*text && matches(pattern, text + 1));
  return *pattern == *text && (!*text || matches(pattern + 1, text + 1));
}

// Every control some behaviour wires in the set, as "<symbol>.<path>" with
// the box it shows; a path that leads nowhere is the needs test's to report.
std::map<std::string, std::pair<double, double>> controlsOf(const ContentSet& set) {
  std::map<std::string, std::pair<double, double>> controls;
  for (const auto& [symbol, behaviour] : registry().behaviours()) {
    if (!library().has(symbol) || !inSet(set, symbol)) continue;
    for (const ChildNeed& need : behaviour.children) {
      auto timeline = library().timeline(symbol);
      std::optional<int> frame = frameIn(*timeline, need.frame);
      const ChildPlacement* found = nullptr;
      std::stringstream path(need.path);
      std::string name;
      while (frame && std::getline(path, name, '.')) {
        found = nullptr;
        for (const ChildPlacement& c : timeline->children)
          if (c.name == name && c.spans(*frame)) found = &c;
        if (!found) break;
        if (!found->symbol.empty()) timeline = library().timeline(found->symbol), frame = 1;
      }
      if (!found) continue;
      if (auto box = boxOf(*found)) controls[symbol + "." + need.path] = *box;
    }
  }
  for (const std::string& symbol : library().symbols()) {
    const Look& look = library().timeline(symbol)->look;
    const bool whole = std::any_of(set.controlSymbols.begin(), set.controlSymbols.end(),
                                   [&](const std::string& p) { return matches(p.c_str(), symbol.c_str()); });
    if (whole && inSet(set, symbol) && look.width > 0) controls[symbol] = {look.width, look.height};
  }
  return controls;
}

// Every text and label the set's symbols show, as "<symbol>[.<child>] frame
// <n>: '<words>'" with its height in units.
std::map<std::string, double> textsOf(const ContentSet& set) {
  std::map<std::string, double> texts;
  for (const std::string& symbol : library().symbols()) {
    if (!inSet(set, symbol)) continue;
    auto timeline = library().timeline(symbol);
    auto addLook = [&](const Look& look, const std::string& where, double scale) {
      if (!look.label.empty()) texts[where + ": '" + look.label + "'"] = look.labelSize * scale * kCapHeight;
    };
    addLook(timeline->look, symbol, 1);
    for (const auto& [frame, look] : timeline->frameLooks) addLook(look, symbol + " frame " + std::to_string(frame), 1);
    for (const ChildPlacement& c : timeline->children) {
      const std::string where = symbol + "." + c.name;
      const double scale = std::min(c.scaleX, c.scaleY);
      if (c.text) texts[where + ": '" + c.text->text + "'"] = c.text->size * scale * kCapHeight;
      if (c.look) addLook(*c.look, where, scale);
    }
  }
  return texts;
}

// Whether `where` (a control's path, or a text's "<path>: '<words>'") is an
// exception of the set.
bool excepted(const ContentSet& set, const std::string& where) {
  const std::string part = where.substr(0, where.find_first_of(": "));
  return std::any_of(set.exceptions.begin(), set.exceptions.end(),
                     [&](const auto& exception) { return matches(exception.first.c_str(), part.c_str()); });
}

class ReadableSizes : public ::testing::TestWithParam<ContentSet> {};

TEST_P(ReadableSizes, EveryControlTakesAFingerAndEveryTextReads) {
  const ContentSet& set = GetParam();
  const auto controls = controlsOf(set);
  EXPECT_FALSE(controls.empty()) << "no controls found in " << set.name;
  for (const auto& [where, box] : controls) {
    if (excepted(set, where)) continue;
    EXPECT_GE(std::min(box.first, box.second), kFinger)
        << where << " is " << box.first << " x " << box.second;
  }
  for (const auto& [where, high] : textsOf(set)) {
    if (excepted(set, where)) continue;
    EXPECT_GE(high, kMinTextHigh) << where << " stands " << high << " units high";
  }
}

TEST_P(ReadableSizes, EveryExceptionNamesAPartThatIsThere) {
  const ContentSet& set = GetParam();
  ContentSet one = set;
  std::vector<std::string> shown;
  for (const auto& [where, box] : controlsOf(set)) shown.push_back(where);
  for (const auto& [where, high] : textsOf(set)) shown.push_back(where);
  for (const auto& [part, why] : set.exceptions) {
    one.exceptions = {{part, why}};
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& where) { return excepted(one, where); }))
        << part << " (" << why << ") is nothing " << set.name << " shows";
  }
}

INSTANTIATE_TEST_SUITE_P(Content, ReadableSizes, ::testing::ValuesIn(contentSets()),
                         [](const auto& info) {
                           std::string name;
                           for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace vel
