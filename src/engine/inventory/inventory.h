#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "display/event.h"
#include "engine/inventory/inventory_bar.h"
#include "engine/inventory/inventory_site.h"

namespace vel {

// A level's inventory bar: held items, the take and its animation, selection,
// the item close-up panel, use and removal, and the list helpers of a level
// that keeps its lists in its store. The level document owns one and forwards
// its operations of the same names; the rules are the level's own.
class Inventory {
 public:
  Inventory(InventorySite& site, const InventoryRules& rules);
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;

  const InventoryBar& bar() const { return bar_; }

  // Wiring and the bar's set-up at the run's first scene.
  void inventrys();
  void unwireIcons();
  void setUpBar();
  void relay();

  // Taking.
  void subtakeInv(int item);
  void subtakeInv1(int item);
  bool taking() const { return takeRunning_; }

  // Count texts.
  void icon_text();
  void icon_hitted_text() { icon_text(); }
  void icon_text1();
  void icon_hitted_text1() { icon_text1(); }
  void same_obj_funs();
  void BtextFun();
  void ytextFun();
  void ntxt_fun();
  void ntxt_fun2();

  // Selection and the close-up panel.
  void pannalscontentclicks(Event& e);
  void pressIcon(Clip& icon);
  void btncloserfuns();
  DisplayObject* anothermov() const { return anothermov_.lock().get(); }

  // Use and removal.
  void coomonremo();
  void prev();
  // A remover by name (keyfun, boxfun, ...); false when the level has none of that name.
  bool runRemover(const std::string& name);
  void removeItems(const std::vector<int>& items);

  // The list helpers of a level that keeps its lists in its store.
  void PanelSpliceFun(int item);
  void newloops() { relay(); }
  void panMdFun();
  // Removes a spot from the rules' spot list <list> (from 1; MArr1 ..), searching from index 1.
  void MarrSpliceFun(int list, int spot);
  void newcall();

 private:
  int itemOf(const DisplayObject& icon) const;
  HeldList held() { return site_.heldItems(); }
  void beginTake(int item);
  // Shows item's take picture at `at`, scaled to `scale`, with the burst on the centre; false when the
  // bar lacks either.
  bool placeTakePicture(int item, Point at, double scale);
  void zoomfun12();
  void zoomfun131();
  void zoomfun1();
  void zoomfun123();
  void forloop2();
  void funloop();
  void refreshCountsAfterTake();
  void refreshCountTexts();
  // The rules' shown and held counts, by their index in the rules.
  void showShownCount(std::size_t index);
  void showHeldCount(std::size_t index);
  void countedLeaves(std::size_t index);
  const InventoryRules& rules() const { return bar_.rules(); }
  void showCount(int item, double count, bool makeVisible);
  void pressSelects(Clip& icon, int item);
  void wirePanelButton();
  void pressToggles(Clip& icon, int item);
  // Guards the take's callbacks: only those of the latest take act.
  bool current(unsigned take) const { return take == takeSerial_ && takeRunning_; }

  InventorySite& site_;
  Clip& document_;
  InventoryBar bar_;
  std::unordered_map<const DisplayObject*, int> ids_;  // each wired icon's `id`
  std::weak_ptr<DisplayObject> anothermov_;
  int takenItem_ = 0;
  unsigned takeSerial_ = 0;
  bool takeRunning_ = false;
};

}  // namespace vel
