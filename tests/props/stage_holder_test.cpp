// A holder of two close-up stages (a view whose frame 2 is the second stage),
// moved on by the pick-up of its first stage; and a view of one frame.
#include <gtest/gtest.h>

#include "props/item_pickup.h"
#include "props/spot_view.h"
#include "props_fixture.h"

namespace vel::test {
namespace {

// Frame 1 holds the first stage, a clip with the pick-up "a"; frame 2 the part "second".
std::shared_ptr<Timeline> holderOfStages(bool* taken) {
  ChildPlacement first = part("stage", 1, 1, 0);
  first.symbol = "FirstStage";
  auto t = timeline(2, {first, part("second", 2, 2, 100)});
  t->factory = [taken](const ChildPlacement&) -> std::shared_ptr<DisplayObject> {
    auto stage = timeline(1, {part("a", 1, 1, 0)});
    return std::make_shared<ItemPickup>(
        stage,
        std::vector<PickupRow>{{.name = "a", .item = 3, .taken = taken, .kind = TakenOnce{.advanceParentTo = 2}}});
  };
  return t;
}

TEST(StageHolder, ThePickupOfTheFirstStageShowsTheSecondAndANewVisitStartsThere) {
  bool taken = false;
  {
    PropFixture f;
    auto& holder = f.add<SpotView>(holderOfStages(&taken), ViewTable{.done = &taken, .doneFrame = 2});
    ASSERT_EQ(holder.currentFrame(), 1);
    ASSERT_TRUE(f.press("stage.a"));
    EXPECT_TRUE(taken);
    EXPECT_EQ(holder.currentFrame(), 2);
    EXPECT_FALSE(f.driver().exists(f.at("stage"))) << "the first stage is discarded";
    f.driver().advanceMs(3000);
    EXPECT_EQ(f.held(), std::vector<int>{3});
    EXPECT_TRUE(f.driver().reachable(f.at("second")));
  }
  PropFixture f;
  auto& holder = f.add<SpotView>(holderOfStages(&taken), ViewTable{.done = &taken, .doneFrame = 2});
  EXPECT_EQ(holder.currentFrame(), 2);
}

TEST(OneFrameView, ShowsItsCopyFromItsUncoveringUntilItIsTaken) {
  struct Case {
    bool uncovered, taken, shown;
  };
  const Case cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "uncovered " << c.uncovered << ", taken " << c.taken);
    bool uncovered = c.uncovered, taken = c.taken;
    PropFixture f;
    auto& view = f.add<SpotView>(timeline(1, {part("copy", 1, 1, 0)}),
                                 ViewTable{.copies = {{"copy", &taken, &uncovered}}, .doneFrame = 1});
    EXPECT_EQ(view.currentFrame(), 1);
    EXPECT_EQ(f.find("copy")->visible, c.shown);
  }
}

}  // namespace
}  // namespace vel::test
