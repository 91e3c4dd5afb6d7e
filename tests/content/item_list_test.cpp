// The levels' item lists: a bad list is refused with a message naming its file
// and field, and the bar's rules the game builds from each shipped list are
// what the bar's art was made from.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/game_content.h"
#include "content/item_list.h"
#include "engine/level_item_rules.h"
#include "engine/level_registry.h"
#include "levels/level1/my_var1.h"

namespace vel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Follows an item list from its JSON to the bar: parseItemList turns text into a list or errors,
// withListedItems ties the listed counts to a level's statics, and the rules in each
// levelDefinition are held against the bar's symbols. The first two steps run on a made-up level
// whose lastItem is 3, with its text put together by list() and twoItems(). The last step reads
// the shipped lists and the library that gameLibrary() loads once and shares.
std::string list(const std::string& fields, const std::string& items) {
  return R"({"format": "velloran-items", "version": 1, "level": 1, "lastItem": 3)" + fields + R"(, "items": [)" +
         items + "]}";
}

// Left without its closing brace, so that a test can add fields to the item before closing it.
const std::string kBee = R"({"number": 2, "label": "B", "name": "Bee")";
const std::string kSea = R"({"number": 3, "label": "C", "name": "Sea")";

// A list of items 2 and 3 that misses item 1, each item with the fields given after its names.
std::string twoItems(const std::string& bee = "", const std::string& sea = "") {
  // Naming item 1 as missing accounts for each number from 1 to lastItem 3, which leaves the
  // fields a test adds as the only possible fault.
  return list(R"(, "missing": [1])", kBee + bee + "}, " + kSea + sea + "}");
}

TEST(ItemList, ABadListIsRefusedNamingItsFileAndField) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  const std::string bothItems = kBee + "}, " + kSea + "}";
  // Indexes in the messages count from 0 and item numbers from 1: in the list of items 2, 3 and 4,
  // the one past lastItem 3 is items[2].
  const Case cases[] = {
      {"a number no item has and no gap names", list("", bothItems),
       "lv.json: items: no item 1, and it is not listed missing or unplaced"},
      {"an item past the last",
       list(R"(, "missing": [1])", bothItems + R"(, {"number": 4, "label": "D", "name": "D"})"),
       "lv.json: items[2].number: expected an item number from 1 to lastItem 3, got 4"},
      {"an item that is also a gap", list(R"(, "unplaced": [1, 2])", bothItems),
       "lv.json: items[0].number: item 2 is listed twice"},
      {"items out of order", list(R"(, "missing": [1])", kSea + "}, " + kBee + "}"),
       "lv.json: items[1].number: item 2 after item 3: the items go in number order"},
      {"a gap given twice", list(R"(, "missing": [1, 1])", bothItems), "lv.json: missing[1]: item 1 is listed twice"},
      {"an item without its caption's name",
       list(R"(, "missing": [1])", R"({"number": 2, "label": "B"}, )" + kSea + "}"),
       "lv.json: items[0].name: missing"},
      {"two close-ups on one frame", twoItems(R"(, "panelFrame": 2)", R"(, "panelFrame": 2)"),
       "lv.json: items[1].panelFrame: frame 2 already holds item 2's close-up"},
      {"a close-up on the closed panel's frame", twoItems(R"(, "panelFrame": 1)"),
       "lv.json: items[0].panelFrame: frame 1 is not a close-up's: frame 1 is the closed panel"},
      {"a count both shown and held", twoItems(R"(, "count": {"shown": "a", "held": "b"})"),
       "lv.json: items[0].count: expected exactly one of shown or held"},
      {"a misspelt field", twoItems(R"(, "panelFrme": 2)"), "lv.json: items[0].panelFrme"},
      {"another file's format", R"({"format": "velloran-content", "version": 1, "symbols": {}})",
       "lv.json: format: \"velloran-content\" is not \"velloran-items\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> errors;
    EXPECT_FALSE(parseItemList(c.text, "lv.json", errors).has_value());
    // A list may raise further errors, and a message may go on after the quoted part: each case
    // pins only the fault it is about.
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr(c.message)));
  }
}

TEST(ItemList, ACountIsTiedToTheStaticOfItsKindThatItNames) {
  std::vector<std::string> errors;
  auto items = parseItemList(twoItems(R"(, "count": {"shown": "IconCount"})", R"(, "count": {"held": "IconCount1"})"),
                             "lv.json", errors);
  ASSERT_TRUE(items) << errors.front();
  std::vector<std::string> problems;
  // Parsing takes both counts, since it sees only their names; the kind is checked here, where the
  // names are looked up in the level's statics. A count that fails goes to problems and stays out
  // of the rules, while the sound one is kept.
  InventoryRules rules = withListedItems({}, *items, levelStateAccess<MyVar1>(), problems);
  ASSERT_EQ(rules.shownCounts.size(), 1u);
  EXPECT_EQ(rules.shownCounts[0].item, 2);
  // The address is compared, not the value: the rule points at the static itself.
  EXPECT_EQ(rules.shownCounts[0].count, &MyVar1::IconCount);
  // IconCount1 is a real: a held count is a whole number, so it is refused.
  EXPECT_THAT(rules.heldCounts, IsEmpty());
  EXPECT_THAT(problems, ElementsAre("lv.json: items[1].count.held: the level's store has no int static IconCount1"));
}

// Each level's bar as the game's rules see it, against the art the scripts
// made from the same list: an icon for each item and none for a gap, a count
// on the counted icons only, and on each item's panel frame a content drawn
// there alone.
TEST(ItemList, TheRulesBuiltFromEachShippedListMatchTheBarsArt) {
  const SymbolLibrary& library = gameLibrary();
  const ItemLists lists = loadItemLists(VELLORAN_ASSETS_DIR);
  EXPECT_THAT(lists.errors, IsEmpty());
  // Indexed by level - 1, as levels count from 1.
  const char* panels[] = {"L1ItemCloseupPanel", "L2Panel", "L3ItemPanel"};
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelDefinition* definition = levelDefinition(level);
    ASSERT_TRUE(definition);
    const InventoryRules& rules = definition->inventory;
    EXPECT_EQ(rules.lastItem, lists.level(level).lastItem);
    const std::string prefix = "L" + std::to_string(level);
    auto bar = library.timeline(prefix + "BarContent");
    ASSERT_TRUE(bar);
    // Shown and held counts are put together because the art does not tell them apart: either kind
    // needs the gtxt child on its icon.
    std::vector<int> counted;
    for (const ShownCount& c : rules.shownCounts) counted.push_back(c.item);
    for (const HeldCount& c : rules.heldCounts) counted.push_back(c.item);
    // Runs one past the last item to catch an icon drawn beyond the list: with a lastItem of 3 it
    // looks for md1 to md4, and md4 may be there only if hasItem(4) says so.
    for (int n = 1; n <= rules.lastItem + 1; ++n) {
      SCOPED_TRACE("item " + std::to_string(n));
      const bool hasIcon = std::any_of(bar->children.begin(), bar->children.end(),
                                       [&](const ChildPlacement& c) { return c.name == "md" + std::to_string(n); });
      EXPECT_EQ(hasIcon, rules.hasItem(n));
      if (!hasIcon) continue;
      auto icon = library.timeline(prefix + "Item" + std::to_string(n));
      ASSERT_TRUE(icon);
      const bool showsCount = std::any_of(icon->children.begin(), icon->children.end(),
                                          [](const ChildPlacement& c) { return c.name == "gtxt"; });
      // Exactly one rule must count the item: an icon with a gtxt whose item is in both lists, or
      // twice in one, fails.
      EXPECT_EQ(showsCount, std::count(counted.begin(), counted.end(), n) == 1);
    }
    auto panel = library.timeline(panels[level - 1]);
    ASSERT_TRUE(panel);
    std::vector<CloseupItem> closeups = rules.closeups;
    closeups.insert(closeups.end(), rules.levelCloseups.begin(), rules.levelCloseups.end());
    // Without this, rules that lost their close-ups would pass, as the loop below would check
    // nothing.
    EXPECT_FALSE(closeups.empty());
    for (const CloseupItem& c : closeups) {
      SCOPED_TRACE("close-up of item " + std::to_string(c.item));
      EXPECT_TRUE(rules.hasItem(c.item));
      // The child must begin and end on the panel frame. For panelFrame 5, a child on frames 5 to
      // 5 will do, but one on 5 to 6 will not, as it would still show on the next frame.
      EXPECT_TRUE(std::any_of(panel->children.begin(), panel->children.end(), [&](const ChildPlacement& child) {
        return child.firstFrame == c.panelFrame && child.lastFrame == c.panelFrame;
      }));
    }
  }
}

}  // namespace
}  // namespace vel
