// The driver taps where a player's finger would land: on a visible, uncovered
// part of the object, and not at all when nothing of it can be reached.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"
#include "support/game_driver.h"

namespace vel::test {
namespace {

std::shared_ptr<Clip> box(const std::string& name, double x, double y, double w, double h) {
  auto clip = std::make_shared<Clip>();
  clip->name = name;
  clip->x = x;
  clip->y = y;
  clip->look.shape = Look::Shape::Rect;
  clip->look.width = w;
  clip->look.height = h;
  return clip;
}

struct DriverTaps : ::testing::Test {
  void SetUp() override {
    // A covered in its middle by B; both on top of whatever the root shows.
    board = std::make_shared<Clip>();
    board->name = "board";
    a = board->addChild(box("a", 100, 100, 300, 100));
    // Added after a, so it lies over it: b spans x 200 to 300 and y 80 to 220, across a's centre
    // at (250, 150).
    b = board->addChild(box("b", 200, 80, 100, 140));
    driver.root()->addChild(board);
    for (DisplayObject* object : {static_cast<DisplayObject*>(board.get()), a, b}) {
      for (EventType type : {EventType::Press, EventType::Release, EventType::Click}) {
        object->addEventListener(type, {object, "log"}, [this, type](Event& e) {
          // board listens too, so an event on a that bubbles up would be seen twice; logging only
          // at the target keeps one entry.
          if (e.currentTarget == e.target) log.push_back(e.target->name + ":" + name(type));
        });
      }
    }
  }
  static std::string name(EventType type) {
    switch (type) {
      case EventType::Press: return "press";
      case EventType::Release: return "release";
      case EventType::Click: return "click";
      default: return "other";
    }
  }

  GameDriver driver;
  std::shared_ptr<Clip> board;
  // Raw pointers to board's children; they stay valid because the fixture holds board and board
  // holds the clips.
  DisplayObject* a = nullptr;
  DisplayObject* b = nullptr;
  std::vector<std::string> log;
};

TEST_F(DriverTaps, ClickLandsOnTheUncoveredPartOfTheObject) {
  // The path names board under the root, then a inside it. A tap at a's centre would hit b, so the
  // driver has to pick another point.
  ASSERT_TRUE(driver.click("board.a"));
  EXPECT_EQ(log, (std::vector<std::string>{"a:press", "a:release", "a:click"}));
  auto p = driver.tapPoint(a);
  ASSERT_TRUE(p);
  EXPECT_FALSE(b->hitTestPoint(p->x, p->y, true)) << "the tap must miss the cover";
}

TEST_F(DriverTaps, UnreachableObjectsAreNotTapped) {
  struct Case {
    const char* what;
    std::function<void(DriverTaps&)> arrange;
  };
  const Case cases[] = {
      {"hidden", [](DriverTaps& t) { t.a->visible = false; }},
      {"input off on an ancestor",
       [](DriverTaps& t) {
         // The flags go on board while a keeps its own, so the refusal has to come from looking at
         // the ancestors.
         t.board->mouseEnabled = false;
         t.board->mouseChildren = false;
       }},
      {"fully covered",
       [](DriverTaps& t) {
         // At ten times its size from (0, 0), b spans 1000 by 1400 and hides the whole of a.
         t.b->scaleX = t.b->scaleY = 10;
         t.b->x = t.b->y = 0;
       }},
      {"off the stage", [](DriverTaps& t) { t.board->removeFromParent(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange(*this);  // the fixture keeps board alive when it leaves the stage
    EXPECT_FALSE(driver.click("board.a"));
    EXPECT_FALSE(driver.tapPoint(a).has_value());
    // Restore for the next case.
    a->visible = true;
    board->mouseEnabled = board->mouseChildren = true;
    b->scaleX = b->scaleY = 1;
    b->x = 200;
    b->y = 80;
    // Only the off-stage case leaves board without a parent; the others skip this.
    if (!board->parent()) driver.root()->addChild(board);
  }
  // Checked once for all four cases: a refused click must not leave even a press behind.
  EXPECT_TRUE(log.empty());
}

TEST_F(DriverTaps, DragPressesOnTheObjectAndReleasesAtTheTarget) {
  std::vector<Point> moves;
  driver.game().stage().addEventListener(EventType::Move, {this, "moves"},
                                         [&](Event& e) { moves.push_back(e.stagePoint); });
  ASSERT_TRUE(driver.drag("board.b", {700, 400}, 4));
  // Four steps give four moves, and the last is the target itself, not a point short of it.
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_EQ(moves.back(), (Point{700, 400}));
  EXPECT_EQ(log, (std::vector<std::string>{"b:press"})) << "released away from b: no release or click on it";
}

// A second game reuses the first one's library, and builds its own state:
// what code changed in the first game's tree is not in the second's.
TEST(DriverRestart, AnotherGameSharesTheLibraryButNotTheState) {
  auto first = std::make_unique<GameDriver>();
  const SymbolLibrary* library = &first->game().library();
  first->root()->name = "changed";
  first->root()->addChild(box("extra", 0, 0, 10, 10));
  first.reset();
  GameDriver second;
  EXPECT_EQ(&second.game().library(), library);
  EXPECT_EQ(second.root()->name, "root");
  EXPECT_FALSE(second.exists("extra"));
}

}  // namespace
}  // namespace vel::test
