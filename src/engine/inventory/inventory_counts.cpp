#include "engine/inventory/inventory.h"

#include <cmath>
#include <sstream>

#include "display/text_field.h"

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

}  // namespace

void Inventory::showCount(int item, double count, bool makeVisible) {
  Clip* icon = bar_.icon(item);
  auto* text = icon ? icon->child<TextField>("gtxt") : nullptr;
  if (!text) return;
  // Without makeVisible the text keeps its present visibility; it is not hidden.
  if (makeVisible) text->visible = true;
  text->text = decimalText(count);
}

void Inventory::showShownCount(std::size_t index) {
  const auto& counts = rules().shownCounts;
  if (index < counts.size()) showCount(counts[index].item, *counts[index].count, false);
}

void Inventory::icon_text() { showShownCount(0); }
void Inventory::icon_text1() { showShownCount(1); }

void Inventory::same_obj_funs() {
  for (std::size_t i = 0; i < rules().shownCounts.size(); ++i) showShownCount(i);
}

void Inventory::showHeldCount(std::size_t index) {
  const auto& counts = rules().heldCounts;
  if (index < counts.size()) showCount(counts[index].item, *counts[index].count, true);
}

void Inventory::ntxt_fun() { showHeldCount(0); }
void Inventory::ntxt_fun2() { showHeldCount(1); }

// A held count that fell to 0 takes its item out of the bar.
void Inventory::countedLeaves(std::size_t index) {
  const auto& counts = rules().heldCounts;
  if (index >= counts.size()) return;
  const int item = counts[index].item;
  const int count = *counts[index].count;
  if (count <= 0) {
    bar_.park(item);
    HeldList list = held();
    list.remove(item);
    if (!list.empty()) relay();
  }
  showCount(item, count, true);
}

void Inventory::BtextFun() { countedLeaves(0); }
void Inventory::ytextFun() { countedLeaves(1); }

// A level has either shown counts or held counts; each refresh does what its kind needs.
void Inventory::refreshCountsAfterTake() {
  same_obj_funs();
  for (std::size_t i = 0; i < rules().heldCounts.size(); ++i) countedLeaves(i);
}

void Inventory::refreshCountTexts() {
  refreshCountsAfterTake();
  for (std::size_t i = 0; i < rules().heldCounts.size(); ++i) showHeldCount(i);
}

}  // namespace vel
