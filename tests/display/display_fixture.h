/*
 * Gives the display tests a fixture that collects content errors, a Library that builds clips from
 * symbols, and helpers for looks, boxes and child lookups. A test defines timelines in a Library
 * and makes clips from them; placed children come from the same Library through the timeline's
 * factory. The clips' frame scripts lead back into it, where they are logged and may trigger an
 * action. A Library therefore has to stay in place and outlive its clips.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"
#include "display/content_error.h"
#include "display/stage.h"
#include "display/text_field.h"

namespace vel::test {

// Captures content errors; a test that expects none fails on any.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setContentErrorSink([this](const std::string& message) { errors.push_back(message); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to be uninstalled before the fixture is destroyed.
    setContentErrorSink(nullptr);
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << "unexpected content error: " << errors.front();
  }
  std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

  std::vector<std::string> errors;
};

// Symbols built in tests. Every clip made here logs "name:frame" from each
// frame script, then runs the action registered for that key, if any.
class Library {
 public:
  using Action = std::function<void(Clip&)>;

  // Returns the stored timeline itself, so labels, looks and children can be added afterwards.
  // Defining a symbol again replaces its entry for later clips.
  std::shared_ptr<Timeline> define(const std::string& symbol, int frames) {
    auto timeline = std::make_shared<Timeline>();
    timeline->symbol = symbol;
    timeline->totalFrames = frames;
    // Passes no name: a placed child is made unnamed and must get its placement's name afterwards.
    timeline->factory = [this](const ChildPlacement& p) { return make(p.symbol); };
    timelines_[symbol] = timeline;
    return timeline;
  }
  static ChildPlacement child(const std::string& name, const std::string& symbol, int first, int last) {
    ChildPlacement p;
    p.name = name;
    p.symbol = symbol;
    p.firstFrame = first;
    p.lastFrame = last;
    return p;
  }

  std::shared_ptr<Clip> make(const std::string& symbol, const std::string& name = "") {
    auto it = timelines_.find(symbol);
    if (it == timelines_.end()) return nullptr;
    auto clip = std::make_shared<Clip>(it->second);
    clip->name = name;
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
      // A raw pointer, because a shared one held by the clip's own script would form a cycle and
      // keep the clip alive for good.
      Clip* self = clip.get();
      clip->addFrameScript(frame, [this, self, frame] { ran(*self, frame); });
    }
    return clip;
  }

  std::vector<std::string> log;
  std::map<std::string, Action> actions;  // key "name:frame"

 private:
  void ran(Clip& clip, int frame) {
    // The name is read when the script runs, not when it is added, so a clip named after it was
    // made still logs under its final name.
    std::string key = clip.name + ":" + std::to_string(frame);
    // Logged before the action runs, so entries the action causes come after this one.
    log.push_back(key);
    if (auto it = actions.find(key); it != actions.end()) it->second(clip);
  }
  std::map<std::string, std::shared_ptr<Timeline>> timelines_;
};

inline Look shapeLook(Look::Shape shape, double x, double y, double width, double height) {
  Look look;
  look.shape = shape;
  look.x = x;
  look.y = y;
  look.width = width;
  look.height = height;
  return look;
}
inline Look rectLook(double x, double y, double width, double height) {
  return shapeLook(Look::Shape::Rect, x, y, width, height);
}

// A plain object drawing a rectangle.
inline std::shared_ptr<DisplayObject> box(const std::string& name, double x, double y, double width, double height) {
  auto o = std::make_shared<DisplayObject>(rectLook(x, y, width, height));
  o->name = name;
  return o;
}

inline std::vector<std::string> childNames(const Container& c) {
  std::vector<std::string> names;
  for (const auto& child : c.children()) names.push_back(child->name);
  return names;
}

// Gives null both for a missing child and for one of another type.
template <class T = Clip>
T* childOf(const Container& c, const std::string& name) {
  return dynamic_cast<T*>(c.getChildByName(name));
}

}  // namespace vel::test
