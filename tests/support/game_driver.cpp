/*
 * Builds a whole game on headless services and turns object paths into pointer events on its
 * stage. A named action walks the path to an object, looks for a stage point whose hit test leads
 * back to that object, and sends the pointer event there; with no such point it returns false and
 * dispatches nothing. Content errors traced along the way are stored and also fail the running
 * test.
 */
#include "support/game_driver.h"

#include <gtest/gtest.h>

#include <sstream>

#include "display/stage.h"
#include "levels/level1/my_var1.h"
#include "levels/level2/my_var2.h"
#include "levels/level3/my_var3.h"
#include "runtime/trace.h"

#ifndef VELLORAN_ASSETS_DIR
#error "VELLORAN_ASSETS_DIR must name the assets directory"
#endif

namespace vel::test {

// A factory passed in is borrowed and must outlive the driver. ownStores_ is declared before
// stores_, so it is already built when its pointer is taken here.
GameDriver::GameDriver(StoreFactory* stores)
    : ownStores_(stores ? nullptr : std::make_unique<MemoryStoreFactory>()),
      stores_(stores ? stores : ownStores_.get()) {
  // This state is static and survives an earlier driver in the same process, so it is reset before
  // the game is built.
  MyVar1::reset_fun();
  MyVar2::reset_fun();
  MyVar3::reset_fun();
  network_.setOnline(true);
  // Registered before the game exists, so errors traced while it is built and started are caught
  // too.
  traceListener_ = Trace::addListener([this](const std::string& channel, const std::string& message) {
    if (channel != "content") return;
    contentErrors_.push_back(message);
    ADD_FAILURE() << "content error: " << message;
  });
  game_ = std::make_unique<Game>(Platform{sound_, *stores_, links_, network_, ads_, device_}, VELLORAN_ASSETS_DIR);
  for (const std::string& error : game_->loadErrors()) ADD_FAILURE() << "content file: " << error;
  game_->start();
}

GameDriver::~GameDriver() {
  // The game goes first, while the listener can still report errors from its teardown. The
  // listener captures this, so it must be removed before the members die.
  game_.reset();
  Trace::removeListener(traceListener_);
}

void GameDriver::advanceMs(Clock::Ms ms) { game_->frameLoop().runFor(ms); }

void GameDriver::advanceFrames(int frames) { game_->frameLoop().runFrames(frames); }

Clock::Ms GameDriver::now() const { return game_->clock().now(); }

DisplayObject* findByPath(DisplayObject* root, const std::string& path) {
  DisplayObject* at = root;
  std::stringstream steps(path);
  std::string step;
  // An empty path yields root itself. A step through an object that is no container gives nullptr
  // and ends the walk.
  while (at && std::getline(steps, step, '.')) {
    const Container* container = at->asContainer();
    at = container ? container->getChildByName(step) : nullptr;
  }
  return at;
}

std::optional<Point> tapPointOn(Stage& stage, const DisplayObject* object) {
  if (!object || !object->onStage()) return std::nullopt;
  Rect box = object->getBounds(nullptr);
  if (box.empty) return std::nullopt;
  // The hit is often a child of the object, so its ancestors are searched as well.
  auto reaches = [&](Point p) {
    DisplayObject* hit = stage.hitTarget(p);
    for (const DisplayObject* at = hit; at; at = at->parent()) {
      if (at == object) return true;
    }
    return false;
  };
  Point centre{box.x + box.width / 2, box.y + box.height / 2};
  if (reaches(centre)) return centre;
  // The centre may fall on a gap or under a neighbour: look across the box.
  constexpr int kSteps = 12;
  // Tries 13 by 13 points, edges included, row by row from the top left: a box 120 wide is probed
  // every 10 units.
  for (int row = 0; row <= kSteps; ++row) {
    for (int column = 0; column <= kSteps; ++column) {
      Point p{box.x + box.width * column / kSteps, box.y + box.height * row / kSteps};
      if (reaches(p)) return p;
    }
  }
  return std::nullopt;
}

DisplayObject* GameDriver::find(const std::string& path) const { return findByPath(game_->rootDocument(), path); }

std::optional<Point> GameDriver::tapPoint(const DisplayObject* object) const {
  return tapPointOn(game_->stage(), object);
}

bool GameDriver::reachable(const std::string& path) const { return tapPoint(find(path)).has_value(); }

::testing::AssertionResult GameDriver::onScreen(const std::string& path) const {
  const std::optional<Point> p = tapPoint(find(path));
  if (!p) return ::testing::AssertionFailure() << path << " cannot be reached";
  if (p->x < 0 || p->y < 0 || p->x > Stage::kWidth || p->y > Stage::kHeight) {
    return ::testing::AssertionFailure() << path << " is reached only off the screen, at " << p->x << ", " << p->y;
  }
  return ::testing::AssertionSuccess();
}

bool GameDriver::press(const std::string& path) {
  auto p = tapPoint(find(path));
  if (!p) return false;
  pressAt(*p);
  return true;
}

bool GameDriver::release(const std::string& path) {
  auto p = tapPoint(find(path));
  if (!p) return false;
  releaseAt(*p);
  return true;
}

bool GameDriver::click(const std::string& path) {
  auto p = tapPoint(find(path));
  if (!p) return false;
  clickAt(*p);
  return true;
}

bool GameDriver::drag(const std::string& path, Point to, int steps) {
  auto from = tapPoint(find(path));
  if (!from) return false;
  pressAt(*from);
  // The last move lands exactly on the target before the release: from x 100 to 180 in 8 steps
  // goes 110, 120 and on to 180.
  for (int i = 1; i <= steps; ++i) {
    moveTo({from->x + (to.x - from->x) * i / steps, from->y + (to.y - from->y) * i / steps});
  }
  releaseAt(to);
  return true;
}

void GameDriver::pressAt(Point p) { game_->stage().pointerDown(p.x, p.y); }

void GameDriver::releaseAt(Point p) { game_->stage().pointerUp(p.x, p.y); }

void GameDriver::moveTo(Point p) { game_->stage().pointerMove(p.x, p.y); }

void GameDriver::clickAt(Point p) {
  pressAt(p);
  releaseAt(p);
}

}  // namespace vel::test
