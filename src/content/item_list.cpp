/*
 * Reads item list files into ItemList values and answers lookups on them. Loading goes file by
 * file: the text is parsed as strict JSON, the header fields and the missing and unplaced numbers
 * are read, then the items in file order. One set of numbers is shared by all three lists, which
 * is how a repeated number is caught and how a gap is found at the end. Problems are collected
 * rather than stopping at the first, but a list with a problem is dropped whole, while the other
 * files still load.
 */
#include "content/item_list.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <iterator>

#include "content/object_reader.h"
#include "content/problems.h"
#include "content/strict_json.h"
#include "content/symbol_library.h"

namespace vel {
namespace {

using json = nlohmann::json;

// A field the list cannot do without: reported when absent.
template <class T>
std::optional<T> required(ObjectReader& r, const std::string& key, std::optional<T> value) {
  // An empty value with the key present means the reader has already reported a wrong type, so
  // only a key that is absent gets a message here.
  if (!value && !r.has(key)) r.error(key, "missing");
  return value;
}

std::optional<std::string> requiredText(ObjectReader& r, const std::string& key) {
  std::optional<std::string> text = required(r, key, r.string(key));
  if (text && text->empty()) {
    r.error(key, "empty");
    return std::nullopt;
  }
  return text;
}

// An item number of the list: a whole number from 1 to lastItem.
bool itemNumber(const json& value, int lastItem, int& number) {
  if (!value.is_number_integer()) return false;
  // The range is tested on the wide value, before the cast to int could change it. While lastItem
  // is 0, its value when the field was not read, no number passes.
  const auto n = value.get<long long>();
  if (n < 1 || n > lastItem) return false;
  number = static_cast<int>(n);
  return true;
}

// `missing` or `unplaced`: item numbers, each once.
std::vector<int> readNumbers(ObjectReader& r, const std::string& key, int lastItem, std::set<int>& taken) {
  std::vector<int> numbers;
  const json* list = r.array(key);
  if (!list) return numbers;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string field = key + "[" + std::to_string(i) + "]";
    int n = 0;
    if (!itemNumber((*list)[i], lastItem, n)) {
      r.error(field, "expected an item number from 1 to lastItem " + std::to_string(lastItem) + ", got " +
                         (*list)[i].dump());
    } else if (!taken.insert(n).second) {
      r.error(field, "item " + std::to_string(n) + " is listed twice");
    } else {
      numbers.push_back(n);
    }
  }
  return numbers;
}

std::optional<ItemCount> readCount(const json& object, const std::string& path, Problems& problems) {
  ObjectReader r(object, path, problems);
  if (!object.is_object()) {
    problems.add(path, wrongType("an object", object));
    return std::nullopt;
  }
  std::optional<std::string> shown = r.string("shown");
  std::optional<std::string> held = r.string("held");
  r.finish();
  // True when both are given or neither is. The store's name is taken from whichever one is
  // present, so the code below relies on there being exactly one.
  if (shown.has_value() == held.has_value()) {
    problems.add(path, "expected exactly one of shown or held, naming the store's count");
    return std::nullopt;
  }
  const std::string& store = shown ? *shown : *held;
  if (store.empty()) {
    problems.add(path + (shown ? ".shown" : ".held"), "empty");
    return std::nullopt;
  }
  return ItemCount{shown ? ItemCount::Kind::Shown : ItemCount::Kind::Held, store};
}

// What is carried from one item to the next while the list is read. The set and the map belong to
// the caller and must outlive this; the set already holds the missing and unplaced numbers when
// the first item is read.
struct ItemReading {
  int lastItem;
  std::set<int>& numbers;  // every number given so far, missing and unplaced ones too
  std::map<int, int>& frameOwners;  // panel frame -> the item whose close-up it holds
  int previous = 0;                 // the number of the item before
};

std::optional<ListedItem> readItem(const json& object, const std::string& path, ItemReading& reading,
                                   Problems& problems) {
  if (!object.is_object()) {
    problems.add(path, wrongType("an object", object));
    return std::nullopt;
  }
  // Reading goes on after a problem so that one pass reports all the fields; comparing the count
  // at the end tells whether this item had any.
  const int before = problems.count();
  ObjectReader r(object, path, problems);
  ListedItem item;
  if (const json* number = r.raw("number"); !number) {
    r.error("number", "missing");
  } else if (!itemNumber(*number, reading.lastItem, item.number)) {
    r.error("number", "expected an item number from 1 to lastItem " + std::to_string(reading.lastItem) +
                          ", got " + number->dump());
  } else if (!reading.numbers.insert(item.number).second) {
    r.error("number", "item " + std::to_string(item.number) + " is listed twice");
  } else if (item.number < reading.previous) {
    // In number order, so that the counts' order is the items' and a reader finds an item.
    r.error("number", "item " + std::to_string(item.number) + " after item " + std::to_string(reading.previous) +
                          ": the items go in number order");
  } else {
    // Raised only by an item in order. After 1, 5, 3, 4 it is still 5, so both 3 and 4 are
    // reported as coming after item 5.
    reading.previous = item.number;
  }
  item.label = requiredText(r, "label").value_or("");
  item.name = requiredText(r, "name").value_or("");
  item.icon = r.string("icon").value_or("");
  item.picture = r.string("picture").value_or("");
  if (auto frame = r.integer("panelFrame")) {
    // Frame 1 is the closed panel, which holds no close-up.
    if (*frame < 2) {
      r.error("panelFrame", "frame " + std::to_string(*frame) + " is not a close-up's: frame 1 is the closed panel");
    } else if (auto [owner, fresh] = reading.frameOwners.try_emplace(*frame, item.number); !fresh) {
      r.error("panelFrame", "frame " + std::to_string(*frame) + " already holds item " +
                                std::to_string(owner->second) + "'s close-up");
    } else {
      item.panelFrame = *frame;
    }
  }
  if (auto opener = r.word<PanelOpener>("panelOpenedBy", "opener", {{"bar", PanelOpener::Bar},
                                                                     {"level", PanelOpener::Level}})) {
    // Asks whether the field was given, not whether it was valid: a bad panelFrame has its own
    // message already and should not cause a second one.
    if (!r.has("panelFrame")) r.error("panelOpenedBy", "an item without a panelFrame has no close-up to open");
    item.panelOpenedBy = *opener;
  }
  if (const json* count = r.raw("count")) item.count = readCount(*count, r.field("count"), problems);
  // Must follow the last read, since a field not asked for by now is reported as unknown.
  r.finish();
  if (problems.count() != before) return std::nullopt;
  return item;
}

}  // namespace

// Null for a number with no entry in `items`, which includes the missing and unplaced ones. The
// pointer is into `items`, so it is good only while that vector is left unchanged.
const ListedItem* ItemList::item(int number) const {
  auto it = std::find_if(items.begin(), items.end(), [number](const ListedItem& i) { return i.number == number; });
  return it == items.end() ? nullptr : &*it;
}

int ItemList::panelFrame(int number) const {
  const ListedItem* listed = item(number);
  return listed ? listed->panelFrame : 0;
}

// The index is the item's position in the file, not its number less one: with item 2 missing, item
// 3 is items[1]. A number without an entry is named as "item 2" instead.
std::string ItemList::fieldOf(int number, const std::string& field) const {
  const ListedItem* listed = item(number);
  const std::string at =
      listed ? "items[" + std::to_string(listed - items.data()) + "]" : "item " + std::to_string(number);
  return file + ": " + at + (field.empty() ? "" : "." + field);
}

std::optional<ItemList> parseItemList(std::string_view text, const std::string& fileName,
                                      std::vector<std::string>& errors) {
  StrictJson parsed = parseStrictJson(text);
  // Without valid syntax there is no value to read, so this is the one message for the file.
  if (!parsed.syntaxError.empty()) {
    errors.push_back(fileName + ": " + parsed.syntaxError);
    return std::nullopt;
  }
  Problems problems(fileName + ": ", errors);
  for (const auto& path : parsed.repeatedKeys) problems.add(joinJsonPath(path), "given twice");
  const json& root = parsed.value;
  if (!root.is_object()) {
    problems.add("", wrongType("an object at the top", root));
    return std::nullopt;
  }
  ObjectReader r(root, "", problems);
  if (auto format = required(r, "format", r.string("format")); format && *format != kItemListFormat) {
    r.error("format", "\"" + *format + "\" is not \"" + kItemListFormat + "\"");
  }
  if (auto version = required(r, "version", r.integer("version")); version && *version != kItemListVersion) {
    r.error("version", "version " + std::to_string(*version) + " is not " + std::to_string(kItemListVersion) +
                           ", the version this game reads");
  }
  ItemList list;
  list.file = fileName;
  if (auto level = required(r, "level", r.integer("level")); level && *level < 1) {
    r.error("level", "expected a level number from 1, got " + std::to_string(*level));
  } else if (level) {
    list.level = *level;
  }
  // Has to be read before the number lists and the items, which are all checked against it.
  if (auto last = required(r, "lastItem", r.integer("lastItem")); last && *last < 1) {
    r.error("lastItem", "expected the last item's number, from 1, got " + std::to_string(*last));
  } else if (last) {
    list.lastItem = *last;
  }
  // Gathers the numbers from missing, unplaced and items in turn; the sweep at the end looks for
  // those that none of them gave.
  std::set<int> numbers;
  list.missing = readNumbers(r, "missing", list.lastItem, numbers);
  list.unplaced = readNumbers(r, "unplaced", list.lastItem, numbers);
  std::map<int, int> frameOwners;
  ItemReading reading{list.lastItem, numbers, frameOwners};
  const json* items = r.array("items");
  if (!items && !r.has("items")) r.error("items", "missing");
  if (items) {
    for (std::size_t i = 0; i < items->size(); ++i) {
      auto item = readItem((*items)[i], "items[" + std::to_string(i) + "]", reading, problems);
      if (item) list.items.push_back(std::move(*item));
    }
  }
  r.finish();
  // Stops before the sweep, which would add misleading messages: an item whose number is written
  // as text never enters `numbers`, and would be reported again as absent.
  if (problems.count() > 0) return std::nullopt;
  // With lastItem 4, items 1 and 2 and missing 4, only 3 is reported.
  for (int n = 1; n <= list.lastItem; ++n) {
    if (!numbers.contains(n)) {
      problems.add("items", "no item " + std::to_string(n) + ", and it is not listed missing or unplaced");
    }
  }
  if (problems.count() > 0) return std::nullopt;
  return list;
}

const ItemList& ItemLists::level(int number) const {
  // Static, so that the reference returned for an unlisted level stays valid after the call.
  static const ItemList none;
  auto it = levels.find(number);
  return it == levels.end() ? none : it->second;
}

ItemLists loadItemLists(const std::filesystem::path& assetsDirectory) {
  ItemLists lists;
  // A folder that is missing lists no level: each level's registration says so.
  for (const auto& path : SymbolLibrary::contentFilesIn(assetsDirectory / kItemListFolder)) {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // Reading through buffer iterators leaves the stream's state alone, so this still shows a
    // failed open. Without the test such a file would go to the parser as empty text.
    if (!in) {
      lists.errors.push_back(path.string() + ": cannot be read");
      continue;
    }
    auto list = parseItemList(text, path.string(), lists.errors);
    if (!list) continue;
    // The first file to give a level keeps it. A later one is reported under its own path and is
    // not stored.
    auto [other, fresh] = lists.levels.try_emplace(list->level, *list);
    if (!fresh) lists.errors.push_back(path.string() + ": level: level " + std::to_string(list->level) +
                                       " is already listed in " + other->second.file);
  }
  return lists;
}

}  // namespace vel
