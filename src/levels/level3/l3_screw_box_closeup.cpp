/*
 * Runs the screw box through its steps: open it, place two pieces, use the driver, then tap once
 * more. Each step sets a flag in MyVar3, and the enter methods read these flags to pass over
 * finished steps, so a newly built close-up resumes where the player left off. Only the driver's
 * step plays a stretch, with input off from frame 4 to 8; the other steps jump between stopped
 * frames.
 */
#include "levels/level3/l3_screw_box_closeup.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "engine/state/my_var3.h"
#include "levels/level3/l3_item_use.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/spot_host.h"

namespace vel {

using V = MyVar3;

L3ScrewBoxCloseup::L3ScrewBoxCloseup(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] { enterClosed(); });
  addFrameScript(2, [this] { enterPieces(); });
  addFrameScript(3, [this] { enterDriver(); });
  addFrameScript(4, [this] { block_.begin(*this); });
  addFrameScript(8, [this] { block_.end(); });
  addFrameScript(9, [this] { enterLastTap(); });
  addFrameScript(10, [this] { stop(); });
}

void L3ScrewBoxCloseup::enterClosed() {
  stop();
  if (V::open21) {
    gotoAndStop("s1");
    return;
  }
  wireButton(child("mc"), this, &L3ScrewBoxCloseup::mc_fun);
}

void L3ScrewBoxCloseup::mc_fun(Event& e) {
  unwireButton(e.currentTarget, this, &L3ScrewBoxCloseup::mc_fun);
  V::open21 = true;
  gotoAndStop(2);
}

void L3ScrewBoxCloseup::enterPieces() {
  stop();
  if (V::src2_hitted) {
    gotoAndStop("s2");
    return;
  }
  const std::pair<const char*, bool> places[] = {{"s1", V::src1_hitted}, {"s2", V::src2_hitted}};
  // A piece placed earlier is shown on its clip's last frame, so a half-finished box keeps its
  // first piece when it is entered again.
  for (const auto& [name, placed] : places) {
    Clip* place = dynamic_cast<Clip*>(child(name));
    if (place && placed) place->gotoAndStop(place->totalFrames());
  }
  wireButton(child("mc1"), this, &L3ScrewBoxCloseup::mc1_fun);
}

void L3ScrewBoxCloseup::mc1_fun(Event&) {
  LevelDocument* level = levelOf(*this);
  // Nothing is unwired here, since the same button takes both pieces; a tap without the piece
  // selected changes nothing.
  if (!level || !itemSelected(*this, kPieceItem)) return;
  const InventoryBar& bar = level->inventory().bar();
  for (int i = 0; i <= V::Ntotal; ++i) {
    if (Clip* slot = bar.slot(i)) slot->gotoAndStop(1);
  }
  bar.captionNone();
  // The flags choose the place, so the order is fixed: the first piece goes to s1 and the frame
  // stays, the second goes to s2 and frame 3 follows.
  if (!V::src1_hitted) {
    placePiece(V::src1_hitted, "s1");
  } else if (!V::src2_hitted) {
    placePiece(V::src2_hitted, "s2");
    gotoAndStop(3);
  }
}

// The piece's icon leaves the bar only through the count reaching 0.
void L3ScrewBoxCloseup::placePiece(bool& placed, const char* place) {
  placed = true;
  // Lowered before ytextFun is called, so code there that reads srcCount gets the new number.
  V::srcCount -= 1;
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  if (Clip* icon = level->inventory().bar().icon(kPieceItem)) icon->gotoAndStop(1);
  level->inventory().ytextFun();
  if (Clip* shown = dynamic_cast<Clip*>(child(place))) shown->gotoAndStop(2);
}

void L3ScrewBoxCloseup::enterDriver() {
  stop();
  if (V::drive_hitted) {
    gotoAndStop("s4");
    return;
  }
  wireButton(child("mc2"), this, &L3ScrewBoxCloseup::mc2_fun);
}

void L3ScrewBoxCloseup::mc2_fun(Event& e) {
  // Tested before unwiring, so a tap with the wrong item does not use up the button.
  if (V::drive_hitted || !itemSelected(*this, kDriverItem)) return;
  unwireButton(e.currentTarget, this, &L3ScrewBoxCloseup::mc2_fun);
  V::drive_hitted = true;
  dropUsedItem(*this, kDriverItem);
  gotoAndPlay("s3");
}

void L3ScrewBoxCloseup::enterLastTap() {
  stop();
  if (V::open22) {
    gotoAndStop("end");
    return;
  }
  wireButton(child("mc3"), this, &L3ScrewBoxCloseup::mc3_fun);
}

void L3ScrewBoxCloseup::mc3_fun(Event& e) {
  unwireButton(e.currentTarget, this, &L3ScrewBoxCloseup::mc3_fun);
  // This flag also arms hub 1's remote target, which takes no input until it is set, so it must
  // stay tied to the last tap.
  V::open22 = true;
  if (SpotHost* hub = SpotHost::of(*this)) hub->retireSpot(kSpot);
  gotoAndStop("end");
}

}  // namespace vel
