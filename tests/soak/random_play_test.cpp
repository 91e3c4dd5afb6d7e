// Seeded random play of each level through the headless driver: taps at
// random points and on live controls, drags, clock advances, trips to the
// background, device keys, network losses and returns, home and resume, and
// quits with a restart from the same store. After each quiet spell the things
// that must always hold are checked. A failing seed is printed for replay:
// VELLORAN_SOAK_SEED=<seed> VELLORAN_SOAK_STEPS=<n> test_soak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/state/my_var3.h"
#include "runtime/memory_store.h"
#include "shell/shell_driver.h"

namespace vel::test {
namespace {

int envOr(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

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
    for (int item : held) {
      const DisplayObject* icon = game_->find("red.level.pannals.content.md" + std::to_string(item));
      if (!icon) return "no icon for held item " + std::to_string(item);
    }
    const bool levelEnding = game_->clip("nMc") && game_->clip("nMc")->currentFrame() != 1;
    if (level->once && !levelEnding && level->currentLabel() != "finalpages" && !game_->shell().isBackground &&
        !(level->mouseEnabled && level->mouseChildren && game_->root()->mouseEnabled))
      return "input left off";
    return "";
  }

 private:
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

TEST(Soak, RandomPlayKeepsWhatMustAlwaysHold) {
  const int steps = envOr("VELLORAN_SOAK_STEPS", 1500);
  const unsigned seed = static_cast<unsigned>(envOr("VELLORAN_SOAK_SEED", 20261226));
  constexpr int kQuietEvery = 25;
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(::testing::Message() << "level " << level << ", seed " << seed << " (VELLORAN_SOAK_SEED)");
    RandomPlay play(level, seed + static_cast<unsigned>(level));
    for (int i = 1; i <= steps; ++i) {
      play.step();
      if (i % kQuietEvery != 0 && i != steps) continue;
      std::string fault = play.broken();
      if (fault.empty()) fault = play.resumeFault_;
      ASSERT_EQ(fault, "") << "after step " << i;
    }
  }
}

}  // namespace
}  // namespace vel::test
