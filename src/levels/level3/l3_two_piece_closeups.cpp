// Hub 4's gear mechanism and the small view that shows how far it got.
#include "content/behaviour_registry.h"
#include "engine/state/my_var3.h"
#include "levels/level3/l3_gear_mechanism.h"
#include "levels/level3/level3_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {

void registerL3GearMechanism(BehaviourRegistry& registry) {
  using V = MyVar3;
  registry.bind<L3GearMechanismCloseup>("L3GearMechanismCloseup")
      .children({"mc"})
      .childrenOn(L3GearMechanismCloseup::kPiecesFrame, {"mc1", "s1", "s2"})
      .childrenOn("s2", {"mc2"})
      .childrenOn("s3", {"mc3"})
      .labels({"s2", "s3", "aa", "end"});
  bindFlagView(registry, "L3GearMechanismView",
               {.frames = {{&V::open14, 3}, {&V::gear_hitted, std::string("s3")}, {&V::open20, std::string("end")}}});
}

}  // namespace vel
