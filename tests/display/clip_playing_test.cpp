/*
 * Steps a stage tick by tick and compares, in order, the name and frame that moving clips log.
 * Reels registers the symbols, show puts a clip on the stage, and tick runs one beginTick and
 * advanceClips pair. The log belongs to the Library, whose frame scripts write to it, so it is
 * emptied before each pass to leave one tick's entries. Actions keyed by name and frame change the
 * tree in the middle of a pass.
 */
#include "display_fixture.h"

namespace vel::test {
namespace {

using Log = std::vector<std::string>;

// Reel (3 frames): wheel (Spin, frames 1-3) and flash (Spin, frame 1 only).
// Spin: 2 frames. Still: 1 frame.
struct Reels {
  Reels() {
    auto reel = lib.define("Reel", 3);
    reel->children.push_back(Library::child("wheel", "Spin", 1, 3));
    reel->children.push_back(Library::child("flash", "Spin", 1, 1));
    lib.define("Spin", 2);
    lib.define("Still", 1);
  }
  std::shared_ptr<Clip> show(const std::string& symbol, const std::string& name) {
    auto clip = lib.make(symbol, name);
    stage.addChild(clip);
    // Drops whatever making and adding the clip logged, so a test starts from an empty log.
    lib.log.clear();
    return clip;
  }
  Log tick() {
    lib.log.clear();
    stage.beginTick();
    stage.advanceClips();
    return lib.log;
  }

  // Declared before the stage and so destroyed after it: timeline factories and frame scripts hold
  // a raw pointer to this Library.
  Library lib;
  Stage stage;
  std::shared_ptr<DisplayObject> kept;  // alive, though not on the stage
};

class DisplayPlaying : public DisplayTest {};

}  // namespace

TEST_F(DisplayPlaying, ClipsMoveParentsFirstLoopAndSkipWhatAnEarlierMoveRemoved) {
  Reels r;
  r.show("Reel", "reel");
  // Tick 1: flash leaves with reel's move and is skipped. Tick 3: flash comes
  // back, created during the pass, so it waits for the next tick.
  const std::vector<Log> ticks = {
      {"reel:2", "wheel:2"}, {"reel:3", "wheel:1"}, {"reel:1", "flash:1", "wheel:2"}, {"reel:2", "wheel:1"}};
  for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_EQ(r.tick(), ticks[i]) << "tick " << i + 1;
}

TEST_F(DisplayPlaying, WhichClipsMove) {
  struct Case {
    const char* what;
    std::function<void(Reels&)> setup;
    std::vector<Log> ticks;
  };
  const std::vector<Case> cases = {
      {"a clip stopped by an earlier move in the pass stays",
       [](Reels& r) {
         r.show("Reel", "reel");
         // The wheel has not had its turn when reel:2 runs, so stopping it here keeps it out of
         // this pass too.
         r.lib.actions["reel:2"] = [](Clip& reel) { childOf(reel, "wheel")->stop(); };
       },
       {{"reel:2"}, {"reel:3"}}},
      {"a clip taken off the stage by an earlier move is skipped",
       [](Reels& r) {
         r.show("Reel", "reel");
         // Holding the clip keeps it alive after removeChild, so it is skipped for being off the
         // stage and not for being destroyed.
         r.kept = r.show("Spin", "spin");
         r.lib.actions["reel:2"] = [&r](Clip&) { r.stage.removeChild(r.kept.get()); };
       },
       {{"reel:2", "wheel:2"}, {"reel:3", "wheel:1"}}},
      {"clips off the stage do not play",
       [](Reels& r) {
         auto loose = std::make_shared<Container>();
         loose->addChild(r.lib.make("Reel", "reel"));
         r.kept = loose;
       },
       {{}, {}}},
      {"stopped and one-frame clips do not move",
       [](Reels& r) {
         auto reel = r.show("Reel", "reel");
         reel->gotoAndStop(2);
         childOf(*reel, "wheel")->stop();
         r.show("Still", "still");
         r.lib.log.clear();
       },
       {{}, {}}},
  };
  for (const Case& c : cases) {
    Reels r;
    c.setup(r);
    for (std::size_t i = 0; i < c.ticks.size(); ++i) EXPECT_EQ(r.tick(), c.ticks[i]) << c.what << ", tick " << i + 1;
  }
}

TEST_F(DisplayPlaying, AClipCreatedDuringATickWaitsForTheNext) {
  Reels r;
  r.show("Spin", "old");
  r.stage.beginTick();
  // Arriving between beginTick and advanceClips, the clip logs frame 1 and stays there until the
  // next tick, while old goes from 1 to 2.
  r.stage.addChild(r.lib.make("Spin", "fresh"));  // as an input handler or a timer would
  r.stage.advanceClips();
  EXPECT_EQ(r.lib.log, (Log{"fresh:1", "old:2"}));
  EXPECT_EQ(r.tick(), (Log{"old:1", "fresh:2"}));
}

}  // namespace vel::test
