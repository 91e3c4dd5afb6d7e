/*
 * Checks what a clip does when its frame changes: the order of scripts, the children that come and
 * go, the playing flag, labels and looks. Most tests use HostScene, a host clip with two symbol
 * children and a plain look, whose library logs each frame script as name:frame. The key order is
 * that a move first updates the children, then runs the clip's own script, then the first scripts
 * of new children. Nothing is logged until the clip is on the stage.
 */
#include "display_fixture.h"

namespace vel::test {
namespace {

// host (4 frames, labels a=1, b=3): keep (Leaf, 1-4), late (Leaf, 2-3), shape (a look, 1-2).
// Leaf (2 frames): inner (Dot, 1-2). Dot: 1 frame.
struct HostScene {
  // Host names Leaf, and Leaf names Dot, before those are defined, so make comes last, when all
  // three exist. The spans are staggered so that each move between frames changes a different set
  // of children.
  HostScene() {
    auto timeline = lib.define("Host", 4);
    timeline->labels = {{"a", 1}, {"b", 3}};
    timeline->children.push_back(Library::child("keep", "Leaf", 1, 4));
    timeline->children.push_back(Library::child("late", "Leaf", 2, 3));
    ChildPlacement shape = Library::child("shape", "", 1, 2);
    shape.look = rectLook(0, 0, 10, 10);
    timeline->children.push_back(shape);
    lib.define("Leaf", 2)->children.push_back(Library::child("inner", "Dot", 1, 2));
    lib.define("Dot", 1);
    hostPtr = lib.make("Host", "host");
  }
  Clip& host() { return *hostPtr; }
  Clip* child(const std::string& name) { return childOf(host(), name); }
  // Reaching the stage runs the first frames. Clearing the log afterwards leaves only what the
  // test itself sets off.
  void show() {
    stage.addChild(hostPtr);
    lib.log.clear();
  }
  // The key is a clip name and frame, such as host:2. The line is logged after the action returns,
  // so whatever the action sets off appears before it, which shows whether a nested goto finished
  // first.
  void logAfter(const std::string& key, std::function<void(Clip&)> action, const std::string& line) {
    lib.actions[key] = [this, action, line](Clip& c) {
      action(c);
      lib.log.push_back(line);
    };
  }

  Library lib;
  Stage stage;
  std::shared_ptr<Clip> hostPtr;
};

class DisplayClipFrames : public DisplayTest {
 protected:
  Clip& host() { return s.host(); }
  Clip* child(const std::string& name) { return s.child(name); }
  HostScene s;
};

}  // namespace

// Every row compares the complete log, so a script that runs twice or too early fails as surely as
// one that is missing.
TEST_F(DisplayClipFrames, ScriptOrderOfFrameMoves) {
  struct Case {
    const char* what;
    std::function<void(HostScene&)> act;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {"reaching the stage runs first frames, parent before children, depth first",
       [](HostScene& s) { s.stage.addChild(s.hostPtr); }, {"host:1", "keep:1", "inner:1"}},
      {"a clip off the stage waits for it",
       [](HostScene& s) { std::make_shared<Container>()->addChild(s.hostPtr); }, {}},
      {"going to the shown frame does nothing",
       [](HostScene& s) {
         // Label a is frame 1, so both calls aim at the frame already shown, and its script must
         // not run again.
         s.show();
         s.host().gotoAndStop(1);
         s.host().gotoAndPlay("a");
       },
       {}},
      {"a child whose span starts is created and runs after the parent's script",
       [](HostScene& s) {
         s.show();
         s.host().gotoAndStop(2);
       },
       {"host:2", "late:1", "inner:1"}},
      {"a label goes to its frame",
       [](HostScene& s) {
         s.show();
         s.host().gotoAndPlay("b");
       },
       {"host:3", "late:1", "inner:1"}},
      {"children present on both frames run nothing again",
       [](HostScene& s) {
         // late spans frames 2 to 3, so going to 4 removes it and going back to 3 makes a new one,
         // which runs its first frame again. keep spans all four frames and stays silent
         // throughout.
         s.show();
         s.host().gotoAndStop(2);
         s.host().gotoAndStop(4);
         s.host().gotoAndStop(3);
       },
       {"host:2", "late:1", "inner:1", "host:4", "host:3", "late:1", "inner:1"}},
      {"next and previous frame",
       [](HostScene& s) {
         s.show();
         s.host().nextFrame();
         s.host().prevFrame();
         s.host().prevFrame();  // already on frame 1
       },
       {"host:2", "late:1", "inner:1", "host:1"}},
      {"a child the parent's script moved runs only the frame it shows",
       [](HostScene& s) {
         // late already exists when the host's script runs, but its own script has not run yet.
         // Moving it to frame 2 there means that late:2 is logged and late:1 never is.
         s.show();
         s.lib.actions["host:2"] = [](Clip& h) { childOf(h, "late")->gotoAndStop(2); };
         s.host().gotoAndStop(2);
       },
       {"host:2", "late:2", "inner:1"}},
      {"a child the parent's script removed runs nothing",
       [](HostScene& s) {
         // late is created and still waiting for its first script when the host's script removes
         // it, so nothing of it may run.
         s.show();
         s.lib.actions["host:2"] = [](Clip& h) { h.removeChild(h.getChildByName("late")); };
         s.host().gotoAndStop(2);
       },
       {"host:2"}},
      {"a goto in a frame script runs through before the script goes on",
       [](HostScene& s) {
         // late spans both frame 2 and frame 3, so the nested goto keeps the same child. Its first
         // frame runs once, inside that goto, and the outer move does not repeat it.
         s.show();
         s.logAfter("host:2", [](Clip& h) { h.gotoAndStop(3); }, "host:2 goes on");
         s.host().gotoAndStop(2);
       },
       {"host:2", "host:3", "late:1", "inner:1", "host:2 goes on"}},
      {"a goto in a first-frame script runs through before the children's first frames",
       [](HostScene& s) {
         // Going from 1 straight to 4 skips late's span, so late never appears. keep's first frame
         // runs within the nested goto, before the rest of the host's script.
         s.logAfter("host:1", [](Clip& h) { h.gotoAndStop(4); }, "host:1 goes on");
         s.stage.addChild(s.hostPtr);
       },
       {"host:1", "host:4", "keep:1", "inner:1", "host:1 goes on"}},
      {"a child code adds on the stage runs its first frame at once",
       [](HostScene& s) {
         s.show();
         s.host().addChild(s.lib.make("Leaf", "extra"));
       },
       {"extra:1", "inner:1"}},
      {"a timeline child that code removed is created anew",
       [](HostScene& s) {
         // keep's span still covers frame 2, so the next move fills the gap with a new clip, which
         // runs its first frame. It comes before late because it is deeper in the timeline.
         s.show();
         s.host().removeChild(s.host().getChildByName("keep"));
         s.host().gotoAndStop(2);
       },
       {"host:2", "keep:1", "inner:1", "late:1", "inner:1"}},
  };
  for (const Case& c : cases) {
    // The rows move clips and set scripts, so each one gets a scene of its own.
    HostScene scene;
    c.act(scene);
    EXPECT_EQ(scene.lib.log, c.log) << c.what;
  }
}

TEST_F(DisplayClipFrames, ChildrenFollowSpansAndKeepCodeChanges) {
  s.show();
  Clip* keep = child("keep");
  // A placement sets x when a child is created. The changed value must survive later moves, since
  // the same child is kept while its span lasts.
  keep->x = 42;
  auto extra = std::make_shared<Clip>();
  extra->name = "extra";
  host().addChild(extra);

  host().gotoAndStop(2);
  EXPECT_EQ(childNames(host()), (std::vector<std::string>{"keep", "late", "shape", "extra"}));
  EXPECT_EQ(child("keep"), keep);
  EXPECT_EQ(keep->x, 42);

  // Frame 4 is past the spans of late, 2 to 3, and shape, 1 to 2. extra has no span because code
  // added it, so frame changes leave it alone.
  host().gotoAndStop(4);
  EXPECT_EQ(childNames(host()), (std::vector<std::string>{"keep", "extra"}));

  // Code moved the extra child to the bottom: new timeline children go above
  // the deeper timeline child, not beneath code's.
  host().setChildIndex(extra.get(), 0);
  // shape's span covers frame 1 again, so it is made anew and put directly above keep, although
  // extra now lies at the bottom.
  host().gotoAndStop(1);
  EXPECT_EQ(childNames(host()), (std::vector<std::string>{"extra", "keep", "shape"}));
  EXPECT_EQ(child("keep"), keep);
}

TEST_F(DisplayClipFrames, PlayingFlagAndFrameAfterEachOperation) {
  struct Case {
    const char* what;
    std::function<void(Clip&)> op;
    int frame;
    bool playing;
  };
  const std::vector<Case> cases = {
      {"a new clip plays", [](Clip&) {}, 1, true},
      {"gotoAndStop", [](Clip& h) { h.gotoAndStop(3); }, 3, false},
      {"gotoAndPlay on the shown frame still plays",
       [](Clip& h) {
         // The clip is already on frame 1, so no move takes place, yet the call must still start
         // it playing.
         h.stop();
         h.gotoAndPlay(1);
       },
       1, true},
      {"nextFrame stops", [](Clip& h) { h.nextFrame(); }, 2, false},
      {"nextFrame on the last frame stays", [](Clip& h) { h.gotoAndPlay(4), h.nextFrame(); }, 4, false},
      {"a script that stops wins over gotoAndPlay",
       [](Clip& h) {
         // Label b is frame 3, and this script runs inside gotoAndPlay. For its stop to last, the
         // playing flag must be set before the script runs and not again afterwards.
         h.addFrameScript("b", [&h] { h.stop(); });
         h.gotoAndPlay("b");
       },
       3, false},
      {"a script that plays wins over gotoAndStop",
       [](Clip& h) {
         h.addFrameScript(2, [&h] { h.play(); });
         h.gotoAndStop(2);
       },
       2, true},
  };
  // Each row gets a new clip, but all share one stage and library, where the earlier clips stay.
  for (const Case& c : cases) {
    auto h = s.lib.make("Host", "host");
    s.stage.addChild(h);
    c.op(*h);
    EXPECT_EQ(h->currentFrame(), c.frame) << c.what;
    EXPECT_EQ(h->playing(), c.playing) << c.what;
  }
}

TEST_F(DisplayClipFrames, LabelsOfEachFrame) {
  s.show();
  // Each pair is the frame's own label, then the label in force. Frame 2 has none of its own and
  // still counts as a, which began on frame 1.
  const std::vector<std::pair<std::string, std::string>> byFrame = {{"a", "a"}, {"", "a"}, {"b", "b"}, {"", "b"}};
  for (int frame = 1; frame <= 4; ++frame) {
    host().gotoAndStop(frame);
    EXPECT_EQ(host().currentFrameLabel(), byFrame[frame - 1].first) << frame;
    EXPECT_EQ(host().currentLabel(), byFrame[frame - 1].second) << frame;
  }
  auto unlabelled = std::make_shared<Clip>();
  EXPECT_EQ(unlabelled->currentLabel(), "");
  EXPECT_TRUE(host().hasLabel("b"));
  EXPECT_FALSE(host().hasLabel("c"));
}

TEST_F(DisplayClipFrames, LookFollowsFramesUntilCodeChangesIt) {
  auto timeline = std::make_shared<Timeline>();
  timeline->totalFrames = 3;
  timeline->look = rectLook(0, 0, 10, 10);
  timeline->look.label = "1";
  // Frame 2 differs from the base look only in its label, and no entry follows, so frame 3 shows
  // the same look as frame 2.
  timeline->frameLooks[2] = timeline->look;
  timeline->frameLooks[2].label = "2";
  Clip digit(timeline);
  EXPECT_EQ(digit.currentLook().label, "1");
  digit.gotoAndStop(2);
  EXPECT_EQ(digit.currentLook().label, "2");
  digit.look.fill = 0xFF0000;
  digit.gotoAndStop(3);  // the timeline's look does not change from 2 to 3
  EXPECT_EQ(digit.look.fill, Colour{0xFF0000});
  // Going back to frame 1 does change the timeline's look, so the whole look is replaced and the
  // red fill set by code is lost.
  digit.gotoAndStop(1);
  EXPECT_EQ(digit.currentLook(), timeline->look);
}

TEST_F(DisplayClipFrames, TimelineChildrenTakeTheirPlacement) {
  auto timeline = std::make_shared<Timeline>();
  ChildPlacement p = Library::child("caption", "", 1, 1);
  // With a text and no symbol, the placement must give a TextField.
  p.text = TextSpec();
  p.text->text = "hello";
  p.x = 5, p.y = 6, p.scaleX = 2, p.scaleY = 3, p.rotation = 45, p.alpha = 0.5, p.visible = false;
  timeline->children.push_back(p);
  // The clip never reaches a stage: its frame-1 children are already there when the constructor
  // returns.
  Clip clip(timeline);
  auto* caption = childOf<TextField>(clip, "caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text, "hello");
  EXPECT_EQ((std::vector<double>{caption->x, caption->y, caption->scaleX, caption->scaleY, caption->rotation,
                                 caption->alpha}),
            (std::vector<double>{5, 6, 2, 3, 45, 0.5}));
  EXPECT_FALSE(caption->visible);
}

}  // namespace vel::test
