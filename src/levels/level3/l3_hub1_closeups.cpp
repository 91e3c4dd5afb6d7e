// Hub 1's flap, screw box and remote target, with the small views that show
// how far each got.
#include "content/behaviour_registry.h"
#include "engine/state/my_var3.h"
#include "levels/level3/l3_screw_box_closeup.h"
#include "levels/level3/l3_stretch_closeup.h"
#include "levels/level3/level3_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;

struct StretchBinding {
  const char* symbol;
  L3StretchRow row;
};

void bindStretch(BehaviourRegistry& registry, const StretchBinding& b) {
  const L3StretchRow row = b.row;
  registry
      .bind(b.symbol,
            [row](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
              return std::make_shared<L3StretchCloseup>(std::move(timeline), row);
            })
      .children({"mc"})
      .labels({"end"});
}

}  // namespace

void registerL3Hub1Closeups(BehaviourRegistry& registry) {
  const StretchBinding stretches[] = {
      {"L3FlapClueCloseup", {&V::open17, 0, nullptr, 3, 4}},
      {"L3RemoteTargetCloseup", {&V::remote_hitted, 44, &V::open22, 7, 8}},
  };
  for (const StretchBinding& b : stretches) bindStretch(registry, b);

  registry
      .bind("L3ScrewBoxCloseup",
            [](std::shared_ptr<const Timeline> timeline) -> std::shared_ptr<Clip> {
              return std::make_shared<L3ScrewBoxCloseup>(std::move(timeline));
            })
      .children({"mc"})
      .childrenOn(2, {"mc1", "s1", "s2"})
      .childrenOn(3, {"mc2"})
      .childrenOn(9, {"mc3"})
      .labels({"s1", "s2", "s3", "s4", "end"});

  bindSpotView(registry, "L3FlapClueView", ViewTable{&V::open17, {}, 3});
  bindSpotView(registry, "L3ScrewBoxView", ViewTable{&V::open21, {}, 2});
  bindSpotView(registry, "L3RemoteTargetView", ViewTable{&V::remote_hitted, {}, 3});
}

}  // namespace vel
