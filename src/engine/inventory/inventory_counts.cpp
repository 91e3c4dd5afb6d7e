/*
 * Writes the counts of stackable items onto their icons and, in level 3, takes an item off the bar
 * when its count runs out. The numbers live in the level's state store and are read afresh on each
 * call, so these functions must run after a count changes. The two refresh functions choose the
 * set that fits the level: items 5 and 7 in level 1, 5 in level 2, 20 and 21 in level 3.
 */
#include "engine/inventory/inventory.h"

#include <cmath>
#include <sstream>

#include "display/text_field.h"
#include "engine/state/my_var1.h"
#include "engine/state/my_var2.h"
#include "engine/state/my_var3.h"

namespace vel {
namespace {

// A count as the player reads it: "2", not "2.0".
std::string decimalText(double value) {
  std::ostringstream out;
  // Fifteen digits hide binary rounding, so 0.1 + 0.2 reads 0.3.
  out.precision(15);
  // Negative zero equals 0 too, so it is written as 0 and not as -0.
  out << (value == 0 ? 0.0 : value);
  return out.str();
}

double& iconCount(int level) { return level == 2 ? MyVar2::IconCount : MyVar1::IconCount; }
double& iconCount1(int level) { return level == 2 ? MyVar2::IconCount1 : MyVar1::IconCount1; }

}  // namespace

void Inventory::showCount(int item, double count, bool makeVisible) {
  Clip* icon = bar_.icon(item);
  auto* text = icon ? icon->child<TextField>("gtxt") : nullptr;
  if (!text) return;
  // Without makeVisible the text keeps its present visibility; it is not hidden.
  if (makeVisible) text->visible = true;
  text->text = decimalText(count);
}

void Inventory::icon_text() { showCount(5, iconCount(level()), false); }
void Inventory::icon_text1() { showCount(7, iconCount1(level()), false); }

void Inventory::same_obj_funs() {
  icon_text();
  icon_hitted_text();
  // Item 7 is a gap in level 2, so its count is written in level 1 only.
  if (level() == 1) {
    icon_text1();
    icon_hitted_text1();
  }
}

void Inventory::ntxt_fun() { showCount(20, MyVar3::peesCount, true); }
void Inventory::ntxt_fun2() { showCount(21, MyVar3::srcCount, true); }

// At zero or below, the icon is parked and the item leaves the list, then the rest close up.
// Calling this again for an item already gone is harmless, as remove() just returns false.
void Inventory::countedLeaves(int item, int count) {
  if (count <= 0) {
    bar_.park(item);
    HeldList list = held();
    list.remove(item);
    if (!list.empty()) relay();
  }
  showCount(item, count, true);
}

void Inventory::BtextFun() { countedLeaves(20, MyVar3::peesCount); }
void Inventory::ytextFun() { countedLeaves(21, MyVar3::srcCount); }

void Inventory::refreshCountsAfterTake() {
  if (level() == 3) {
    BtextFun();
    ytextFun();
  } else {
    same_obj_funs();
  }
}

void Inventory::refreshCountTexts() {
  if (level() == 3) {
    BtextFun();
    ytextFun();
    ntxt_fun();
    ntxt_fun2();
  } else {
    same_obj_funs();
  }
}

}  // namespace vel
