// The level's save: the document's own keys, declared once in write order,
// then the state store's statics; and the load that takes them back.
#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/inventory/held_list.h"
#include "engine/inventory/inventory_rules.h"
#include "engine/level_definition.h"
#include "engine/level_document.h"
#include "engine/state/static_table.h"
#include "runtime/store.h"
#include "runtime/trace.h"

namespace vel {
namespace {

using DocumentField = std::variant<bool LevelDocument::*, int LevelDocument::*, double LevelDocument::*,
                                   std::string LevelDocument::*, List LevelDocument::*>;

enum class Source {
  field,        // a field of the document, written and read back
  runTime,      // names a live object or timer of one run: written as null, never read back
  sceneRecord,  // the state store's lastFrame; the store's own load reads it back
  heldItems,    // the held list: the document's, or the state store's where the level keeps it there
};

struct DocumentKey {
  const char* name;
  Source source;
  DocumentField field = {};
};

// The same for all three levels. `arr` is written twice, from two fields, so
// both come back from the one stored list.
const DocumentKey kDocumentKeys[] = {
    {"clueArr", Source::field, &LevelDocument::clueArr},
    {"lastFrame", Source::sceneRecord},
    {"timeCnt", Source::field, &LevelDocument::timeCnt},
    {"gameStatus", Source::field, &LevelDocument::gameStatus},
    {"bgSndObj", Source::runTime},
    {"gid", Source::runTime},
    {"cleartimer", Source::runTime},
    {"backArray", Source::field, &LevelDocument::backArray},
    {"sizingMc", Source::runTime},
    {"dummymovieclip", Source::runTime},
    {"min", Source::field, &LevelDocument::min},
    {"sec", Source::field, &LevelDocument::sec},
    {"ksk", Source::field, &LevelDocument::ksk},
    {"objectTaken", Source::field, &LevelDocument::objectTaken},
    {"timerunss", Source::field, &LevelDocument::timerunss},
    {"subSoundObj", Source::runTime},
    {"score", Source::field, &LevelDocument::score},
    {"anothermov", Source::runTime},
    {"ans", Source::field, &LevelDocument::ans},
    {"pFrame", Source::field, &LevelDocument::pFrame},
    {"gesec", Source::field, &LevelDocument::gesec},
    {"puzzlearry", Source::field, &LevelDocument::puzzlearry},
    {"arr", Source::field, &LevelDocument::arr},
    {"arr", Source::field, &LevelDocument::dummyarry},
    {"sub", Source::field, &LevelDocument::sub},
    {"mm", Source::field, &LevelDocument::mm},
    {"array", Source::heldItems},
};

StaticTarget targetIn(LevelDocument& level, const DocumentField& field) {
  return std::visit([&](auto member) -> StaticTarget { return &(level.*member); }, field);
}

bool heldInStateStore(const LevelDocument& level) { return level.config().state.heldItems != nullptr; }

List asList(const std::vector<int>& numbers) {
  List list;
  list.reserve(numbers.size());
  for (int number : numbers) list.emplace_back(static_cast<std::int64_t>(number));
  return list;
}

// A held list is item numbers that the bar has icons for, each held once:
// anything else would send the bar's lay-out after icons that do not exist.
std::optional<std::vector<int>> heldItemsIn(const Value& stored, const InventoryRules& rules) {
  auto* list = std::get_if<List>(&stored);
  if (!list) return std::nullopt;
  const int icons = rules.iconTotal ? *rules.iconTotal : 0;
  std::vector<int> numbers;
  numbers.reserve(list->size());
  for (const Scalar& element : *list) {
    int number = 0;
    if (!scalarNumber(element, number) || number < 1 || number > icons) return std::nullopt;
    if (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) return std::nullopt;
    numbers.push_back(number);
  }
  return numbers;
}

Value storedValue(LevelDocument& level, const DocumentKey& key) {
  switch (key.source) {
    case Source::field: return storedForm(targetIn(level, key.field));
    case Source::runTime: return std::monostate{};
    case Source::sceneRecord: return static_cast<std::int64_t>(*level.config().state.lastFrame);
    case Source::heldItems: return heldInStateStore(level) ? Value(*level.config().state.heldItems) : Value(asList(level.array));
  }
  return std::monostate{};
}

std::string ownerName(const LevelDocument& level) { return level.definition().symbol; }

void reportIgnored(const LevelDocument& level, const DocumentKey& key, const Value& stored, const char* wanted) {
  Trace::line("save", ownerName(level) + ": ignored stored \"" + key.name + "\": " + valueWord(stored) +
                          " value out of range or of the wrong type for a field of type " + wanted);
}

// Reads one key back into the document. Keys that the state store reads, and
// run-time keys, are left alone; so is a stored value of the wrong type, which
// is traced. Gives false when it refused the stored value.
bool loadKey(LevelDocument& level, const Store& store, const DocumentKey& key) {
  if (key.source == Source::runTime || key.source == Source::sceneRecord) return true;
  std::optional<Value> stored = store.get(key.name);
  if (!stored) return true;  // a missing key leaves its field as it is
  if (key.source == Source::heldItems) {
    std::optional<std::vector<int>> held = heldItemsIn(*stored, level.definition().inventory);
    if (!held) {
      reportIgnored(level, key, *stored, "list of item numbers");
      return false;
    }
    // A list kept in the store is a static: the state store's load takes it.
    if (!heldInStateStore(level)) level.array = std::move(*held);
    return true;
  }
  const StaticTarget target = targetIn(level, key.field);
  if (takeStored(target, *stored)) return true;
  reportIgnored(level, key, *stored, typeWord(target));
  return false;
}

}  // namespace

void LevelDocument::saveFun() {
  // Before the run's first scene there is nothing of this run to keep.
  if (!once) return;
  Store& store = persistentStore();
  for (const DocumentKey& key : kDocumentKeys) store.set(key.name, storedValue(*this, key));
  config_.state.saveStatics(store);
  // A failed flush leaves the last good save on disk; play goes on.
  store.flush();
}

void LevelDocument::loadFun() {
  const Store& store = persistentStore();
  // No save holds `once`: the scene that GoFun enters next runs the first-scene set-up.
  once = false;
  bool heldRefused = false;
  for (const DocumentKey& key : kDocumentKeys)
    if (!loadKey(*this, store, key) && key.source == Source::heldItems) heldRefused = true;
  // The statics' load checks only that a held list kept in the store is a
  // list; one the document refused does not get in.
  List* kept = config_.state.heldItems;
  const List held = kept ? *kept : List();
  config_.state.loadStatics(store);
  if (heldRefused && kept) *kept = held;
}

}  // namespace vel
