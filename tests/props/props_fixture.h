#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"
#include "display/timeline.h"
#include "engine/level_document.h"
#include "levels/level1/my_var1.h"
#include "props/spot_closeup.h"
#include "../engine/level_fixture.h"

namespace vel::test {

// A part of a small prop: a 60 x 60 box named `name` on frames first..last.
inline ChildPlacement part(const std::string& name, int first, int last, double x, double y = 0) {
  ChildPlacement p;
  p.name = name;
  // The factory in timeline dereferences the look without a check, so a placement handed to it
  // must have one.
  p.look = Look{};
  p.look->shape = Look::Shape::Rect;
  p.look->width = 60;
  p.look->height = 60;
  p.look->fill = 0xCCCCCC;
  p.x = x;
  p.y = y;
  p.firstFrame = first;
  p.lastFrame = last;
  return p;
}

// A digit of a lock: a clip of three frames.
inline ChildPlacement digit(const std::string& name, int first, int last, double x) {
  ChildPlacement p = part(name, first, last, x);
  p.symbol = "TestDigit";
  return p;
}

inline std::shared_ptr<Timeline> timeline(int frames, std::vector<ChildPlacement> parts) {
  auto t = std::make_shared<Timeline>();
  t->symbol = "TestProp";
  t->totalFrames = frames;
  t->children = std::move(parts);
  // Every child becomes a clip of three frames with a timeline of its own, whatever its symbol, so
  // plain parts can change frame as digits do.
  t->factory = [](const ChildPlacement& placement) -> std::shared_ptr<DisplayObject> {
    auto digitTimeline = std::make_shared<Timeline>();
    digitTimeline->symbol = placement.symbol;
    digitTimeline->totalFrames = 3;
    digitTimeline->look = *placement.look;
    return std::make_shared<Clip>(digitTimeline);
  };
  return t;
}

// Level 1's document on its first scene, with a prop of the test's own
// making on top of it, reached as a player reaches it.
class PropFixture {
 public:
  PropFixture() {
    level.open();
    level.newGame();
  }

  template <class Prop, class Table>
  Prop& add(std::shared_ptr<Timeline> t, Table table) {
    // The level's child list keeps the prop alive after this pointer goes, so the returned
    // reference is good until discard or the end of the fixture.
    auto made = std::make_shared<Prop>(std::move(t), std::move(table));
    made->name = "prop";
    made->x = 300;
    made->y = 120;
    Prop& prop = *made;
    level.level->addChild(made);
    return prop;
  }
  void discard() { level.level->removeChild(level.level->getChildByName("prop")); }

  std::string at(const std::string& part) const { return "level.prop." + part; }
  bool click(const std::string& part) { return driver().click(at(part)); }
  bool press(const std::string& part) { return driver().press(at(part)); }
  DisplayObject* find(const std::string& part) { return driver().find(at(part)); }
  // Runs 3000 ms before it returns, so the item's arrival is over when the test goes on.
  void give(int item) {
    level.level->subtakeInv(item);
    driver().advanceMs(3000);
  }
  bool select(int item) { return driver().press("level.pannals.content.md" + std::to_string(item)); }
  Clip* icon(int item) { return driver().clip("level.pannals.content.md" + std::to_string(item)); }
  // Input counts as on only when the level takes the mouse both for itself and for its children.
  bool inputOn() const { return level.level->mouseEnabled && level.level->mouseChildren; }
  // A reference to the level's own list, not a copy: each call shows the state at that moment.
  std::vector<int>& held() { return level.level->array; }
  GameDriver& driver() { return level.driver; }

  LevelFixture level{1};
};

// Level 1's two candles (item 5, counted in IconCount) put down at `pp`,
// filling `first` then `second`; the last takes the icon away.
inline CountedUse candlesAt(bool& first, bool& second) {
  return {.control = "pp",
          .item = 5,
          .count = &MyVar1::IconCount,
          .places = {first, second},
          .eachUse = CountText{0},
          .atZero = "arrow_used_fun"};
}

}  // namespace vel::test
