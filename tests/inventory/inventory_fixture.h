#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/current_library.h"
#include "content/symbol_library.h"
#include "display/clip.h"
#include "display/text_field.h"
#include "engine/inventory/inventory.h"
#include "engine/level_registry.h"
#include "levels/level3/my_var3.h"
#include "support/game_driver.h"
#include "runtime/services.h"
#include "runtime/sound.h"

namespace vel::test {

// A stand-in level document: the bar's clips of one level's art on a clip
// whose frame 2 is labelled "main", on top of the stage, with input blocking
// done as the level does it.
class InventoryFixture : public InventorySite {
 public:
  explicit InventoryFixture(int level)
      : level(level), doc(makeDocument(driver, level)), inventory(*this, levelDefinition(level)->inventory) {}

  Clip& inventoryDocument() override { return *doc; }
  HeldList heldItems() override { return level == 3 ? HeldList(MyVar3::array) : HeldList(array); }
  int& takeStageCount() override { return zm; }
  void DisabledFunc() override { doc->mouseEnabled = doc->mouseChildren = false; }
  void EnabledFunc() override { doc->mouseEnabled = doc->mouseChildren = true; }
  void playSound(const std::string& name) override { services().sound.play(name); }

  // Time in 10 ms steps, so every stage of an animation ends on a step.
  void run(int ms) {
    for (int t = 0; t < ms; t += 10) {
      driver.game().scheduler().advanceBy(10);
      driver.game().tweens().update();
    }
  }
  // A player's press on the object; false when it cannot be reached.
  bool press(const DisplayObject* object) {
    auto p = driver.tapPoint(object);
    if (!p) return false;
    driver.pressAt(*p);
    return true;
  }
  bool pressIcon(int item) { return press(icon(item)); }
  // A paged bar (level 2's shows a page of its strip) turned on, as a player
  // turns it, until the object shows through its window; a bar without pages
  // stays as it is.
  void pageTo(const DisplayObject* object) {
    Clip* bar = inventory.bar().bar();
    DisplayObject* up = bar ? bar->getChildByName("Up_Arr") : nullptr;
    for (int turn = 0; up && turn < 12 && !driver.tapPoint(object); ++turn) {
      if (!press(up)) return;
      run(1100);
    }
  }

  // Holds the items (newest first) as a resumed game would, and sets the bar up.
  void hold(const std::vector<int>& items) {
    HeldList list = heldItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) list.pushFront(*it);
    inventory.setUpBar();
  }
  std::vector<int> held() {
    HeldList list = heldItems();
    std::vector<int> out;
    for (int i = 0; i < list.size(); ++i) out.push_back(list.at(i));
    return out;
  }

  Clip* icon(int item) const { return inventory.bar().icon(item); }
  Clip* slot(int index) const { return inventory.bar().slot(index); }
  Clip* caption() const { return inventory.bar().caption(); }
  Clip* panel() const { return inventory.bar().panel(); }
  Clip* picture() const { return inventory.bar().picture(); }
  Clip* burst() const { return inventory.bar().burst(); }
  std::string countText(int item) const { return icon(item)->child<TextField>("gtxt")->text; }
  Point at(const DisplayObject* o) const { return {o->x, o->y}; }
  bool inputOn() const { return doc->mouseChildren; }
  // Items whose icon shows its selected frame.
  std::vector<int> selected() const {
    std::vector<int> out;
    for (int n = 1; n <= inventory.bar().iconTotal(); ++n)
      if (const Clip* i = icon(n); i && i->currentFrame() == 2) out.push_back(n);
    return out;
  }
  std::vector<int> highlightedSlots() const {
    std::vector<int> out;
    for (int k = 0; k <= inventory.bar().lastSlot(); ++k)
      if (slot(k)->currentFrame() == 2) out.push_back(k);
    return out;
  }

  GameDriver driver;
  int level;
  std::vector<int> array;
  int zm = 0;
  std::shared_ptr<Clip> doc;
  Inventory inventory;

 private:
  static std::shared_ptr<Clip> makeDocument(GameDriver& driver, int level) {
    auto timeline = std::make_shared<Timeline>();
    timeline->symbol = "InventoryFixtureDocument";
    timeline->totalFrames = 3;
    timeline->labels = {{"playpage", 1}, {"main", 2}, {"f1", 3}};
    auto doc = std::make_shared<Clip>(timeline);
    doc->name = "fixtureDocument";
    const std::string p = "L" + std::to_string(level);
    const std::pair<const char*, std::string> parts[] = {
        {"pannals", p + "Bar"}, {"ntxt", p + "Caption"}, {"panel", level == 3 ? "L3ItemPanel" : p + "Panel"},
        {"drops", "TakeBurst"}, {"called", "ItemPicture" + std::to_string(level)}};
    for (const auto& [name, symbol] : parts) {
      std::shared_ptr<Clip> child = library().create(symbol);
      child->name = name;
      doc->addChild(child);
    }
    if (level != 3) doc->getChildByName("panel")->x = 1000;
    doc->getChildByName("called")->x = -500;
    doc->getChildByName("drops")->x = -500;
    driver.game().stage().addChild(doc);
    doc->gotoAndStop("main");
    return doc;
  }
};

}  // namespace vel::test
