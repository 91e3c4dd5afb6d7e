/*
 * Checks bounds, point conversions and hit tests of objects that are moved, turned, scaled and
 * nested, against values worked out by hand. Most bounds cases start from the same two-level
 * scene, change it and measure one object in a chosen coordinate space. The y axis points down and
 * positive rotation is clockwise, so a quarter turn takes (x, y) to (-y, x). The hit tests set the
 * bounding box against the drawn shape.
 */
#include <cmath>

#include "display_fixture.h"

namespace vel::test {
namespace {

class DisplayGeometry : public DisplayTest {};

// Draws nothing of its own, so its bounds come from its children until a case gives it a look.
std::shared_ptr<Container> group(const std::string& name, double x, double y) {
  auto c = std::make_shared<Container>();
  c->name = name;
  c->x = x;
  c->y = y;
  return c;
}

// Compares within a small tolerance because turned corners go through sines and cosines. An empty
// rectangle fails whatever its numbers are.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_FALSE(actual.empty) << what;
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-9) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-9) << what;
}

// stage > parent at (100, 50) > item at (10, 10) drawing (0, 0, 40, 20).
struct Scene {
  Scene() {
    // The cast holds because group makes a Container; addChild hands back a pointer to the more
    // general type.
    parent = static_cast<Container*>(stage.addChild(group("parent", 100, 50)));
    item = parent->addChild(box("item", 0, 0, 40, 20));
    item->x = item->y = 10;
  }
  Stage stage;
  Container* parent;
  DisplayObject* item;
};

}  // namespace

TEST_F(DisplayGeometry, BoundsOfTransformedObjects) {
  // 20 * sqrt(0.5) is about 14.14, so the turned square is about 28.28 wide and high.
  const double h = std::sqrt(0.5) * 20;  // half diagonal of a 20-unit square turned 45 degrees
  struct Case {
    const char* what;
    std::function<const DisplayObject*(Scene&)> setup;  // returns the space, nullptr for the stage
    std::function<const DisplayObject*(Scene&)> of;
    Rect expected;
  };
  auto item = [](Scene& s) -> const DisplayObject* { return s.item; };
  auto parent = [](Scene& s) -> const DisplayObject* { return s.parent; };
  auto stage = [](Scene&) -> const DisplayObject* { return nullptr; };
  const std::vector<Case> cases = {
      {"plain", stage, item, Rect::of(110, 60, 40, 20)},
      {"in the parent's space", parent, item, Rect::of(10, 10, 40, 20)},
      {"in its own space", item, item, Rect::of(0, 0, 40, 20)},
      {"in a sibling's space",
       [](Scene& s) -> const DisplayObject* { return s.stage.addChild(group("other", 10, 20)); }, item,
       Rect::of(100, 40, 40, 20)},
      {"turned a quarter clockwise",
       [](Scene& s) -> const DisplayObject* {
         // The item's origin is at (110, 60) on the stage. Its 40 by 20 box turns to x from -20 to
         // 0 and y from 0 to 40, which gives (90, 60, 20, 40).
         s.item->rotation = 90;
         return nullptr;
       },
       item, Rect::of(90, 60, 20, 40)},
      {"mirrored and stretched",
       [](Scene& s) -> const DisplayObject* {
         // The box now runs from -80 to 0 about the origin at 110, so its left edge is at 30.
         // Bounds keep a positive width under a negative scale.
         s.item->scaleX = -2;
         return nullptr;
       },
       item, Rect::of(30, 60, 80, 20)},
      {"turned 45 degrees, in the parent's space",
       [](Scene& s) -> const DisplayObject* {
         // The square hangs from its top corner at (10, 10) and reaches h to either side.
         s.item->look = rectLook(0, 0, 20, 20);
         s.item->rotation = 45;
         return s.parent;
       },
       item, Rect::of(10 - h, 10, 2 * h, 2 * h)},
      {"turns that cancel through the tree",
       [](Scene& s) -> const DisplayObject* {
         // The parent's turn takes the item's origin from (10, 10) to (-10, 10), hence (90, 60) on
         // the stage. The net turn is zero, so the box keeps its 40 by 20 size.
         s.parent->rotation = 90;
         s.item->rotation = -90;
         return nullptr;
       },
       item, Rect::of(90, 60, 40, 20)},
      {"a container: its look and its visible children only",
       [](Scene& s) -> const DisplayObject* {
         // On the stage this look covers 95 to 105 across and 45 to 55 down. Joined with the item,
         // which ends at (150, 80), it gives 55 by 35.
         s.parent->look = rectLook(-5, -5, 10, 10);
         s.parent->addChild(box("hidden", 500, 500, 10, 10))->visible = false;
         return nullptr;
       },
       parent, Rect::of(95, 45, 55, 35)},
  };
  for (const Case& c : cases) {
    Scene s;
    // The setup has to run before the measurement, since it both changes the scene and picks the
    // space. Null means stage coordinates.
    const DisplayObject* space = c.setup(s);
    expectRect(c.of(s)->getBounds(space), c.expected, c.what);
  }
  // With neither a look nor children there is nothing to bound, and the result says so instead of
  // giving a zero-sized box at the origin.
  EXPECT_TRUE(std::make_shared<Container>()->getBounds(nullptr).empty);
}

TEST_F(DisplayGeometry, PointConversions) {
  Scene s;
  s.parent->rotation = 90;
  s.parent->scaleX = 2;
  // Scaling comes before turning: (10, 0) becomes (20, 0), then (0, 20), then (100, 70) with the
  // parent's position added.
  EXPECT_EQ(s.parent->localToGlobal({10, 0}), (Point{100, 70}));
  EXPECT_EQ(s.parent->globalToLocal({100, 70}), (Point{10, 0}));
  s.item->rotation = 30;
  s.item->scaleY = 0.5;
  // A round trip through two turned and unevenly scaled levels, which works only if the inverse
  // undoes the steps in reverse order.
  Point p = s.item->globalToLocal(s.item->localToGlobal({3, 7}));
  EXPECT_NEAR(p.x, 3, 1e-9);
  EXPECT_NEAR(p.y, 7, 1e-9);
}

TEST_F(DisplayGeometry, HitTestPointAgainstBoxOrShape) {
  Stage stage;
  // A 100-unit square at (100, 100) turned 45 degrees: a diamond whose box is
  // 29.3..170.7 across and 100..241.4 down.
  DisplayObject* diamond = stage.addChild(box("diamond", 0, 0, 100, 100));
  diamond->x = diamond->y = 100;
  diamond->rotation = 45;
  // An ellipse squashed to half height, inside a container with a hidden child.
  auto holder = group("holder", 0, 300);
  DisplayObject* oval = holder->addChild(std::make_shared<DisplayObject>(shapeLook(Look::Shape::Ellipse, 0, 0, 100, 100)));
  // The oval covers 0 to 100 across and 300 to 350 down on the stage, with its centre at (50,
  // 325).
  oval->scaleY = 0.5;
  holder->addChild(box("hidden", 200, 0, 50, 50))->visible = false;
  stage.addChild(holder);
  struct Case {
    const DisplayObject* object;
    Point at;
    bool box;
    bool shape;
  };
  const std::vector<Case> cases = {
      {diamond, {100, 170}, true, true},   // centre
      {diamond, {40, 110}, true, false},   // box corner outside the diamond
      {diamond, {0, 0}, false, false},
      {holder.get(), {50, 325}, true, true},
      {holder.get(), {5, 302}, true, false},  // corner of the oval's box
      {holder.get(), {220, 310}, false, false},  // on the hidden child
  };
  for (const Case& c : cases) {
    // Without the third argument the test is against the bounding box; with true it is against the
    // shapes. At (40, 110) the box matches, but at that height the diamond spans only 90 to 110.
    EXPECT_EQ(c.object->hitTestPoint(c.at.x, c.at.y), c.box) << c.object->name << " " << c.at.x << "," << c.at.y;
    EXPECT_EQ(c.object->hitTestPoint(c.at.x, c.at.y, true), c.shape) << c.object->name << " " << c.at.x << ","
                                                                     << c.at.y;
  }
}

TEST_F(DisplayGeometry, HitTestObjectComparesStageBoxes) {
  Stage stage;
  DisplayObject* square = stage.addChild(box("square", 0, 0, 100, 100));
  DisplayObject* bar = stage.addChild(box("bar", 0, 0, 100, 10));
  bar->x = 150;
  bar->y = 50;
  EXPECT_FALSE(square->hitTestObject(*bar));
  // Half a turn about (150, 50) moves the bar from 150..250 to 50..150 across and 40..50 down, so
  // it overlaps the square.
  bar->rotation = 180;  // now reaches back over the square
  EXPECT_TRUE(square->hitTestObject(*bar));
  EXPECT_TRUE(bar->hitTestObject(*square));
  // Two diamonds whose shapes are apart but whose boxes overlap still hit.
  DisplayObject* a = stage.addChild(box("a", 0, 0, 10, 10));
  DisplayObject* b = stage.addChild(box("b", 0, 0, 10, 10));
  a->rotation = b->rotation = 45;
  // The box of a ends near 307.1 across and that of b starts near 305.9, so they share a strip
  // just over 1 unit wide.
  a->x = 300, a->y = 300;
  b->x = 313, b->y = 307;
  EXPECT_TRUE(a->hitTestObject(*b));
  // The point is the top corner of b, while a reaches only to about 307.1 across, so both cannot
  // hold it.
  EXPECT_FALSE(a->hitTestPoint(313, 307, true) && b->hitTestPoint(313, 307, true));
}

}  // namespace vel::test
