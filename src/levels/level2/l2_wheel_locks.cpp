// Level 2's four wheel code locks (hub 1 m3, hub 3 m1, hub 4 m7, hub 5 m2),
// their scene views and hub 6's light switches that the colour lock needs.
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "engine/state/my_var2.h"
#include "levels/level2/l2_light_switch_panel.h"
#include "levels/level2/l2_wheel_lock.h"
#include "levels/level2/level2_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

struct WheelLockRow {
  const char* closeup;
  const char* view;
  WheelLockTable table;
};

std::vector<WheelLockRow> wheelLocks() {
  using M = MyVar2;
  return {
      {"L2ColorLockCloseup", "L2ColorLockView",
       {.lock = {.answers = {4, 2, 6, 3},
                 .prerequisites = {&M::light1, &M::light2, &M::light3, &M::light4},
                 .solved = &M::colordone,
                 .prize = {{.name = "hammer", .item = 4, .taken = &M::hammer_taken}}},
        .fade = {{"lock", 1}, {"mm", 1}, {"lock1", 0}}}},
      {"L2LetterLockCloseup", "L2LetterLockView",
       {.lock = {.answers = {5, 1, 4},
                 .prerequisites = {&M::done7},
                 .solved = &M::letterdone,
                 .remover = "calsfun",
                 .prize = {{.name = "tool1", .item = 20, .taken = &M::tool1_taken}}}}},
      {"L2ScissorsLockCloseup", "L2ScissorsLockView",
       {.lock = {.answers = {4, 5, 9, 7},
                 .prerequisites = {&M::done1, &M::done2, &M::done3, &M::done4},
                 .solved = &M::numdone,
                 .remover = "boxfun",
                 .prize = {{.name = "sissor", .item = 27, .taken = &M::sissor_taken}},
                 .setWhenOpen = {&M::reach1}},
        .fade = {{"lock", 1}, {"mm", 1}}}},
      {"L2ScaleLockCloseup", "L2ScaleLockView",
       {.lock = {.answers = {3, 4, 2},
                 .prerequisites = {&M::scale1_hit, &M::scale2_hit, &M::scale3_hit},
                 .solved = &M::movedone,
                 .remover = "scalefun",
                 .prize = {{.name = "tool5", .item = 29, .taken = &M::tool5_taken}}},
        .fade = {{"lock", 1}}}},
  };
}

void bindWheelLock(BehaviourRegistry& registry, const WheelLockRow& row) {
  std::vector<std::string> wheels{"Down_btn"};
  for (std::size_t k = 1; k <= row.table.lock.answers.size(); ++k) wheels.push_back("d" + std::to_string(k));
  std::vector<std::string> overlays;
  for (const FadeOverlay& o : row.table.fade) overlays.push_back(o.name);
  const PickupRow& prize = row.table.lock.prize.front();
  auto binding = registry.bind(row.closeup, [table = row.table](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
    return std::make_shared<L2WheelLock>(std::move(timeline), table);
  });
  binding.childrenOn(L2WheelLock::kCoverFrame, {"cc"})
      .childrenOn(L2WheelLock::kWheelFrame, wheels)
      .childrenOn(std::string(L2WheelLock::kOpenLabel), {prize.name})
      .labels({L2WheelLock::kOpenLabel});
  if (!overlays.empty()) binding.childrenOn(L2WheelLock::kFadeFrame, overlays);
  bindSpotView(registry, row.view, {.done = row.table.lock.solved, .copies = {{.name = prize.name, .taken = prize.taken}}});
}

}  // namespace

void registerL2WheelLocks(BehaviourRegistry& registry) {
  for (const WheelLockRow& row : wheelLocks()) bindWheelLock(registry, row);
  registry.bind<L2LightSwitchPanel>("L2LightSwitchPanel").children({"d1", "d2", "d3", "d4"});
}

}  // namespace vel
