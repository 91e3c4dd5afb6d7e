#include "props/prop_behaviours.h"

#include <map>
#include <memory>

#include "props/scene_wrapper.h"

namespace vel {
namespace {

template <class T, class Table>
BehaviourRegistry::Binding bindWith(BehaviourRegistry& registry, const std::string& symbol, Table table) {
  return registry.bind(symbol, [table = std::move(table)](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
    return std::make_shared<T>(std::move(timeline), table);
  });
}

std::vector<std::string> namesOf(const std::vector<PickupRow>& rows) {
  std::vector<std::string> names;
  for (const PickupRow& row : rows) names.push_back(row.name);
  return names;
}

std::vector<std::string> spotNames(int count) {
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) names.push_back("m" + std::to_string(k));
  return names;
}

}  // namespace

void registerPropBehaviours(BehaviourRegistry& registry) { bindSceneHub(registry, "EmptySceneHub", HubTable{}); }

void bindSceneWrapper(BehaviourRegistry& registry, const std::string& symbol) {
  registry.bind<SceneWrapper>(symbol).children({"Down_btn", "dor"});
}

void bindSceneHub(BehaviourRegistry& registry, const std::string& symbol, HubTable table) {
  std::vector<std::string> needs = spotNames(static_cast<int>(table.spots.size()));
  for (const std::string& name : namesOf(table.pickups)) needs.push_back(name);
  bindWith<SceneHub>(registry, symbol, std::move(table)).children(needs);
}

void bindSpotCloseup(BehaviourRegistry& registry, const std::string& symbol, CloseupStages stages) {
  std::map<int, std::vector<std::string>> needs;
  for (const CloseupStage& stage : stages) {
    std::vector<std::string>& on = needs[stage.frame];
    if (!stage.control.empty()) on.push_back(stage.control);
    if (stage.fade) {
      on.push_back(stage.fade->layer);
      for (const auto& other : stage.fade->others) on.push_back(other.first);
    }
    if (stage.counted) on.insert(on.end(), stage.counted->copies.begin(), stage.counted->copies.end());
    for (const std::string& name : namesOf(stage.pickups)) on.push_back(name);
  }
  auto binding = bindWith<SpotCloseup>(registry, symbol, std::move(stages));
  for (const auto& [frame, names] : needs) binding.childrenOn(frame, names);
}

void bindSpotView(BehaviourRegistry& registry, const std::string& symbol, ViewTable table) {
  std::vector<std::string> copies;
  for (const ViewCopy& copy : table.copies) copies.push_back(copy.name);
  const int frame = table.doneFrame;
  bindWith<SpotView>(registry, symbol, std::move(table)).childrenOn(frame, copies);
}

void bindItemPickup(BehaviourRegistry& registry, const std::string& symbol, std::vector<PickupRow> rows) {
  std::vector<std::string> names = namesOf(rows);
  bindWith<ItemPickup>(registry, symbol, std::move(rows)).children(names);
}

void bindCodeLock(BehaviourRegistry& registry, const std::string& symbol, LockTable table) {
  std::vector<std::string> digits;
  for (std::size_t k = 1; k <= table.answers.size(); ++k) digits.push_back("d" + std::to_string(k));
  std::vector<std::string> prize = namesOf(table.prize);
  bindWith<CodeLock>(registry, symbol, std::move(table))
      .childrenOn(CodeLock::kCoverFrame, {"cc"})
      .childrenOn(CodeLock::kFaceFrame, digits)
      .childrenOn(CodeLock::kOpenFrame, prize);
}

void bindExitDoor(BehaviourRegistry& registry, const std::string& symbol, DoorTable table) {
  bindWith<ExitDoor>(registry, symbol, std::move(table)).labels({"a3"});
}

void bindExitKeyhole(BehaviourRegistry& registry, const std::string& symbol, KeyholeTable table) {
  if (table.covered) {
    bindWith<ExitKeyhole>(registry, symbol, table).childrenOn(1, {"cc"}).childrenOn(2, {"w1"});
    return;
  }
  bindWith<ExitKeyhole>(registry, symbol, table).children({"w1"}).labels({"a3"});
}

void bindClueMarker(BehaviourRegistry& registry, const std::string& symbol, ClueTable table) {
  bindWith<ClueMarker>(registry, symbol, table);
}

}  // namespace vel
