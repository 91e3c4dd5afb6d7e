/*
 * Checks how pointer input on a stage finds its target and how the resulting events reach
 * handlers. Most tests build a small board of overlapping objects, change it, send input at a
 * fixed point, and compare either the target's name or a log of every handler call in order. The
 * log makes missing, extra and misordered calls all show up as a difference. Later tests cover
 * handler identity and lifetime, pointer coordinates in each object's space, and the per-frame
 * event, which visits listeners without bubbling.
 */
#include "display_fixture.h"

namespace vel::test {
namespace {

using Log = std::vector<std::string>;

const char* nameOf(EventType type) {
  switch (type) {
    case EventType::Press: return "press";
    case EventType::Release: return "release";
    case EventType::Click: return "click";
    case EventType::Move: return "move";
    case EventType::EnterFrame: return "frame";
  }
  // Reached only by a value outside the cases above. No expected log contains a question mark, so
  // such an event would fail the comparison.
  return "?";
}

// stage: back (the whole stage), panel at (100, 100) holding btn (0..100
// square) and label (20..40 square, on top), cover at (300, 0, 100, 100).
struct Board {
  // Children added later lie on top, so the order of the addChild calls is the stacking order:
  // back lowest, then panel with label over btn, then cover. The panel has no look of its own and
  // is hit only through its children.
  Board() {
    back = stage.addChild(box("back", 0, 0, 800, 480));
    auto p = std::make_shared<Container>();
    p->name = "panel";
    p->x = 100;
    p->y = 100;
    panel = static_cast<Container*>(stage.addChild(p));
    btn = panel->addChild(box("btn", 0, 0, 100, 100));
    label = panel->addChild(box("label", 20, 20, 20, 20));
    auto c = std::make_shared<Container>(rectLook(0, 0, 100, 100));
    c->name = "cover";
    c->x = 300;
    cover = static_cast<Container*>(stage.addChild(c));
  }
  // Logs "type target@currentTarget" for every pointer event on these objects.
  void listenAll() {
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (DisplayObject* o : {static_cast<DisplayObject*>(&stage), back, static_cast<DisplayObject*>(panel), btn, label,
                             static_cast<DisplayObject*>(cover)}) {
      for (EventType type : {EventType::Press, EventType::Release, EventType::Click, EventType::Move}) listen(*o, type);
    }
  }
  // The handler is identified by this board and "log", which lets a test remove it by the same
  // pair. It captures this, so the board must stay where it is while its listeners exist.
  void listen(DisplayObject& o, EventType type) {
    o.addEventListener(type, HandlerId{this, "log"}, [this](Event& e) {
      log.push_back(std::string(nameOf(e.type)) + " " + e.target->name + "@" + e.currentTarget->name);
    });
  }
  // The target is looked up again for the release, so a press handler that changes the board can
  // send the release elsewhere and prevent the click.
  void tap(Point p, int id = 0) {
    stage.pointerDown(p.x, p.y, id);
    stage.pointerUp(p.x, p.y, id);
  }
  // An empty string stands for no hit; it cannot be confused with a target because the board's
  // objects all have names.
  std::string targetName(Point p) {
    DisplayObject* t = stage.hitTarget(p);
    return t ? t->name : "";
  }

  // The label covers stage 120 to 140 both ways, so this point has label, btn and back beneath it.
  // onBtn at 110 is inside btn but short of the label, and onBack is clear of both panel and
  // cover.
  static constexpr Point onLabel{130, 130};
  static constexpr Point onBtn{110, 110};
  static constexpr Point onBack{500, 300};

  Stage stage;
  // These point into the tree the stage owns and dangle once their object is removed and
  // destroyed, as some cases do on purpose.
  DisplayObject* back;
  Container* panel;
  DisplayObject* btn;
  DisplayObject* label;
  Container* cover;
  Log log;
};

class DisplayPointer : public DisplayTest {};

// Supplies member functions as handlers, one taking the event and one taking nothing, so both
// forms of registration are covered.
struct Owner : DisplayObject {
  void onPress(Event& e) { presses.push_back(e.target->name); }
  void onAny() { presses.push_back("any"); }
  Log presses;
};
// Adds no members, so &DerivedOwner::onAny is really a pointer to a member of Owner. Registering
// it with a DerivedOwner pointer checks that the mix is accepted.
struct DerivedOwner : Owner {};

// What a fresh board's change puts under a point: the name of the target there.
struct TargetCase {
  const char* what;
  std::function<void(Board&)> change;
  Point at;
  std::string target;
};

// Each case gets a fresh board, so no change leaks into the next, and a failed case does not stop
// the rest.
void expectTargets(const std::vector<TargetCase>& cases) {
  for (const TargetCase& c : cases) {
    Board b;
    c.change(b);
    EXPECT_EQ(b.targetName(c.at), c.target) << c.what;
  }
}

}  // namespace

TEST_F(DisplayPointer, TargetIsTheTopmostQualifyingObject) {
  // For the turned panel, a quarter turn about (100, 100) takes stage (50, 150) back to (50, 50)
  // in the panel, inside btn and clear of the label. With scaleX 2, stage (250, 150) goes back to
  // (75, 50). The 35-unit mask reaches 135 and so holds the point at 130; the 25-unit one stops at
  // 125.
  const std::vector<TargetCase> cases = {
      {"the top object", [](Board&) {}, Board::onLabel, "label"},
      {"an object beneath where the top one is not", [](Board&) {}, Board::onBtn, "btn"},
      {"a hidden object is not hit", [](Board& b) { b.label->visible = false; }, Board::onLabel, "btn"},
      {"an object at alpha 0 is", [](Board& b) { b.label->alpha = 0; }, Board::onLabel, "label"},
      {"a hidden container hides its children", [](Board& b) { b.panel->visible = false; }, Board::onLabel, "back"},
      {"an object without mouseEnabled is transparent", [](Board& b) { b.label->mouseEnabled = false; },
       Board::onLabel, "btn"},
      {"a container stands for its children when mouseChildren is clear",
       [](Board& b) { b.panel->mouseChildren = false; }, Board::onLabel, "panel"},
      {"clearing mouseEnabled and mouseChildren blocks a subtree",
       [](Board& b) { b.panel->mouseChildren = b.panel->mouseEnabled = false; }, Board::onLabel, "back"},
      {"a container is under the point where its transparent children are",
       [](Board& b) { b.label->mouseEnabled = b.btn->mouseEnabled = false; }, Board::onLabel, "panel"},
      {"nothing under the point", [](Board& b) { b.back->visible = false; }, Board::onBack, ""},
      {"a rotated container: inside its turned child", [](Board& b) { b.panel->rotation = 90; }, {50, 150}, "btn"},
      {"a rotated container: where the child was", [](Board& b) { b.panel->rotation = 90; }, Board::onBtn, "back"},
      {"a scaled container", [](Board& b) { b.panel->scaleX = 2; }, {250, 150}, "btn"},
      {"an ellipse is hit on its shape", [](Board& b) { b.cover->look.shape = Look::Shape::Ellipse; }, {350, 50},
       "cover"},
      {"an ellipse is not hit in its box's corner", [](Board& b) { b.cover->look.shape = Look::Shape::Ellipse; },
       {305, 5}, "back"},
      {"inside a container's mask its children are hit",
       [](Board& b) { b.panel->mask = Rect::of(100, 100, 35, 35); }, Board::onLabel, "label"},
      {"outside it they are not, and what lies beneath is",
       [](Board& b) { b.panel->mask = Rect::of(100, 100, 25, 25); }, Board::onLabel, "back"},
      {"the mask stays put in the parent's space as the container moves: inside",
       [](Board& b) {
         // The window stays at y 100 to 200 while the children move up by 50. The point goes back
         // to (10, 60) in the panel, which is btn.
         b.panel->mask = Rect::of(100, 100, 100, 100);
         b.panel->y = 50;
       },
       {110, 110}, "btn"},
      {"the mask stays put in the parent's space as the container moves: outside",
       [](Board& b) {
         // Here the point is (10, 10) in the panel, still on btn, but y 60 is above the window's
         // top at 100, so the hit falls through to back.
         b.panel->mask = Rect::of(100, 100, 100, 100);
         b.panel->y = 50;
       },
       {110, 60}, "back"},
  };
  expectTargets(cases);
}

TEST_F(DisplayPointer, EventsGoToTheTargetItsAncestorsAndTheStage) {
  struct Case {
    const char* what;
    std::function<void(Board&)> act;
    Log log;
  };
  // An event visits the target first, then its ancestors upwards. The target stays label
  // throughout while the current target changes.
  const Log pressLabel = {"press label@label", "press label@panel", "press label@stage"};
  const Log releaseLabel = {"release label@label", "release label@panel", "release label@stage"};
  const Log clickLabel = {"click label@label", "click label@panel", "click label@stage"};
  auto join = [](std::initializer_list<Log> parts) {
    Log all;
    for (const Log& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const std::vector<Case> cases = {
      {"a press bubbles to the stage", [](Board& b) { b.stage.pointerDown(130, 130); }, pressLabel},
      {"down and up on one target click it", [](Board& b) { b.tap(Board::onLabel); },
       join({pressLabel, releaseLabel, clickLabel})},
      {"up on another target: no click",
       [](Board& b) {
         // The release goes to what is under the pointer now, not to what was pressed. A click
         // needs both to be the same object.
         b.stage.pointerDown(130, 130);
         b.stage.pointerUp(500, 300);
       },
       join({pressLabel, {"release back@back", "release back@stage"}})},
      {"down and up on nothing click the stage",
       [](Board& b) {
         // With back hidden nothing lies at this point, so the stage itself becomes the target and
         // gets each event once.
         b.back->visible = false;
         b.tap(Board::onBack);
       },
       {"press stage@stage", "release stage@stage", "click stage@stage"}},
      {"a move", [](Board& b) { b.stage.pointerMove(110, 110); },
       {"move btn@btn", "move btn@panel", "move btn@stage"}},
      {"a blocked subtree passes events to what lies beneath",
       [](Board& b) {
         // Both flags are needed: with mouseChildren alone cleared, the panel would take the
         // events itself.
         b.panel->mouseEnabled = b.panel->mouseChildren = false;
         b.tap(Board::onLabel);
       },
       {"press back@back", "press back@stage", "release back@back", "release back@stage", "click back@back",
        "click back@stage"}},
      {"fingers after the first are ignored until it lifts; the mouse too",
       [](Board& b) {
         // Pointer 1 owns the input until it lifts, so the next four calls log nothing, not even a
         // release for pointer 2. Once pointer 1 is up, pointer 2 can press as the new first
         // finger; it is never lifted here, so the log ends with that press.
         b.stage.pointerDown(130, 130, 1);
         b.stage.pointerDown(500, 300, 2);
         b.stage.pointerMove(500, 300, 2);
         b.stage.pointerMove(500, 300, 0);
         b.stage.pointerUp(500, 300, 2);
         b.stage.pointerUp(130, 130, 1);
         b.stage.pointerDown(500, 300, 2);
       },
       join({pressLabel, releaseLabel, clickLabel, {"press back@back", "press back@stage"}})},
      {"queued input waits for dispatch, then goes in order",
       [](Board& b) {
         b.stage.queuePointer(Stage::PointerAction::Down, 130, 130);
         b.stage.queuePointer(Stage::PointerAction::Up, 130, 130);
         EXPECT_TRUE(b.log.empty());
         b.stage.dispatchQueuedInput();
       },
       join({pressLabel, releaseLabel, clickLabel})},
  };
  for (const Case& c : cases) {
    Board b;
    b.listenAll();
    c.act(b);
    EXPECT_EQ(b.log, c.log) << c.what;
  }
}

// Hit tests pass over objects whose box misses the point without working out
// the point in their own space; a turned or mirrored box must still be found
// exactly, edges included.
TEST_F(DisplayPointer, TransformedObjectsAreHitOnTheirOwnBoxes) {
  // Scaling and turning work about the object's own origin, which for btn and label is the panel's
  // corner at (100, 100). Mirrored, btn covers stage x 0 to 100. The label's rectangle ends at 40
  // in its own space, so stretched by 2.5 its far edge is at 100 + 40 * 2.5 = 200, and that edge
  // still counts as a hit. A scale of 0 has no inverse, so the flattened cover must be missed even
  // on its line.
  const std::vector<TargetCase> cases = {
      {"a mirrored object, on its box", [](Board& b) { b.btn->scaleX = -1; }, {50, 150}, "btn"},
      {"a mirrored object, where it was", [](Board& b) { b.btn->scaleX = -1; }, Board::onBtn, "back"},
      {"a turned object, on its box", [](Board& b) { b.btn->rotation = 45; }, {100, 170}, "btn"},
      {"a turned object, inside its bounds but off its box", [](Board& b) { b.btn->rotation = 45; }, {190, 110},
       "back"},
      {"a stretched object, on its far edge", [](Board& b) { b.label->scaleX = 2.5; }, {200, 130}, "label"},
      {"a stretched object, just past its far edge", [](Board& b) { b.label->scaleX = 2.5; }, {200.001, 130},
       "back"},
      {"an object scaled to nothing is not hit", [](Board& b) { b.cover->scaleY = 0; }, {350, 0}, "back"},
  };
  expectTargets(cases);
}

// Queued events at one point may share a hit test, but never past a handler
// that changed what lies there.
TEST_F(DisplayPointer, QueuedEventsSeeWhatAnEarlierHandlerChanged) {
  Board b;
  b.listenAll();
  // Added after the logging handler, so the label's own press is logged before it hides. The press
  // still goes on to panel and stage.
  b.label->addEventListener(EventType::Press, HandlerId{nullptr, "hide"}, [&b](Event&) { b.label->visible = false; });
  for (auto action : {Stage::PointerAction::Move, Stage::PointerAction::Down, Stage::PointerAction::Up}) {
    b.stage.queuePointer(action, Board::onLabel.x, Board::onLabel.y);
  }
  b.stage.dispatchQueuedInput();
  // Move and press find the label; the release comes after it was hidden and finds btn beneath.
  // Press and release targets differ, so there is no click.
  EXPECT_EQ(b.log, (Log{"move label@label", "move label@panel", "move label@stage", "press label@label",
                        "press label@panel", "press label@stage", "release btn@btn", "release btn@panel",
                        "release btn@stage"}));
}

TEST_F(DisplayPointer, ChangesDuringDispatch) {
  struct Case {
    const char* what;
    std::function<void(Board&)> wire;  // runs after each object got its logging press handler
    int taps;
    Log log;
  };
  const std::vector<Case> cases = {
      {"the path is fixed when the event starts",
       [](Board& b) {
         b.label->addEventListener(EventType::Press, HandlerId{nullptr, "move"}, [&b](Event&) {
           // The label leaves the panel in the middle of the event, yet the panel is still called
           // and the cover is not.
           b.cover->addChild(b.panel->sharedChild(b.label));
         });
       },
       1,
       {"press label@label", "press label@panel", "press label@stage"}},
      {"an ancestor destroyed meanwhile is skipped",
       [](Board& b) {
         // The tree held the panel's last owner, so removing it destroys it before its turn. The
         // stage is still called, and its handler still reads the label's name.
         b.label->addEventListener(EventType::Press, HandlerId{nullptr, "drop"},
                                   [&b](Event&) { b.stage.removeChild(b.panel); });
       },
       1,
       {"press label@label", "press label@stage"}},
      {"a handler removed during dispatch does not run",
       [](Board& b) {
         // Removes a handler on an object further along the path, before the event gets there.
         b.label->addEventListener(EventType::Press, HandlerId{nullptr, "unwire"}, [&b](Event&) {
           b.panel->removeEventListener(EventType::Press, HandlerId{&b, "log"});
         });
         b.label->addEventListener(EventType::Press, HandlerId{nullptr, "late"},
                                   [&b](Event&) { b.log.push_back("late"); });
         // Removes a handler later in the list that is being run at that moment, on the same
         // object.
         b.label->addEventListener(EventType::Press, HandlerId{nullptr, "unwire late"}, [&b](Event&) {
           b.label->removeEventListener(EventType::Press, HandlerId{nullptr, "late"});
         });
         // Registered after "late", so it would have run before "late" did not.
         b.label->removeEventListener(EventType::Press, HandlerId{nullptr, "late"});
         b.label->addEventListener(EventType::Press, HandlerId{nullptr, "late"},
                                   [&b](Event&) { b.log.push_back("late"); });
       },
       1,
       {"press label@label", "press label@stage"}},
      {"a handler added during dispatch waits for the next event",
       [](Board& b) {
         // Runs on both taps, but the second registration has the same identity as the first and
         // adds nothing, so "new" is logged once, on the second tap.
         b.label->addEventListener(EventType::Press, HandlerId{nullptr, "add"}, [&b](Event&) {
           b.label->addEventListener(EventType::Press, HandlerId{nullptr, "new"},
                                     [&b](Event&) { b.log.push_back("new"); });
         });
       },
       2,
       {"press label@label", "press label@panel", "press label@stage", "press label@label", "new",
        "press label@panel", "press label@stage"}},
      {"the target may remove itself", [](Board& b) {
         // The handlers on panel and stage read the target's name after this removal, so the
         // target has to stay alive until the event is over.
         b.label->addEventListener(EventType::Press, HandlerId{nullptr, "self"}, [&b](Event& e) {
           b.panel->removeChild(e.target);
         });
       },
       1,
       {"press label@label", "press label@panel", "press label@stage"}},
  };
  for (const Case& c : cases) {
    Board b;
    // Only presses are logged, so the tap's release and click do not appear in the expected logs.
    // These handlers go in before wire runs, which puts an object's log entry ahead of whatever
    // the case's handler on it does.
    for (DisplayObject* o : {static_cast<DisplayObject*>(&b.stage), static_cast<DisplayObject*>(b.panel), b.label}) {
      b.listen(*o, EventType::Press);
    }
    c.wire(b);
    for (int i = 0; i < c.taps; ++i) b.tap(Board::onLabel);
    EXPECT_EQ(b.log, c.log) << c.what;
  }
}

TEST_F(DisplayPointer, HandlerIdentity) {
  Board b;
  auto owner = std::make_shared<Owner>();
  auto derived = std::make_shared<DerivedOwner>();
  b.btn->addEventListener(EventType::Press, owner.get(), &Owner::onPress);
  b.btn->addEventListener(EventType::Press, owner.get(), &Owner::onPress);  // held already: adds nothing
  b.btn->addEventListener(EventType::Press, owner.get(), &Owner::onAny);
  b.btn->addEventListener(EventType::Press, derived.get(), &DerivedOwner::onAny);  // a base-class member
  b.tap(Board::onBtn);
  EXPECT_EQ(owner->presses, (Log{"btn", "any"}));
  EXPECT_EQ(derived->presses, (Log{"any"}));

  b.btn->removeEventListener(EventType::Press, owner.get(), &Owner::onPress);
  // Registered through a DerivedOwner pointer and removed through an Owner pointer: the identity
  // must not depend on the pointer's static type.
  b.btn->removeEventListener(EventType::Press, static_cast<Owner*>(derived.get()), &Owner::onAny);
  EXPECT_FALSE(b.btn->hasEventListener(EventType::Press, owner.get(), &Owner::onPress));
  EXPECT_TRUE(b.btn->hasEventListener(EventType::Press, owner.get(), &Owner::onAny));
  b.tap(Board::onBtn);
  EXPECT_EQ(owner->presses, (Log{"btn", "any", "any"}));
  EXPECT_EQ(derived->presses, (Log{"any"}));

  // A handler dies with its owner, before or during dispatch.
  owner.reset();
  // The owner's onAny was the last press handler left on btn, so the list counts as empty as soon
  // as the owner is gone, without an explicit removal.
  EXPECT_FALSE(b.btn->hasEventListener(EventType::Press));
  auto doomed = std::make_shared<Owner>();
  // Must be registered before the doomed owner's handler, so that the owner dies while its handler
  // is still waiting its turn in the same event.
  b.btn->addEventListener(EventType::Release, HandlerId{nullptr, "kill"}, [&doomed](Event&) { doomed.reset(); });
  b.btn->addEventListener(EventType::Release, doomed.get(), &Owner::onPress);
  b.tap(Board::onBtn);  // ASan would catch a call into the destroyed owner
  EXPECT_FALSE(b.btn->hasEventListener(EventType::Release, HandlerId::ofMember(doomed.get(), &Owner::onPress)));
}

TEST_F(DisplayPointer, MousePositionInEachObjectsCoordinates) {
  Board b;
  b.panel->rotation = 90;
  b.panel->scaleY = 2;
  b.stage.pointerMove(50, 150);
  EXPECT_EQ(b.stage.pointer(), (Point{50, 150}));
  // The pointer is (-50, 50) from the panel's origin. Undoing the quarter turn gives (50, 50), and
  // undoing scaleY 2 gives (50, 25).
  EXPECT_DOUBLE_EQ(b.panel->mouseX(), 50);
  EXPECT_DOUBLE_EQ(b.panel->mouseY(), 25);
  EXPECT_DOUBLE_EQ(b.label->mouseX(), 50);  // the label has no transform of its own
  EXPECT_DOUBLE_EQ(b.cover->mouseX(), -250);
  EXPECT_DOUBLE_EQ(b.cover->mouseY(), 150);
}

TEST_F(DisplayPointer, EnterFrameReachesListenersInTreeOrderOverAListTakenFirst) {
  Board b;
  Log log;
  auto listen = [&log](DisplayObject& o, std::function<void()> extra = {}) {
    // The same identity is used on every object without clashing, since each object keeps its own
    // handlers. The log marks an event whose target is not the listening object, because this
    // event is delivered to each listener as its own target.
    o.addEventListener(EventType::EnterFrame, HandlerId{nullptr, "f"}, [&log, &o, extra](Event& e) {
      log.push_back(o.name + (e.target == &o ? "" : " (wrong target)"));
      if (extra) extra();
    });
  };
  // Registered in an order unlike the tree's, so the expected log can only come from walking the
  // tree.
  listen(*b.cover);
  listen(*b.label);
  bool first = true;
  listen(*b.panel, [&] {
    // The extra work must run once: on a second pass the cover pointer would refer to a destroyed
    // object.
    if (!std::exchange(first, false)) return;
    listen(*b.btn);                // waits for the next pass
    b.stage.removeChild(b.cover);  // destroyed: skipped
  });
  listen(b.stage);
  auto loose = box("loose", 0, 0, 1, 1);
  listen(*loose);  // not on the stage
  b.stage.dispatchEnterFrame();
  EXPECT_EQ(log, (Log{"stage", "panel", "label"}));
  log.clear();
  b.stage.dispatchEnterFrame();
  // btn now takes its place between panel and label by tree position, although it was registered
  // last.
  EXPECT_EQ(log, (Log{"stage", "panel", "btn", "label"}));
}

}  // namespace vel::test
