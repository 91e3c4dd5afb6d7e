// A lock's digits are plain clips: they rest on their frame while time goes
// by, and move on only when tapped.
#include <gtest/gtest.h>

#include "props/code_lock.h"
#include "props_fixture.h"

namespace vel::test {
namespace {

TEST(CodeLockDigits, RestUntilTappedAndStepOncePerTap) {
  PropFixture f;
  bool solved = false;
  f.add<CodeLock>(timeline(4, {part("cc", 1, 1, 0), digit("d1", 2, 2, 0), digit("d2", 2, 2, 80)}),
                  LockTable{.solution = EnteredAnswer{.answer = DigitFrames{{3, 3}}}, .solved = &solved});
  ASSERT_TRUE(f.click("cc"));
  f.driver().advanceFrames(5);
  Clip* d1 = dynamic_cast<Clip*>(f.find("d1"));
  Clip* d2 = dynamic_cast<Clip*>(f.find("d2"));
  EXPECT_EQ(d1->currentFrame(), 1);
  EXPECT_EQ(d2->currentFrame(), 1);
  ASSERT_TRUE(f.click("d2"));
  f.driver().advanceFrames(5);
  EXPECT_EQ(d1->currentFrame(), 1);
  EXPECT_EQ(d2->currentFrame(), 2);
  EXPECT_FALSE(solved);
}

}  // namespace
}  // namespace vel::test
