/*
 * Runs the gear mechanism as a chain of stopped frames, each waiting for one tap or item and
 * moving on once its flag in MyVar3 is set. Progress lives in those flags and not in the clip, so
 * a newly built close-up starts on frame 1 and hops forward through the enter methods to the first
 * step still undone. The final tap retires the spot, then plays the closing stretch from "aa" with
 * input off.
 */
#include "levels/level3/l3_gear_mechanism.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "engine/state/my_var3.h"
#include "levels/level3/l3_item_use.h"
#include "props/buttons.h"
#include "props/level_link.h"
#include "props/spot_host.h"

namespace vel {

using V = MyVar3;

L3GearMechanismCloseup::L3GearMechanismCloseup(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] { enterClosed(); });
  addFrameScript(kPiecesFrame, [this] { enterPieces(); });
  addFrameScript("s2", [this] { enterGear(); });
  addFrameScript("s3", [this] { enterLastTap(); });
  addFrameScript("aa", [this] { block_.begin(*this); });
  addFrameScript(kInputOnFrame, [this] { block_.end(); });
  // This frame is also reached straight from enterLastTap, where no block was begun, so end() here
  // can run without a matching begin().
  addFrameScript("end", [this] {
    stop();
    block_.end();
  });
}

void L3GearMechanismCloseup::enterClosed() {
  stop();
  // The later flag is tested first: once the second piece is in, open14 is set too, and testing
  // that first would stop on the pieces frame again.
  if (V::pees2_hitted) {
    gotoAndStop("s2");
  } else if (V::open14) {
    gotoAndStop(kPiecesFrame);
  } else {
    wireButton(child("mc"), this, &L3GearMechanismCloseup::mc_fun);
  }
}

void L3GearMechanismCloseup::mc_fun(Event&) {
  V::open14 = true;
  gotoAndStop(kPiecesFrame);
}

void L3GearMechanismCloseup::enterPieces() {
  stop();
  const std::pair<const char*, bool> places[] = {{"s1", V::pees1_hitted}, {"s2", V::pees2_hitted}};
  for (const auto& [name, fitted] : places) {
    Clip* place = child<Clip>(name);
    if (place && fitted) place->gotoAndStop(place->totalFrames());
  }
  wireButton(child("mc1"), this, &L3GearMechanismCloseup::mc1_fun);
}

// Stays wired between the two pieces: with both held, the player selects
// item 20 again for the second.
void L3GearMechanismCloseup::mc1_fun(Event&) {
  LevelDocument* level = levelOf(*this);
  if (!level || !itemSelected(*this, kPieceItem)) return;
  const InventoryBar& bar = level->inventory().bar();
  for (int i = 0; i <= V::Ntotal; ++i) {
    if (Clip* slot = bar.slot(i)) slot->gotoAndStop(1);
  }
  bar.captionNone();
  // The first use fills s1 and stays on this frame; the second fills s2 and leaves. The "s2" in
  // fitPiece names a child clip, while the one in gotoAndStop is a frame label.
  if (!V::pees1_hitted) {
    fitPiece(V::pees1_hitted, "s1");
  } else if (!V::pees2_hitted) {
    fitPiece(V::pees2_hitted, "s2");
    gotoAndStop("s2");
  }
}

// The item's icon leaves the bar only when its count reaches 0.
void L3GearMechanismCloseup::fitPiece(bool& fitted, const char* place) {
  fitted = true;
  // The count drops before BtextFun is called, so code there that reads peesCount gets the new
  // number.
  V::peesCount -= 1;
  LevelDocument* level = levelOf(*this);
  if (!level) return;
  if (Clip* icon = level->inventory().bar().icon(kPieceItem)) icon->gotoAndStop(1);
  level->inventory().BtextFun();
  if (Clip* shown = child<Clip>(place)) shown->gotoAndStop(2);
}

void L3GearMechanismCloseup::enterGear() {
  stop();
  if (V::gear_hitted) {
    gotoAndStop("s3");
    return;
  }
  wireButton(child("mc2"), this, &L3GearMechanismCloseup::mc2_fun);
}

void L3GearMechanismCloseup::mc2_fun(Event& e) {
  // The button is unwired only after this test, so a tap with another item selected leaves it
  // ready for the gear.
  if (V::gear_hitted || !itemSelected(*this, kGearItem)) return;
  unwireButton(e.currentTarget, this, &L3GearMechanismCloseup::mc2_fun);
  V::gear_hitted = true;
  dropUsedItem(*this, kGearItem);
  gotoAndStop("s3");
}

void L3GearMechanismCloseup::enterLastTap() {
  stop();
  if (V::open20) {
    gotoAndStop("end");
    return;
  }
  wireButton(child("mc3"), this, &L3GearMechanismCloseup::mc3_fun);
}

void L3GearMechanismCloseup::mc3_fun(Event& e) {
  unwireButton(e.currentTarget, this, &L3GearMechanismCloseup::mc3_fun);
  V::open20 = true;
  if (SpotHost* hub = SpotHost::of(*this)) hub->retireSpot(kSpot);
  gotoAndPlay("aa");
}

}  // namespace vel
