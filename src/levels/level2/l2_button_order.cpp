// Level 2's two button-order locks (hub 1 m4, hub 3 m2), their scene views and
// the passage that the first one opens.
#include "content/behaviour_registry.h"
#include "levels/level2/my_var2.h"
#include "levels/level2/l2_reward_pickups.h"
#include "levels/level2/level2_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL2ButtonOrder(BehaviourRegistry& registry) {
  // Hub 1's six-button panel, once the radio has been used, opens the passage
  // beside it. Once solved the hub stops opening the spot; a resumed game that
  // reopens it shows the buttons, and the order changes nothing.
  bindCodeLock(registry, "L2ButtonOrderCloseup",
               {.solution = EnteredAnswer{.answer = ButtonOrder{{1, 2, 3, 4, 5, 6}},
                                          .prerequisites = {&MyVar2::uli_hit},
                                          .waitMs = 0},
                .solved = &MyVar2::countclick,
                .cover = NoCover{},
                .skipsWhenSolved = false,
                .opening = {.look = "a3"}});
  // Hub 3's three-button lock: it plays on from "opening" into its overlay's
  // fade, which shows tool2.
  bindCodeLock(registry, "L2SequenceLockCloseup",
               {.solution = EnteredAnswer{.answer = ButtonOrder{{1, 3, 2, 1, 2, 3}},
                                          .prerequisites = {&MyVar2::tape_hit, &MyVar2::reach1},
                                          .waitMs = 0},
                .solved = &MyVar2::countclick1,
                .cover = Cover{.ownBack = true},
                .opening = {.look = "a3",
                            .fade = {{.name = "lock", .to = 0}},
                            .played = PlayedOpening{.from = "opening", .input = InputStaysOn{}}},
                .prize = {l2Plain("tool2", 21, &MyVar2::tool2_taken)}});
  // Hub 1's spot m4: its small look opens the passage `mm` once solved.
  bindFlagView(registry, "L2ButtonOrderView",
               {.frames = {{.flag = &MyVar2::countclick, .frame = PassageDoor::kOpenFrame}}, .child = "mm"});
  // Opened by the view above alone: its shut frame takes no taps.
  bindPassageDoor(registry, "L2PassageDoor", {.behind = "f1"});
  bindSpotView(registry, "L2SequenceLockView",
               {.done = &MyVar2::countclick1, .copies = {{.name = "tool2", .taken = &MyVar2::tool2_taken}}});
}

}  // namespace vel
