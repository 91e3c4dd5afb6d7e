// Level 3's dial locks: the cover, the dials, the opening with its bookkeeping,
// the rewards and the spot they retire, and what a resume shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "level3_driver.h"
#include "props/code_lock.h"

namespace vel::test {
namespace {

using V = MyVar3;

// Runs four dial locks from one table through cover, dials, delay, opening, rewards and resume. A
// row gives the spot, the answer frames, the flags needed first and the rewards; its pointers lead
// into MyVar3's static state, which the game changes as the tests tap. solve strings the helpers
// together as grant, toDials and setAnswer, then runs the clock to the open look. Tests that solve
// the same lock twice reset the state it leaves behind.
constexpr int kOpeningFrom = 3;  // the first frame of each lock's opening

struct Reward {
  const char* name;
  int item;
  bool* taken;
};

// An answer is a dial's frame, and dials start on frame 1, so 1 means leave it alone. endFrame is
// where the opening that starts at kOpeningFrom stops, 7 for A and B and 6 for C and D.
struct Lock {
  const char* label;
  int hub, spot;
  std::vector<int> answers;
  std::vector<bool*> prerequisites;
  bool* solved;
  int endFrame;
  std::vector<Reward> rewards;
};

const std::vector<Lock>& locks() {
  static const std::vector<Lock> all = {
      {"A", 2, 6, {5, 6, 4, 7}, {&V::puzzlesolved3}, &V::puzzlesolved4, 7, {{"pt1", 39, &V::iron_taken}}},
      {"B", 3, 2, {3, 1, 4, 2}, {&V::seen_1, &V::seen_2}, &V::puzzlesolved1, 7,
       {{"pt1", 11, &V::torch_taken}, {"pt2", 12, &V::liq_taken}}},
      {"C", 6, 7, {7, 6, 5}, {&V::nife_hitted}, &V::puzzlesolved6, 6, {{"pt1", 44, &V::remote_taken}}},
      {"D", 6, 6, {8, 4, 2, 1}, {&V::seen_3}, &V::puzzlesolved5, 6,
       {{"pt1", 20, &V::pees2_taken}, {"pt2", 41, &V::nife_taken}}},
  };
  return all;
}

// Hands out the list itself, not a copy, so a later look sees what the game removed. hub must be 1
// to 6.
List* spotList(int hub) {
  List* lists[] = {&V::MArr1, &V::MArr2, &V::MArr3, &V::MArr4, &V::MArr5, &V::MArr6};
  return lists[hub - 1];
}

bool listed(const List& list, int spot) {
  for (std::size_t k = 1; k < list.size(); ++k) {
    const auto* n = std::get_if<std::int64_t>(&list[k]);
    if (n && *n == spot) return true;
  }
  return false;
}

class L3DialLocks : public ::testing::Test, public Level3Driver {
 protected:
  void SetUp() override { play(); }
  static std::string closeup(const Lock& l, const std::string& part = "") {
    return zoom(l.hub, l.spot) + ".zoom" + (part.empty() ? "" : "." + part);
  }
  static std::string view(const Lock& l, const std::string& part = "") {
    return zoom(l.hub, l.spot) + ".view" + (part.empty() ? "" : "." + part);
  }
  static std::string dial(const Lock& l, int k) { return closeup(l, "d" + std::to_string(k)); }
  int frame(const Lock& l) const { return clip(closeup(l))->currentFrame(); }
  // Works only for an unsolved lock: a solved one opens at "end" and fails the frame 1 check.
  void toDials(const Lock& l) {
    walkTo(l.hub);
    ASSERT_TRUE(open(l.hub, l.spot));
    ASSERT_EQ(frame(l), 1);
    ASSERT_TRUE(click(closeup(l, "mc")));
    ASSERT_EQ(frame(l), CodeLock::kFaceFrame);
  }
  // Every dial onto its answer, one tap at a time.
  void setAnswer(const Lock& l) {
    for (std::size_t k = 0; k < l.answers.size(); ++k) {
      // A's {5, 6, 4, 7} takes 4 + 5 + 3 + 6 = 18 taps. The count assumes dials on frame 1, so a
      // dial tapped beforehand ends past its answer.
      for (int tap = 1; tap < l.answers[k]; ++tap) ASSERT_TRUE(click(dial(l, static_cast<int>(k) + 1)));
    }
  }
  static void grant(const Lock& l) {
    for (bool* flag : l.prerequisites) *flag = true;
  }
  // The dials hide the wrapper's back button: the cover first, then out.
  bool leave(const Lock& l) {
    if (frame(l) == CodeLock::kFaceFrame && !click(closeup(l, "Down_btn"))) return false;
    return closeZoom(l.hub);
  }
  void solve(const Lock& l) {
    grant(l);
    toDials(l);
    // An assert that fails inside toDials returns from toDials only, so solve has to stop itself
    // here.
    if (HasFatalFailure()) return;
    setAnswer(l);
    ASSERT_TRUE(*l.solved);
    advanceMs(CodeLock::kOpeningDelayMs + 50);
    // From frame 3 at most endFrame - 3 steps remain, so this runs longer than needed; the opening
    // must stay on its last frame.
    advanceFrames(l.endFrame);
    ASSERT_EQ(clip(closeup(l))->currentLabel(), "end");
  }
};

TEST_F(L3DialLocks, EachOpensOnItsAnswerWithTheOpeningAndGivesItsRewardsThenRetiresItsSpot) {
  for (const Lock& l : locks()) {
    SCOPED_TRACE(l.label);
    grant(l);
    toDials(l);
    EXPECT_FALSE(backShown(l.hub)) << "the dials hide the wrapper's back button";
    sound().clearCalls();
    setAnswer(l);
    int taps = 0;
    for (int a : l.answers) taps += a - 1;
    EXPECT_EQ(sound().played(), std::vector<std::string>(taps, "click"));
    EXPECT_TRUE(*l.solved);
    EXPECT_TRUE(backShown(l.hub));
    sound().clearCalls();
    click(dial(l, 1));
    EXPECT_EQ(clip(dial(l, 1))->currentFrame(), l.answers[0]) << "a dial is no button once open";
    EXPECT_TRUE(sound().played().empty());
    EXPECT_EQ(frame(l), CodeLock::kFaceFrame);
    EXPECT_TRUE(inputOn()) << "during the delay";
    // Small steps catch the opening just after it starts; a long jump could land on its last
    // frame, where input is on again. The cap of 1000 ms ends the loop if it does not start.
    for (int ms = 0; ms < 1000 && frame(l) == CodeLock::kFaceFrame; ms += 5) advanceMs(5);
    EXPECT_GE(frame(l), kOpeningFrom);
    EXPECT_LT(frame(l), l.endFrame - 1);
    EXPECT_FALSE(inputOn()) << "during the opening";
    advanceFrames(l.endFrame);
    EXPECT_EQ(frame(l), l.endFrame);
    EXPECT_TRUE(inputOn());
    for (const Reward& r : l.rewards) {
      EXPECT_TRUE(listed(*spotList(l.hub), l.spot)) << "a reward is left";
      ASSERT_TRUE(press(closeup(l, r.name)));
      advanceMs(kTakeMs);
      EXPECT_TRUE(*r.taken);
      EXPECT_TRUE(holds(r.item));
      EXPECT_FALSE(find(closeup(l, r.name))->visible);
    }
    EXPECT_FALSE(listed(*spotList(l.hub), l.spot));
    ASSERT_TRUE(closeZoom(l.hub));
  }
}

TEST_F(L3DialLocks, OpeningDoesTheLevelsBookkeeping) {
  const Lock &a = locks()[0], &b = locks()[1], &c = locks()[2], &d = locks()[3];
  give(38);
  solve(a);
  EXPECT_FALSE(holds(38)) << "the map leaves the bar";
  // Hub 1's spot 1 outlasts A and goes once B is solved too; in the same way hub 4's spot 3
  // outlasts C and is gone after D.
  EXPECT_TRUE(listed(V::MArr1, 1));
  ASSERT_TRUE(closeZoom(a.hub));
  solve(b);
  EXPECT_FALSE(listed(V::MArr1, 1));
  EXPECT_FALSE(listed(V::MArr2, 4));
  EXPECT_TRUE(listed(V::MArr5, 2));
  ASSERT_TRUE(closeZoom(b.hub));
  solve(c);
  EXPECT_FALSE(listed(V::MArr5, 2));
  EXPECT_TRUE(listed(V::MArr4, 3));
  ASSERT_TRUE(closeZoom(c.hub));
  solve(d);
  EXPECT_FALSE(listed(V::MArr4, 3));
}

TEST_F(L3DialLocks, NothingOpensOnAWrongDialOrAMissingPrerequisite) {
  struct Case {
    const char* what;
    int lock;
    bool granted;
    // The number of the dial that gets one extra tap, not a number of taps.
    int extraTapsOnDial;  // 0 for none
  };
  const Case cases[] = {
      {"A without the twelve-point sequence", 0, false, 0},
      {"B with d2 tapped once", 1, true, 2},
      {"B without the second clue", 1, false, 0},
      {"C with d1 stepped past its answer", 2, true, 1},
      {"D with d4 tapped", 3, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Lock& l = locks()[c.lock];
    if (c.granted) {
      grant(l);
    } else {
      *l.prerequisites.back() = false;
    }
    toDials(l);
    if (c.extraTapsOnDial) {
      // Tapped before setAnswer, which then counts from a wrong start: C's d1 goes to 2 and, after
      // its 6 taps, stands on 8 instead of 7. B's d2 and D's d4 have answer 1 and end on 2.
      ASSERT_TRUE(click(dial(l, c.extraTapsOnDial)));
    }
    setAnswer(l);
    advanceMs(1000);
    EXPECT_FALSE(*l.solved);
    EXPECT_EQ(frame(l), CodeLock::kFaceFrame);
    ASSERT_TRUE(leave(l));
    for (bool* flag : l.prerequisites) *flag = false;
  }
}

TEST_F(L3DialLocks, AMissedLockOpensOnALaterVisitWithFreshDials) {
  const Lock& l = locks()[0];
  toDials(l);
  setAnswer(l);
  EXPECT_FALSE(*l.solved);
  ASSERT_TRUE(click(dial(l, 1)));
  EXPECT_EQ(clip(dial(l, 1))->currentFrame(), l.answers[0] + 1);
  ASSERT_TRUE(leave(l));
  grant(l);
  ASSERT_TRUE(open(l.hub, l.spot));
  ASSERT_TRUE(click(closeup(l, "mc")));
  EXPECT_EQ(clip(dial(l, 1))->currentFrame(), 1);
  setAnswer(l);
  EXPECT_TRUE(*l.solved);
}

TEST_F(L3DialLocks, TapsInAnyOrderOpenOnTheLastOne) {
  const Lock& a = locks()[0];
  grant(a);
  toDials(a);
  std::vector<int> taps;  // round-robin over the dials, from the last
  // Each round adds one tap for each dial still short, until a round adds none. For A, with 4, 5,
  // 3 and 6 taps to make, that is three full rounds, then 4, 2, 1, then 4, 2, and last a lone tap
  // on d4.
  for (bool left = true; left;) {
    left = false;
    for (int k = 4; k >= 1; --k) {
      if (static_cast<int>(std::count(taps.begin(), taps.end(), k)) < a.answers[k - 1] - 1) {
        taps.push_back(k);
        left = true;
      }
    }
  }
  for (std::size_t t = 0; t < taps.size(); ++t) {
    EXPECT_FALSE(*a.solved) << "before tap " << t;
    ASSERT_TRUE(click(dial(a, taps[t])));
  }
  EXPECT_TRUE(*a.solved);
}

TEST_F(L3DialLocks, TheOwnBackButtonShowsTheCoverAgain) {
  const Lock& l = locks()[2];
  toDials(l);
  ASSERT_TRUE(click(closeup(l, "Down_btn")));
  EXPECT_EQ(frame(l), CodeLock::kCoverFrame);
  EXPECT_TRUE(backShown(l.hub));
  ASSERT_TRUE(click(closeup(l, "mc")));
  EXPECT_EQ(frame(l), CodeLock::kFaceFrame);
}

TEST_F(L3DialLocks, ClosingDuringTheDelayLeavesInputOnAndTheLockOpen) {
  const Lock& l = locks()[2];
  grant(l);
  toDials(l);
  setAnswer(l);
  // The solved flag was set by the last tap, so closing before the opening runs loses nothing; the
  // pending opening must not switch input off afterwards.
  ASSERT_TRUE(closeZoom(l.hub));
  advanceMs(1000);
  EXPECT_TRUE(inputOn());
  ASSERT_TRUE(open(l.hub, l.spot));
  EXPECT_EQ(clip(closeup(l))->currentLabel(), "end");
}

TEST_F(L3DialLocks, BsRewardsRetireItsSpotOnlyOnceBothAreTakenInEitherOrder) {
  const Lock& b = locks()[1];
  for (bool torchFirst : {true, false}) {
    SCOPED_TRACE(torchFirst ? "torch first" : "liq first");
    // The first pass retires spot 2 and takes both rewards, so list and flags are restored before
    // reenter lays out the hub.
    V::MArr3 = numberList({1, 2, 3, 4, 5, 6});
    V::torch_taken = V::liq_taken = false;
    reenter();  // the hub lays the spot out again
    solve(b);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(press(closeup(b, torchFirst ? "pt1" : "pt2")));
    advanceMs(kTakeMs);
    EXPECT_TRUE(listed(V::MArr3, 2));
    ASSERT_TRUE(press(closeup(b, torchFirst ? "pt2" : "pt1")));
    EXPECT_FALSE(listed(V::MArr3, 2));
    advanceMs(kTakeMs);
    ASSERT_TRUE(closeZoom(b.hub));
    *b.solved = false;
  }
}

TEST_F(L3DialLocks, DsPieceCountsOnTheOneHeld) {
  const Lock& d = locks()[3];
  for (int held : {0, 1}) {
    SCOPED_TRACE(held);
    V::peesCount = held;
    if (held) give(20);
    const bool had = holds(20);
    // pt2 is not taken in this test, so the spot stays listed and can be solved again in the next
    // pass without reenter.
    solve(d);
    ASSERT_TRUE(press(closeup(d, "pt1")));
    advanceMs(kTakeMs);
    EXPECT_EQ(V::peesCount, held + 1);
    EXPECT_TRUE(holds(20));
    EXPECT_EQ(had, held == 1);
    ASSERT_TRUE(closeZoom(d.hub));
    *d.solved = V::pees2_taken = false;
  }
}

TEST_F(L3DialLocks, AResumedSolvedLockShowsItsEndWithTheUntakenRewards) {
  const Lock& b = locks()[1];
  solve(b);
  // Only one of the two rewards is taken, so the saved game must tell a taken one from one still
  // there.
  ASSERT_TRUE(press(closeup(b, "pt1")));
  advanceMs(kTakeMs);
  ASSERT_TRUE(closeZoom(b.hub));
  saveAndResume();
  walkTo(b.hub);
  EXPECT_EQ(clip(view(b))->currentLabel(), "end");
  EXPECT_FALSE(find(view(b, "pt1"))->visible);
  EXPECT_TRUE(find(view(b, "pt2"))->visible);
  ASSERT_TRUE(open(b.hub, b.spot));
  EXPECT_EQ(clip(closeup(b))->currentLabel(), "end");
  EXPECT_FALSE(find(closeup(b, "pt1"))->visible);
  ASSERT_TRUE(press(closeup(b, "pt2")));
  EXPECT_TRUE(V::liq_taken);
}

TEST_F(L3DialLocks, AResumedUnsolvedLockShowsItsCover) {
  const Lock& l = locks()[3];
  walkTo(l.hub);
  // Saved in the lock's own hub, so the resumed game is checked without a walk.
  saveAndResume();
  EXPECT_EQ(clip(view(l))->currentFrame(), 1);
  ASSERT_TRUE(open(l.hub, l.spot));
  EXPECT_EQ(frame(l), CodeLock::kCoverFrame);
}

}  // namespace
}  // namespace vel::test
