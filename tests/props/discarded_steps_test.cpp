// A prop discarded while one of its timed steps runs: the step's end is dropped
// with it, and the level's input must not stay off.
#include <gtest/gtest.h>

#include <functional>

#include "props/code_lock.h"
#include "props/spot_closeup.h"
#include "props_fixture.h"

namespace vel::test {
namespace {

TEST(DiscardedStep, LeavesTheLevelsInputOnAndTouchesNothingOfTheProp) {
  // start builds the prop and begins its step; the loop then discards the prop while that step is
  // running.
  struct Case {
    const char* step;
    std::function<void(PropFixture&)> start;
  };
  // Static, so the lambdas can name them without a capture. The cases share them, which is why the
  // loop clears both before each one.
  static bool flag = false, solved = false;
  const Case cases[] = {
      {"a fade",
       [](PropFixture& f) {
         f.add<SpotCloseup>(
             timeline(2, {part("lock", 1, 2, 0, 70), part("cc", 1, 1, 100)}),
             CloseupStages{{.frame = 1, .flag = &flag, .need = Tap{.control = "cc"}, .move = FadeStep{.next = 2}},
                           {.frame = 2}});
         ASSERT_TRUE(f.click("cc"));
       }},
      {"a played stretch",
       [](PropFixture& f) {
         // Frames 2 to 5 play after the tap, and no frame is advanced before the discard, so the
         // stretch is cut off at its start.
         f.add<SpotCloseup>(
             timeline(5, {part("cc", 1, 1, 0)}),
             CloseupStages{
                 {.frame = 1, .flag = &flag, .need = Tap{.control = "cc"}, .move = Stretch{.from = 2, .next = 5}},
                 {.frame = 5}});
         ASSERT_TRUE(f.click("cc"));
       }},
      {"a lock's opening delay",
       [](PropFixture& f) {
         // The answer is a single digit on frame 2. It starts on 1, so one tap solves the lock and
         // begins the opening delay.
         f.add<CodeLock>(timeline(4, {part("cc", 1, 1, 0), digit("d1", 2, 2, 0)}),
                         LockTable{.solution = EnteredAnswer{.answer = DigitFrames{{2}}}, .solved = &solved});
         ASSERT_TRUE(f.click("cc"));
         ASSERT_TRUE(f.click("d1"));
         EXPECT_TRUE(solved);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    flag = solved = false;
    // A new fixture per case, so a block left by one cannot show up in the next.
    PropFixture f;
    c.start(f);
    EXPECT_FALSE(f.inputOn()) << "the step blocks input";
    f.discard();
    EXPECT_TRUE(f.inputOn());
    // Longer than the steps under test, so an end that was still pending would run here and could
    // change the input.
    f.driver().advanceMs(1000);  // any dropped end would fire meanwhile
    EXPECT_TRUE(f.inputOn());
  }
}

TEST(DiscardedStep, AStepThatEndedLeavesNothingToUndo) {
  PropFixture f;
  bool solved = false;
  f.add<CodeLock>(timeline(4, {part("cc", 1, 1, 0), digit("d1", 2, 2, 0)}),
                  LockTable{.solution = EnteredAnswer{.answer = DigitFrames{{2}}}, .solved = &solved});
  ASSERT_TRUE(f.click("cc"));
  ASSERT_TRUE(f.click("d1"));
  // A little past the delay, so the lock has already opened and given input back.
  f.driver().advanceMs(CodeLock::kOpeningDelayMs + 34);
  // Discarding the lock must not lift this block: a prop undoes a block just while its own step is
  // running.
  f.level.level->DisabledFunc();  // someone else's block, after the lock's ended
  f.discard();
  EXPECT_FALSE(f.inputOn()) << "the lock's own block is over; it must not end another";
}

}  // namespace
}  // namespace vel::test
