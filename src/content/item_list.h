#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vel {

// The envelope every item list starts with.
inline constexpr const char* kItemListFormat = "velloran-items";
inline constexpr int kItemListVersion = 1;

// How the bar keeps an item's count: shown on its icon (a real number the
// level counts in its store), or held (a whole number: the icon leaves the bar
// at 0). `store` names the level store's static that keeps it.
struct ItemCount {
  enum class Kind { Shown, Held };
  Kind kind = Kind::Shown;
  std::string store;
};

// Who opens an item's close-up in the item panel: the bar, when the item is
// selected (or examined), or the level's own code (level 3's torch, once used).
enum class PanelOpener { Bar, Level };

// One item of a level, as its item list gives it.
struct ListedItem {
  int number = 0;
  std::string label;    // the bar's short label, for a tile without a drawing
  std::string name;     // the caption's full name
  std::string icon;     // the icon's drawing, as a look's `art` names it; empty for none
  std::string picture;  // the take's picture, likewise
  int panelFrame = 0;   // the item panel's frame that holds its close-up; 0 for none
  PanelOpener panelOpenedBy = PanelOpener::Bar;
  std::optional<ItemCount> count{};
};

// A level's items (assets/items/levelN.json): the facts that the game and the
// art scripts both need. Numbers run from 1 to lastItem; each is an item, a
// missing number (no icon, no caption) or an unplaced one (an undrawn icon
// named by its number that nothing in the level gives).
struct ItemList {
  std::string file;  // starts every message about the list
  int level = 0;
  int lastItem = 0;
  std::vector<int> missing{};
  std::vector<int> unplaced{};
  std::vector<ListedItem> items{};  // in number order, as the file gives them

  const ListedItem* item(int number) const;
  // The panel frame of the item's close-up; 0 for an item with none.
  int panelFrame(int number) const;
  // "assets/items/level1.json: items[4].count" for the item of that number.
  std::string fieldOf(int number, const std::string& field) const;
};

// Reads one item list's text strictly: every problem is one line naming the
// file and the field, and a list with any problem is not given.
std::optional<ItemList> parseItemList(std::string_view text, const std::string& fileName,
                                      std::vector<std::string>& errors);

// Where the game keeps the item lists under its assets folder.
inline constexpr const char* kItemListFolder = "items";

// The item lists of an assets folder (the *.json of its items folder, in name
// order), by level, and what is wrong with them.
struct ItemLists {
  std::map<int, ItemList> levels;
  std::vector<std::string> errors;

  // The level's list; an empty one (level 0) for a level no file lists.
  const ItemList& level(int number) const;
};

ItemLists loadItemLists(const std::filesystem::path& assetsDirectory);

}  // namespace vel
