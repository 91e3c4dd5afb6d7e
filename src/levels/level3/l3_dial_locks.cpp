#include "content/behaviour_registry.h"
#include "engine/inventory/inventory.h"
#include "engine/state/my_var3.h"
#include "levels/level3/l3_dial_lock.h"
#include "levels/level3/level3_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;

struct DialLock {
  const char* name;  // "A" to "D"
  L3DialLockTable table;
};

std::vector<DialLock> dialLocks() {
  return {
      {"A",
       {{5, 6, 4, 7}, {&V::puzzlesolved3}, &V::puzzlesolved4, 6, 6,
        [](Inventory& inv) {
          inv.PanelSpliceFun(38);  // the map leaves the bar
          inv.newloops();
        },
        {{"pt1", 39, &V::iron_taken}}}},
      {"B",
       {{3, 1, 4, 2}, {&V::seen_1, &V::seen_2}, &V::puzzlesolved1, 2, 6,
        [](Inventory& inv) {
          inv.MarrSpliceFun(1, 1);
          inv.MarrSpliceFun(2, 4);
        },
        {{"pt1", 11, &V::torch_taken}, {"pt2", 12, &V::liq_taken}}}},
      {"C",
       {{7, 6, 5}, {&V::nife_hitted}, &V::puzzlesolved6, 7, 5, [](Inventory& inv) { inv.MarrSpliceFun(5, 2); },
        {{"pt1", 44, &V::remote_taken}}}},
      {"D",
       {{8, 4, 2, 1}, {&V::seen_3}, &V::puzzlesolved5, 6, 5, [](Inventory& inv) { inv.MarrSpliceFun(4, 3); },
        {{"pt1", 20, &V::pees2_taken, &V::peesCount}, {"pt2", 41, &V::nife_taken}}}},
  };
}

void bindDialLock(BehaviourRegistry& registry, const DialLock& lock) {
  const std::string stem = std::string("L3DialLock") + lock.name;
  std::vector<std::string> dials{"Down_btn"}, rewards;
  std::vector<bool*> taken;
  for (std::size_t k = 1; k <= lock.table.answers.size(); ++k) dials.push_back("d" + std::to_string(k));
  for (const L3DialReward& r : lock.table.rewards) {
    rewards.push_back(r.name);
    taken.push_back(r.taken);
  }
  const L3DialLockTable table = lock.table;
  registry
      .bind(stem + "Closeup",
            [table](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
              return std::make_shared<L3DialLock>(std::move(timeline), table);
            })
      .children({"mc"})
      .childrenOn(L3DialLock::kDialsFrame, dials)
      .childrenOn("end", rewards)
      .labels({"end"});
  bool* solved = table.solved;
  registry
      .bind(stem + "View",
            [solved, taken](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
              return std::make_shared<L3DialLockView>(std::move(timeline), solved, taken);
            })
      .childrenOn("end", rewards)
      .labels({"end"});
}

}  // namespace

void registerL3DialLocks(BehaviourRegistry& registry) {
  for (const DialLock& lock : dialLocks()) bindDialLock(registry, lock);
}

}  // namespace vel
