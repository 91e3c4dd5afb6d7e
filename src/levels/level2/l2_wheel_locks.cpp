// Level 2's four wheel code locks (hub 1 m3, hub 3 m1, hub 4 m7, hub 5 m2),
// their scene views and hub 6's light switches that the colour lock needs.
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "levels/level2/my_var2.h"
#include "levels/level2/l2_light_switch_panel.h"
#include "levels/level2/level2_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

// A wheel lock is a code lock with a back button of its own on its wheels,
// an open look "a3" and (for most) a short fade on frame 4 before it.
struct WheelLockRow {
  const char* closeup;
  const char* view;
  LockTable lock;
  std::vector<FadeOverlay> fade{};
};

std::vector<WheelLockRow> wheelLocks() {
  using M = MyVar2;
  return {
      {"L2ColorLockCloseup", "L2ColorLockView",
       {.solution = EnteredAnswer{.answer = DigitFrames{{4, 2, 6, 3}},
                                  .prerequisites = {&M::light1, &M::light2, &M::light3, &M::light4}},
        .solved = &M::colordone,
        .prize = {{.name = "hammer", .item = 4, .taken = &M::hammer_taken}}},
        {{"lock", 1}, {"mm", 1}, {"lock1", 0}}},
      {"L2LetterLockCloseup", "L2LetterLockView",
       {.solution = EnteredAnswer{.answer = DigitFrames{{5, 1, 4}}, .prerequisites = {&M::done7}, .bar = "calsfun"},
        .solved = &M::letterdone,
        .prize = {{.name = "tool1", .item = 20, .taken = &M::tool1_taken}}}},
      {"L2ScissorsLockCloseup", "L2ScissorsLockView",
       {.solution = EnteredAnswer{.answer = DigitFrames{{4, 5, 9, 7}},
                                  .prerequisites = {&M::done1, &M::done2, &M::done3, &M::done4},
                                  .bar = "boxfun"},
        .solved = &M::numdone,
        .prize = {{.name = "sissor", .item = 27, .taken = &M::sissor_taken}},
        .setWhenOpen = {&M::reach1}},
        {{"lock", 1}, {"mm", 1}}},
      {"L2ScaleLockCloseup", "L2ScaleLockView",
       {.solution = EnteredAnswer{.answer = DigitFrames{{3, 4, 2}},
                                  .prerequisites = {&M::scale1_hit, &M::scale2_hit, &M::scale3_hit},
                                  .bar = "scalefun"},
        .solved = &M::movedone,
        .prize = {{.name = "tool5", .item = 29, .taken = &M::tool5_taken}}},
        {{"lock", 1}}},
  };
}

void bindWheelLock(BehaviourRegistry& registry, const WheelLockRow& row) {
  LockTable lock = row.lock;
  lock.cover = Cover{.ownBack = true};
  lock.opening = {.look = "a3", .fade = row.fade};
  bindCodeLockWithView(registry, row.closeup, row.view, std::move(lock));
}

}  // namespace

void registerL2WheelLocks(BehaviourRegistry& registry) {
  for (const WheelLockRow& row : wheelLocks()) bindWheelLock(registry, row);
  registry.bind<L2LightSwitchPanel>("L2LightSwitchPanel").children({"d1", "d2", "d3", "d4"});
  for (int k = 1; k <= L2LightSwitchPanel::kSwitches; ++k) {
    registry.bind<Clip>("L2LightSwitch" + std::to_string(k))
        .labels({L2LightSwitchPanel::kUnlitLabel, L2LightSwitchPanel::kLitLabel});
  }
}

}  // namespace vel
