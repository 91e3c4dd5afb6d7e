// The close-ups that take both pieces of a counted item, then another item,
// then a last tap: hub 1's screw box and hub 4's gear mechanism (with the
// small view that shows how far the gear got).
#include <array>
#include <functional>
#include <optional>

#include "content/behaviour_registry.h"
#include "levels/level3/level3_behaviours.h"
#include "levels/level3/my_var3.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;

// A tap on `mc` opens it (frame "shut"); the pieces go in at `mc1`, one selection
// each, and show in `s1` and `s2` (frame "s1"); the tool is used at `mc2`
// (frame "s2"); a last tap on `mc3` finishes it on "end" and retires its spot.
// The piece item leaves the bar only through its count text reaching 0.
struct TwoPieceCloseup {
  const char* symbol;
  int spot;
  bool* opened;
  int pieceItem;
  CountRef count;
  std::array<std::reference_wrapper<bool>, 2> pieces;  // the first and the second piece in
  HeldCountCheck held;                                 // the piece's count in the level's rules
  int toolItem;
  bool* toolUsed;
  std::optional<FrameRef> afterToolFrom;  // a stretch played after the tool, or straight on
  FrameRef lastTapFrame;
  bool* finished;
  std::optional<FrameRef> afterLastTapFrom;
};

// Onto `next`: played from `from` when there is a stretch, else straight.
StageMove onto(const std::optional<FrameRef>& from, FrameRef next) {
  if (from) return Stretch{.from = *from, .next = next};
  return StopOn{next};
}

CloseupStages stagesOf(const TwoPieceCloseup& c) {
  const FrameRef kPiecesFrame = "s1", kToolFrame = "s2";
  return {{.frame = "shut", .flag = c.opened, .need = Tap{.control = "mc"}, .move = StopOn{kPiecesFrame}},
          {.frame = kPiecesFrame,
           .flag = &c.pieces[1].get(),
           .need = CountedUse{.control = "mc1",
                              .item = c.pieceItem,
                              .count = c.count,
                              .places = c.pieces,
                              .copies = {"s1", "s2"},
                              .eachUse = c.held,
                              .nextDelayMs = 0,
                              .sound = "",
                              .copiesByFrame = true},
           .move = StopOn{kToolFrame}},
          {.frame = kToolFrame,
           .flag = c.toolUsed,
           .need = ItemUse{.control = "mc2", .item = c.toolItem},
           .move = onto(c.afterToolFrom, c.lastTapFrame)},
          {.frame = c.lastTapFrame,
           .flag = c.finished,
           .need = Tap{.control = "mc3"},
           .move = onto(c.afterLastTapFrom, "end"),
           .retiresSpot = c.spot},
          {.frame = "end"}};
}

}  // namespace

void registerL3TwoPieceCloseups(BehaviourRegistry& registry) {
  // The screws come from the source book and the driver turns them; the watch
  // pieces come from the watch and dial lock D, and the gear sets it going.
  const TwoPieceCloseup closeups[] = {
      {"L3ScrewBoxCloseup",
       3,
       &V::open21,
       21,
       &V::srcCount,
       {V::src1_hitted, V::src2_hitted},
       HeldCountCheck{1},
       26,
       &V::drive_hitted,
       "s3",
       "s4",
       &V::open22,
       {}},
      {"L3GearMechanismCloseup",
       2,
       &V::open14,
       20,
       &V::peesCount,
       {V::pees1_hitted, V::pees2_hitted},
       HeldCountCheck{0},
       43,
       &V::gear_hitted,
       {},
       "s3",
       &V::open20,
       "aa"},
  };
  for (const TwoPieceCloseup& c : closeups) bindSpotCloseup(registry, c.symbol, stagesOf(c));
  bindFlagView(registry, "L3GearMechanismView",
               {.frames = {{&V::open14, std::string("s1")},
                           {&V::gear_hitted, std::string("s3")},
                           {&V::open20, std::string("end")}}});
}

}  // namespace vel
