#pragma once
// Seeded random play of one level through the headless driver: taps at
// random points and on live controls, drags, clock advances, trips to the
// background, device keys, network losses and returns, home and resume, and
// quits with a restart from the same store. broken() names the first thing
// that must always hold and does not, once play has been quiet a while.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/inventory/inventory.h"
#include "levels/level3/my_var3.h"
#include "runtime/memory_store.h"
#include "shell/shell_driver.h"

namespace vel::test {

class RandomPlay {
 public:
  RandomPlay(int level, unsigned seed) : level_(level), random_(seed) { start(); }

  void step() {
    switch (pick(100)) {
      case 0 ... 39: tapLiveControl(); break;
      case 40 ... 54: tapAnywhere(); break;
      case 55 ... 61: drag(); break;
      case 62 ... 79: game_->advanceMs(pick(3000)); break;
      case 80 ... 83: game_->deactivate(); game_->advanceMs(pick(500)); game_->activate(); break;
      case 84 ... 85: game_->pressKey(static_cast<DeviceKey>(pick(3))); break;
      case 86 ... 89: game_->setOnline(false); game_->advanceMs(pick(40)); game_->setOnline(true); break;
      case 90 ... 93: homeAndResume(); break;
      default: quitAndRestart(); break;
    }
    if (game_->device().quitRequested()) restart();  // the exit dialog's yes, the offline notice's quit
  }

  // What must hold once play has been quiet a while; empty when all does.
  std::string broken() {
    game_->advanceMs(2000);
    if (!game_->contentErrors().empty()) return "content error: " + game_->contentErrors().front();
    if (game_->sound().looping().size() > 1) return "more than one music loop";
    LevelDocument* level = game_->level();
    if (!level) return "";
    const std::vector<int> held = level->config().number == 3 ? heldOf(MyVar3::array) : level->array;
    if (std::set<int>(held.begin(), held.end()).size() != held.size()) return "a held item twice";
    // The bar is on the scene frames only; level 3's list outlives the level.
    const bool barShown = level->currentFrame() >= 4 && level->currentFrame() <= 9;
    const InventoryBar& bar = level->inventory().bar();
    for (std::size_t k = 0; barShown && k < held.size(); ++k) {
      const std::string item = std::to_string(held[k]);
      const Clip* icon = bar.icon(held[k]);
      if (!icon) return "no icon for held item " + item;
      const Clip* place = bar.slot(static_cast<int>(k));
      const bool onSlot = place && icon->x == place->x && icon->y == place->y;
      if (!onSlot && icon->x != bar.rules().parking.x) return "held item " + item + " neither on its slot nor parked";
    }
    if (const std::string twice = timerRunsTwice(*level); !twice.empty()) return twice;
    const bool levelEnding = game_->clip("nMc") && game_->clip("nMc")->currentFrame() != 1;
    if (level->once && !levelEnding && level->currentLabel() != "finalpages" && !game_->shell().state().isBackground &&
        !(level->mouseEnabled && level->mouseChildren && game_->root()->mouseEnabled))
      return "input left off";
    return "";
  }

 private:
  // A second copy of a one-second routine shows as a count that moves faster
  // than one a second: the countdown by more than one, the score by more than 7.
  std::string timerRunsTwice(const LevelDocument& level) {
    const double count = level.timeCnt;
    const int score = level.score;
    game_->advanceMs(1000);
    if (game_->level() != &level) return "";
    const double counted = count - level.timeCnt;
    if (counted > 1 && level.timeCnt != 480) return "the countdown ran " + std::to_string(counted) + " in a second";
    if (level.score - score > 7) return "the score rose " + std::to_string(level.score - score) + " in a second";
    return "";
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  static std::vector<int> heldOf(const List& list) {
    std::vector<int> held;
    for (const auto& v : list)
      if (auto* i = std::get_if<std::int64_t>(&v)) held.push_back(static_cast<int>(*i));
    return held;
  }

  void start() {
    game_ = std::make_unique<ShellDriver>(&stores_);
    game_->toLevelSelect();
    game_->openLevel(level_);
  }

  void restart() {
    const std::optional<Value> saved = stores_.open("VelLoran" + std::to_string(level_)).get("lastFrame");
    game_.reset();
    start();
    if (!saved || !game_->click("red.level.loadbtn")) return;
    auto* frame = std::get_if<std::int64_t>(&*saved);
    if (frame && *frame >= 4 && *frame <= 9 && game_->level()->currentFrame() != *frame)
      resumeFault_ = "the restart resumed frame " + std::to_string(game_->level()->currentFrame()) +
                     ", not the saved " + std::to_string(*frame);
  }

  void quitAndRestart() {
    game_->game().saveBeforeQuit();
    restart();
  }

  void homeAndResume() {
    if (!game_->level()) return;
    Event tap;
    game_->shell().hmeyes_Fun(tap);
    if (!game_->click("lmc.m" + std::to_string(level_))) return;
    game_->advanceMs(Ads::kInputBlockMs + 34);
    game_->click("red.level.loadbtn");
  }

  void liveControls(DisplayObject* at, std::vector<DisplayObject*>& found) {
    if (!at->visible) return;
    if (at->buttonMode) found.push_back(at);
    if (const Container* c = at->asContainer()) {
      for (const auto& child : c->children()) liveControls(child.get(), found);
    }
  }

  void tapLiveControl() {
    std::vector<DisplayObject*> controls;
    liveControls(game_->root(), controls);
    if (controls.empty()) return;
    DisplayObject* control = controls[static_cast<std::size_t>(pick(static_cast<int>(controls.size())))];
    if (auto p = game_->tapPoint(control)) {
      if (pick(2)) game_->clickAt(*p);
      else game_->pressAt(*p);
    }
  }

  Point anywhere() { return {static_cast<double>(pick(800)), static_cast<double>(pick(480))}; }

  void tapAnywhere() {
    const Point p = anywhere();
    switch (pick(3)) {
      case 0: game_->clickAt(p); break;
      case 1: game_->pressAt(p); break;
      default: game_->releaseAt(p); break;
    }
  }

  void drag() {
    Point from = anywhere(), to = anywhere();
    game_->pressAt(from);
    for (int i = 1; i <= 6; ++i) game_->moveTo({from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6});
    game_->releaseAt(to);
  }

 public:
  std::string resumeFault_;

 private:
  int level_;
  std::mt19937 random_;
  MemoryStoreFactory stores_;
  std::unique_ptr<ShellDriver> game_;
};

}  // namespace vel::test
