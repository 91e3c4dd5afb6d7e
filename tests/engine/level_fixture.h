#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/level_document.h"
#include "engine/level_host.h"
#include "levels/level1/my_var1.h"
#include "levels/level2/my_var2.h"
#include "levels/level3/my_var3.h"
#include "support/game_driver.h"

namespace vel::test {

// Stands in for the shell: counts the wiring requests and can look at the
// level at the moment of one.
class RecordingHost : public LevelHost {
 public:
  void ListenerFun() override {
    ++listenerCalls;
    if (onListen) onListen();
  }
  void setLevelCompleted() override { completed = true; }

  int listenerCalls = 0;
  bool completed = false;
  std::function<void()> onListen;
};

// A level and its state store, named independently of the engine's own
// configuration so that the tests check it.
struct LevelCase {
  int number;
  int* lastFrame;
  int* topCount;
  std::string* zoomCount;  // level 3 only
  Store& (*so)();
  const char* arrowSound;
};

inline const LevelCase& levelCase(int number) {
  static const LevelCase cases[] = {
      {1, &MyVar1::lastFrame, &MyVar1::TopCount, nullptr, &MyVar1::so, "Button"},
      {2, &MyVar2::lastFrame, &MyVar2::TopCount, nullptr, &MyVar2::so, "Button"},
      {3, &MyVar3::lastFrame, &MyVar3::TopCount, &MyVar3::ZoomCount, &MyVar3::so, "button"},
  };
  return cases[number - 1];
}

// The game with one level document placed on the root as the shell would
// place it, before the shell exists to do so.
class LevelFixture {
 public:
  explicit LevelFixture(int number) : number_(number) {}

  // Creates the document and shows its start page.
  LevelDocument& open() {
    std::shared_ptr<Clip> made = driver.game().library().create("Velloran" + std::to_string(number_));
    level = dynamic_cast<LevelDocument*>(made.get());
    EXPECT_NE(level, nullptr) << "Velloran" << number_ << " is not a level document";
    made->name = "level";
    level->setHost(&host);
    driver.root()->addChild(made);
    level->gotoAndStop(2);
    return *level;
  }

  // The shell's play: a new game, then the first scene.
  void newGame() {
    level->startFun();
    level->gametimeStart = true;
    level->gotoAndStop("main");
  }

  // Enters a scene the way a prop's jump does, even the scene shown.
  void enter(const std::string& label) {
    level->gotoAndStop(3);
    level->gotoAndStop(label);
  }

  std::string at(const std::string& name) const { return "level." + name; }
  std::string label() const { return level->currentLabel(); }
  const LevelCase& state() const { return levelCase(number_); }
  int loops() {
    int n = 0;
    for (const auto& call : driver.sound().calls()) {
      if (call.action == RecordingSound::Action::Loop) ++n;
    }
    return n;
  }

  GameDriver driver;
  RecordingHost host;
  LevelDocument* level = nullptr;

 private:
  int number_;
};

}  // namespace vel::test
