// A hub spot behind a gate: wired only once its gate holds, and only at a
// lay-out; a spot that is finished, or reopened from TopCount, ignores it.
#include <gtest/gtest.h>

#include "props/scene_hub.h"
#include "props_fixture.h"

namespace vel::test {
namespace {

// A hub of two spots: m1 has an empty gate list, m2 waits for gate. The hub gets pointers to the
// fields, so a test changes its state by writing to them, and the object must stay where it was
// built.
struct GatedHub {
  GatedHub(bool gateOpen, bool finished, int open) : gate(gateOpen), done(finished), topCount(open) {
    hub = &f.add<SceneHub>(timeline(1, {digit("m1", 1, 1, 0), digit("m2", 1, 1, 100)}),
                           HubTable{.state = {&topCount},
                                    .spots = {{&never}, {&done}},
                                    .gates = {{}, {&gate}}});
  }
  Clip* spot(int k) { return hub->spot(k); }

  // The order matters: the flags and topCount are initialised before the constructor body hands
  // out their addresses, and as f is declared after them it is destroyed first, while they still
  // exist.
  bool never = false, gate, done;
  int topCount;
  PropFixture f;
  SceneHub* hub = nullptr;
};

TEST(SceneHubGate, ASpotIsWiredOnlyOnceItsGateHolds) {
  struct Case {
    const char* state;
    bool gate, finished;
    int topCount;
    bool wired;
    int frame;
  };
  const Case cases[] = {
      {"gate shut", false, false, 0, false, 1},
      {"gate open", true, false, 0, true, 1},
      {"finished, gate open", true, true, 0, false, 1},
      {"gate shut, reopened from TopCount", false, false, 2, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    GatedHub h(c.gate, c.finished, c.topCount);
    EXPECT_EQ(h.spot(1)->buttonMode, c.topCount == 0) << "a spot with no gate, wired unless one is open";
    EXPECT_EQ(h.spot(2)->buttonMode, c.wired);
    EXPECT_EQ(h.spot(2)->currentFrame(), c.frame);
    // With topCount at 2 the spot is already open, so a tap would prove nothing about its wiring.
    if (c.topCount) continue;
    // The click has to land even on a spot that is not wired; only topCount then tells the two
    // apart.
    ASSERT_TRUE(h.f.click("m2"));
    h.f.driver().advanceFrames(1);
    EXPECT_EQ(h.topCount == 2, c.wired) << "a tap opens it only when wired";
  }
}

TEST(SceneHubGate, AGateThatOpensWhileASpotIsOpenTakesEffectWhenItCloses) {
  GatedHub h(false, false, 0);
  ASSERT_TRUE(h.f.click("m1"));
  h.f.driver().advanceFrames(1);
  ASSERT_EQ(h.topCount, 1);
  // Setting the flag wires nothing by itself. endFun closes the open spot and lays the hub out
  // again, and that is when the gate is read.
  h.gate = true;
  EXPECT_FALSE(h.spot(2)->buttonMode);
  h.hub->endFun();
  EXPECT_TRUE(h.spot(2)->buttonMode);
  ASSERT_TRUE(h.f.click("m2"));
  h.f.driver().advanceFrames(1);
  EXPECT_EQ(h.topCount, 2);
}

}  // namespace
}  // namespace vel::test
