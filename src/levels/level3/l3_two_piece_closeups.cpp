// The close-ups that take both pieces of a counted item, then another item,
// then a last tap: hub 1's screw box and hub 4's gear mechanism (with the
// small view that shows how far the gear got).
#include <array>
#include <optional>

#include "content/behaviour_registry.h"
#include "engine/inventory/inventory.h"
#include "levels/level3/my_var3.h"
#include "levels/level3/level3_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;

// A tap on `mc` opens it (frame 1); the pieces go in at `mc1`, one selection
// each, and show in `s1` and `s2` (frame 2); the tool is used at `mc2` (frame
// 3); a last tap on `mc3` finishes it and retires its spot. The piece item
// leaves the bar only through its count text reaching 0.
struct TwoPieceCloseup {
  const char* symbol;
  int spot;
  bool* opened;
  int pieceItem;
  CountRef count;
  std::array<bool*, 2> pieces;  // the first and the second piece in
  void (Inventory::*showCount)();
  int toolItem;
  bool* toolUsed;
  std::optional<PlayedStretch> afterTool;
  int lastTapFrame;
  bool* finished;
  std::optional<PlayedStretch> afterLastTap;
  int endFrame;
};

CloseupStages stagesOf(const TwoPieceCloseup& c) {
  constexpr int kPiecesFrame = 2, kToolFrame = 3;
  return {{.frame = 1, .flag = c.opened, .control = "mc", .next = kPiecesFrame},
          {.frame = kPiecesFrame,
           .flag = c.pieces[1],
           .control = "mc1",
           .item = c.pieceItem,
           .counted = CountedUse{.count = c.count,
                                 .places = c.pieces,
                                 .copies = {"s1", "s2"},
                                 .refresh = c.showCount,
                                 .nextDelayMs = 0,
                                 .sound = "",
                                 .copiesByFrame = true},
           .next = kToolFrame},
          {.frame = kToolFrame,
           .flag = c.toolUsed,
           .control = "mc2",
           .item = c.toolItem,
           .stretch = c.afterTool,
           .next = c.lastTapFrame},
          {.frame = c.lastTapFrame,
           .flag = c.finished,
           .control = "mc3",
           .stretch = c.afterLastTap,
           .next = c.endFrame,
           .retiresSpot = c.spot},
          {.frame = c.endFrame}};
}

}  // namespace

void registerL3TwoPieceCloseups(BehaviourRegistry& registry) {
  // The screws come from the source book and the driver turns them; the watch
  // pieces come from the watch and dial lock D, and the gear sets it going.
  const TwoPieceCloseup closeups[] = {
      {"L3ScrewBoxCloseup", 3, &V::open21, 21, &V::srcCount, {&V::src1_hitted, &V::src2_hitted},
       &Inventory::ytextFun, 26, &V::drive_hitted, PlayedStretch{.from = 4, .last = 8}, 9, &V::open22, {}, 10},
      {"L3GearMechanismCloseup", 2, &V::open14, 20, &V::peesCount, {&V::pees1_hitted, &V::pees2_hitted},
       &Inventory::BtextFun, 43, &V::gear_hitted, {}, 4, &V::open20, PlayedStretch{.from = 5, .last = 6}, 7},
  };
  for (const TwoPieceCloseup& c : closeups) bindSpotCloseup(registry, c.symbol, stagesOf(c));
  bindFlagView(registry, "L3GearMechanismView",
               {.frames = {{&V::open14, std::string("s1")}, {&V::gear_hitted, std::string("s3")}, {&V::open20, std::string("end")}}});
}

}  // namespace vel
