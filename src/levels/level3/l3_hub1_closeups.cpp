// Hub 1's flap and remote target, with the small views that show how far
// they and the screw box got.
#include "content/behaviour_registry.h"
#include "levels/level3/my_var3.h"
#include "levels/level3/level3_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;

// One tap (or one use of an item) on `mc`, waiting on "waiting", that plays
// from "playing" with input off up to "rest"; entered done, it shows "end".
struct StretchBinding {
  const char* symbol;
  bool* done;
  int item;       // 0: a plain tap
  bool* armedBy;  // the target takes no input until this is set
};

void bindStretch(BehaviourRegistry& registry, const StretchBinding& b) {
  bindSpotCloseup(registry, b.symbol,
                  {{.frame = "waiting",
                    .flag = b.done,
                    .need = tapOrUse("mc", b.item, b.armedBy),
                    .move = Stretch{.from = "playing", .next = "rest"},
                    .skipTo = "end"},
                   {.frame = "rest"},
                   {.frame = "end"}});
}

}  // namespace

void registerL3Hub1Closeups(BehaviourRegistry& registry) {
  const StretchBinding stretches[] = {
      {"L3FlapClueCloseup", &V::open17, 0, nullptr},
      {"L3RemoteTargetCloseup", &V::remote_hitted, 44, &V::open22},
  };
  for (const StretchBinding& b : stretches) bindStretch(registry, b);

  bindSpotView(registry, "L3FlapClueView", ViewTable{&V::open17, {}, "end"});
  bindSpotView(registry, "L3ScrewBoxView", ViewTable{&V::open21, {}, "s1"});
  bindSpotView(registry, "L3RemoteTargetView", ViewTable{&V::remote_hitted, {}, "end"});
}

}  // namespace vel
