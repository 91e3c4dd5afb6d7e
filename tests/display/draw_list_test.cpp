// What the stage shows, flattened, and the gate that draws a frame only when
// that changed. Objects are told apart by their fill colour.
#include "display/draw_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/clip.h"
#include "display/stage.h"
#include "display/text_field.h"

namespace vel {
namespace {

// The fill doubles as the object's identity in the expected lists, so each box in a scene gets its
// own non-zero colour. The position is in the parent's space.
std::shared_ptr<Container> box(Colour fill, double x = 0, double y = 0, double w = 20, double h = 20) {
  auto o = std::make_shared<Container>();
  o->look.shape = Look::Shape::Rect;
  o->look.width = w;
  o->look.height = h;
  o->look.fill = fill;
  o->x = x;
  o->y = y;
  return o;
}

// Keeps the list's order, so a comparison checks drawing order as well as membership. An item
// without a fill would show up as 0, a colour no box here uses.
std::vector<Colour> fillsOf(const DrawList& list) {
  std::vector<Colour> fills;
  for (const DrawItem& item : list) fills.push_back(item.look.fill.value_or(0));
  return fills;
}

// A small scene: a panel with two children, a caption, a three-frame clip whose
// first two frames look alike, one hidden and one off-stage object.
struct Scene {
  // The stage's tree owns the objects. The raw pointers below are views into it, so a case that
  // removes an object must not use its pointer afterwards.
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  Container* panel;
  Container* first;
  Container* second;
  TextField* caption;
  Clip* blinker;
  Container* hidden;
  Container* parked;

  Scene() {
    panel = static_cast<Container*>(stage->addChild(box(1, 100, 100, 300, 200)));
    first = static_cast<Container*>(panel->addChild(box(2, 10, 10)));
    second = static_cast<Container*>(panel->addChild(box(3, 50, 10)));
    auto field = std::make_shared<TextField>();
    field->text = "12:00";
    caption = static_cast<TextField*>(stage->addChild(field));
    auto timeline = std::make_shared<Timeline>();
    // Frames 1 and 2 have no entry in frameLooks and fall back to the timeline's look, fill 4;
    // frame 3 shows fill 9. Going from frame 1 to 2 therefore changes the clip's state but not the
    // picture.
    timeline->totalFrames = 3;
    timeline->look = box(4)->look;
    timeline->frameLooks[3] = box(9)->look;
    auto clip = std::make_shared<Clip>(timeline);
    blinker = static_cast<Clip*>(stage->addChild(clip));
    blinker->stop();
    // Its position is on the stage, so the visible flag alone keeps it out of the list. The parked
    // box is the reverse: visible, but beyond the right edge.
    hidden = static_cast<Container*>(stage->addChild(box(5, 600, 300)));
    hidden->visible = false;
    parked = static_cast<Container*>(stage->addChild(box(6, 1200, 100)));
  }
};

TEST(RedrawGateTest, DrawsOnlyWhenWhatShowsChanged) {
  struct Case {
    std::string change;
    std::function<void(Scene&)> apply;
    bool redraws;
  };
  // The cases expecting false change state that never reaches the list, or change nothing: frame 2
  // looks like frame 1, first->x is 10 already, and the hidden and parked objects are left out
  // before and after.
  const std::vector<Case> cases = {
      {"nothing", [](Scene&) {}, false},
      {"a move", [](Scene& s) { s.first->x += 1; }, true},
      {"a parent's move", [](Scene& s) { s.panel->y += 1; }, true},
      {"a scale", [](Scene& s) { s.second->scaleX = 2; }, true},
      {"a rotation", [](Scene& s) { s.panel->rotation = 5; }, true},
      {"an alpha", [](Scene& s) { s.first->alpha = 0.5; }, true},
      {"hiding", [](Scene& s) { s.second->visible = false; }, true},
      {"showing", [](Scene& s) { s.hidden->visible = true; }, true},
      {"a glow", [](Scene& s) { s.first->glow = Glow{}; }, true},
      {"a look's colour", [](Scene& s) { s.first->look.fill = 7; }, true},
      {"a label", [](Scene& s) { s.first->look.label = "A"; }, true},
      {"a look's art", [](Scene& s) { s.first->look.art = "art/door.svg"; }, true},
      {"a text", [](Scene& s) { s.caption->text = "12:01"; }, true},
      {"a mask", [](Scene& s) { s.panel->mask = Rect::of(0, 0, 150, 150); }, true},
      {"a child added", [](Scene& s) { s.panel->addChild(box(8, 90, 10)); }, true},
      {"a child removed", [](Scene& s) { s.panel->removeChild(s.first); }, true},
      {"children reordered", [](Scene& s) { s.panel->setChildIndex(s.first, 1); }, true},
      {"a frame with another look", [](Scene& s) { s.blinker->gotoAndStop(3); }, true},
      {"a frame that looks the same", [](Scene& s) { s.blinker->gotoAndStop(2); }, false},
      {"a hidden object's move", [](Scene& s) { s.hidden->x += 10; }, false},
      {"an off-stage object's move", [](Scene& s) { s.parked->y += 10; }, false},
      {"a value set to what it was", [](Scene& s) { s.first->x = 10; }, false},
      {"a clear child's change",
       [](Scene& s) {
         // At alpha 0 the panel and both its children leave the list, and that is the difference
         // the gate sees. The child's move has no part in it.
         s.panel->alpha = 0;
         s.first->x = 0;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Scene scene;
    RedrawGate gate;
    // The two updates before the change set the baseline. Without the second one, a gate that
    // redraws every time would pass all the cases expecting true.
    ASSERT_TRUE(gate.update(*scene.stage)) << "the first frame is drawn";
    ASSERT_FALSE(gate.update(*scene.stage)) << "an unchanged stage draws nothing";
    c.apply(scene);
    EXPECT_EQ(gate.update(*scene.stage), c.redraws);
    EXPECT_FALSE(gate.update(*scene.stage)) << "a change draws once";
  }
}

TEST(RedrawGateTest, AnInvalidatedPictureIsDrawnAgainOnce) {
  Scene scene;
  RedrawGate gate;
  // Uses up the draw that a fresh gate owes for its first frame; otherwise the true below could
  // come from that and not from invalidate.
  gate.update(*scene.stage);
  gate.invalidate();
  EXPECT_TRUE(gate.update(*scene.stage));
  EXPECT_FALSE(gate.update(*scene.stage));
}

TEST(DrawListTest, LeavesOutWhatIsHiddenClearOrWhollyOffTheStage) {
  auto stage = std::make_shared<Stage>();
  stage->addChild(box(1, 100, 100));
  // Spans x 790 to 810 and y 470 to 490 on an 800 by 480 stage, so it crosses two edges and must
  // stay in.
  stage->addChild(box(2, 790, 470));  // partly on the stage
  stage->addChild(box(3, 805, 100));
  stage->addChild(box(4, -30, 100));
  auto hiddenParent = box(5, 200, 200);
  hiddenParent->visible = false;
  hiddenParent->addChild(box(6));
  stage->addChild(hiddenParent);
  // Box 8 is opaque and on the stage itself; the parent's alpha of 0 is what removes it.
  auto clearParent = box(7, 300, 200);
  clearParent->alpha = 0;
  clearParent->addChild(box(8));
  stage->addChild(clearParent);
  // A parent off the stage still has its children drawn where they land on it.
  auto offParent = box(9, -500, 0);
  // Lands at stage x -500 + 600 = 100, so culling the parent by its own box must not cut off the
  // walk into its children.
  offParent->addChild(box(10, 600, 10));
  stage->addChild(offParent);
  // Off the stage, but its glow or its label reaches onto it.
  auto glowing = box(11, -24, 300);
  glowing->glow = Glow{0xFFFF00, 1, 6};
  stage->addChild(glowing);
  auto labelled = box(12, 802, 400, 10, 20);
  labelled->look.label = "a long label spilling out";
  stage->addChild(labelled);
  // Rotated off the stage.
  auto turned = box(13, -5, 100, 40, 10);
  turned->rotation = 180;
  stage->addChild(turned);

  DrawList list;
  list.collect(*stage);
  EXPECT_EQ(fillsOf(list), (std::vector<Colour>{1, 2, 10, 11, 12}));
}

TEST(DrawListTest, CarriesTransformAlphaAndTextDownTheTree) {
  auto stage = std::make_shared<Stage>();
  auto parent = box(1, 100, 50);
  parent->alpha = 0.5;
  parent->scaleX = 2;
  auto field = std::make_shared<TextField>();
  field->text = "hello";
  field->x = 10;
  field->alpha = 0.5;
  parent->addChild(field);
  stage->addChild(parent);

  DrawList list;
  list.collect(*stage);
  ASSERT_EQ(list.size(), 2u);
  const DrawItem& text = *(list.begin() + 1);
  ASSERT_TRUE(text.text.has_value());
  EXPECT_EQ(text.text->text, "hello");
  // Alphas multiply down the tree: 0.5 * 0.5.
  EXPECT_DOUBLE_EQ(text.alpha, 0.25);
  // The parent's scale applies to the child's offset before the parent's position is added: 100 +
  // 2 * 10 = 120.
  EXPECT_EQ(text.toStage.apply({0, 0}), (Point{120, 50}));
}

// A mask, in the parent's space, clips the subtree: what lies wholly outside
// is left out, the rest carries the window in stage units, nested masks
// narrow it, and what follows the masked subtree is not clipped.
TEST(DrawListTest, MasksClipTheirSubtrees) {
  auto stage = std::make_shared<Stage>();
  auto bar = std::make_shared<Container>();
  bar->x = 100;
  stage->addChild(bar);
  auto strip = std::make_shared<Container>();
  strip->mask = Rect::of(0, 100, 200, 100);  // stage (100, 100) to (300, 200)
  // Moves the children up by 100 but not the window, since the mask is in bar's space and not in
  // strip's own.
  strip->y = -100;
  bar->addChild(strip);
  strip->addChild(box(1, 0, 150));  // stage y 50..70: above the window
  strip->addChild(box(2, 0, 210));  // inside
  strip->addChild(box(3, 0, 290));  // stage y 190..210: partly inside
  strip->addChild(box(4, 0, 320));  // below
  auto inner = std::make_shared<Container>();
  // This mask is in strip's space, so strip's offset does move it: 200 - 100 = 100. Box 5 lands at
  // y 105 to 125 and is cut by the window's lower edge at 110.
  inner->mask = Rect::of(0, 200, 200, 10);  // stage y 100..110
  inner->addChild(box(5, 0, 205));
  strip->addChild(inner);
  stage->addChild(box(6));

  DrawList list;
  list.collect(*stage);
  ASSERT_EQ(fillsOf(list), (std::vector<Colour>{2, 3, 5, 6}));
  const DrawItem* item = list.begin();
  // The clip is the whole window, not its overlap with the item: box 3 sticks out below y 200 and
  // still carries the same rectangle as box 2.
  EXPECT_EQ(item[0].clip, Rect::of(100, 100, 200, 100));
  EXPECT_EQ(item[1].clip, Rect::of(100, 100, 200, 100));
  EXPECT_EQ(item[2].clip, Rect::of(100, 100, 200, 10));
  EXPECT_FALSE(item[3].clip.has_value());
}

}  // namespace
}  // namespace vel
