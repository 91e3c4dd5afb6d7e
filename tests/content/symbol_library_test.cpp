/*
 * Checks how a SymbolLibrary turns loaded symbols into clips. The fixture binds a behaviour class
 * to Door, loads a small room and collects traced errors, and the tests then create clips and look
 * at their classes, children and messages. Children are made through the library too, at creation
 * or when their span starts, which is why its lifetime matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/symbol_library.h"
#include "content_test_support.h"

namespace vel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DoorBehaviour : public Clip {
 public:
  explicit DoorBehaviour(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
    // Frame-1 children exist by now: behaviours look them up here.
    knobAtConstruction = getChildByName("knob");
  }
  // Does not own the child; it is kept only to be compared with the knob found later.
  DisplayObject* knobAtConstruction = nullptr;
};

// late appears only on frame 2, so it does not exist when Room is created and must be made later.
const char* const kRoom = R"(
  "Room": {"totalFrames": 2, "children": [
    {"name": "door", "symbol": "Door", "x": 10, "y": 20},
    {"name": "late", "symbol": "Knob", "frames": {"first": 2}}
  ]},
  "Door": {"children": [{"name": "knob", "symbol": "Knob", "x": 3}]},
  "Knob": {"look": {"width": 4, "height": 4}}
)";

class Library : public ::testing::Test {
 protected:
  void SetUp() override {
    registry->bind<DoorBehaviour>("Door");
    library = std::make_unique<SymbolLibrary>(registry);
    ASSERT_TRUE(library->loadSources({{"room.json", withSymbols(kRoom)}}).ok());
  }
  std::shared_ptr<BehaviourRegistry> registry = std::make_shared<BehaviourRegistry>();
  std::unique_ptr<SymbolLibrary> library;
  ContentErrors errors;
};

TEST_F(Library, CreatesTheRegisteredBehaviourOrAPlainClip) {
  auto door = library->create("Door");
  ASSERT_TRUE(door);
  EXPECT_TRUE(dynamic_cast<DoorBehaviour*>(door.get()));
  EXPECT_EQ(door->timeline().symbol, "Door");

  auto knob = library->create("Knob");
  ASSERT_TRUE(knob);
  // The exact type is compared, because a cast to Clip would also succeed for a behaviour class.
  EXPECT_EQ(typeid(*knob), typeid(Clip));
  EXPECT_EQ(knob->currentLook().width, 4);
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(Library, TimelineChildrenAreCreatedThroughTheLibrary) {
  auto room = library->create("Room");
  auto* door = room->child<DoorBehaviour>("door");
  ASSERT_TRUE(door);
  EXPECT_EQ(door->x, 10);
  EXPECT_EQ(door->y, 20);
  auto* knob = door->child<Clip>("knob");
  ASSERT_TRUE(knob);
  // The same pointer shows that the child was not replaced after the constructor looked it up.
  EXPECT_EQ(door->knobAtConstruction, knob);
  EXPECT_EQ(knob->timeline().symbol, "Knob");
  EXPECT_EQ(knob->x, 3);
  EXPECT_TRUE(errors.lines.empty());
}

TEST_F(Library, UnknownSymbolIsTracedAndGivesNothing) {
  EXPECT_EQ(library->create("Nope"), nullptr);
  EXPECT_THAT(errors.lines, ElementsAre("no symbol Nope in the content"));
}

TEST_F(Library, ClipsOutlivingTheLibraryCreateNoMoreChildren) {
  auto room = library->create("Room");
  library.reset();
  // Frame 2 starts late's span, which asks for a clip after the library is gone. The request is
  // traced and gives no child, while door, made earlier, stays.
  room->gotoAndStop(2);
  EXPECT_EQ(room->getChildByName("late"), nullptr);
  EXPECT_THAT(errors.lines, testing::Contains(HasSubstr("after its library was gone")));
  EXPECT_TRUE(room->getChildByName("door"));
}

// B closes the loop and is dropped, while A remains and can be created without its child b. If
// both stayed, creating A would make a B, which would make another A, without end.
TEST(LibraryLoops, ASymbolThatContainsItselfIsLeftOutSoCreatingEnds) {
  ContentErrors errors;
  SymbolLibrary library;
  library.loadSources({{"loop.json", withSymbols(R"(
    "A": {"children": [{"name": "b", "symbol": "B"}]},
    "B": {"children": [{"name": "a", "symbol": "A"}]})")}});
  EXPECT_FALSE(library.has("B"));
  auto a = library.create("A");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->getChildByName("b"), nullptr);
  EXPECT_THAT(errors.lines, testing::Contains("no symbol B in the content"));
}

}  // namespace
}  // namespace vel
