// The real app, on SDL's dummy video and audio drivers, ended mid-level by
// its window closing or a stop signal: the level's save reaches the disk.
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "app/app.h"
#include "app/quit_signal.h"
#include "runtime/store_directory.h"
#include "services/temp_dir.h"
#include "support/game_driver.h"

namespace vel {
namespace {

// Plays the app's game as a finger would, through its stage.
class Finger {
 public:
  explicit Finger(Game& game) : game_(game) {}
  bool press(const std::string& path) { return at(path, true, false); }
  bool click(const std::string& path) { return at(path, true, true); }
  void wait(Clock::Ms ms) { game_.frameLoop().runFor(ms); }
  Clip* level() const { return dynamic_cast<Clip*>(test::findByPath(game_.rootDocument(), "red.level")); }

 private:
  bool at(const std::string& path, bool down, bool up) {
    auto p = test::tapPointOn(game_.stage(), test::findByPath(game_.rootDocument(), path));
    if (!p) return false;
    if (down) game_.stage().pointerDown(p->x, p->y);
    if (up) game_.stage().pointerUp(p->x, p->y);
    return true;
  }
  Game& game_;
};

// Level 1 begun: the spoon taken and one scene on, a few seconds into the run.
void playIntoLevelOne(Finger& finger) {
  finger.wait(6800);  // the splash
  ASSERT_TRUE(finger.press("play_btn"));
  ASSERT_TRUE(finger.press("next_btns"));
  ASSERT_TRUE(finger.click("lmc.m1"));
  finger.wait(200);
  ASSERT_TRUE(finger.click("red.level.play_btn"));
  ASSERT_TRUE(finger.press("red.level.dor1.dor.spoon"));
  finger.wait(3000);
  ASSERT_TRUE(finger.click("red.level.Left_btn"));
  ASSERT_EQ(finger.level()->currentLabel(), "f1");
  finger.wait(2000);
}

TEST(AppWayOut, WindowCloseAndStopSignalSaveTheLevelMidPlay) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The stop signal's flag stays set for the process, so it comes last.
  for (const char* way : {"window closed", "SIGTERM"}) {
    SCOPED_TRACE(way);
    testing::TempDir data;
    setenv("VELLORAN_DATA_DIR", data.path().c_str(), 1);
    {
      App app;
      // The dummy window's own show and hide at its making would reach the
      // game as a trip to the background (which saves) once the loop runs.
      SDL_PumpEvents();
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
      Finger finger(app.game());
      playIntoLevelOne(finger);
      if (std::string(way) == "SIGTERM") {
        installQuitSignals();
        std::raise(SIGTERM);
      } else {
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        ASSERT_EQ(SDL_PushEvent(&close), 1);
      }
      EXPECT_EQ(app.run(), 0);
    }
    StoreDirectory disk(data.path());
    Store& saved = disk.open("VelLoran1");
    EXPECT_EQ(saved.get("lastFrame"), Value(std::int64_t{5}));
    EXPECT_EQ(saved.get("spoon_taken"), Value(true));
    EXPECT_EQ(saved.get("array"), Value(List{std::int64_t{3}}));
    std::optional<Value> count = saved.get("timeCnt");
    ASSERT_TRUE(count && std::holds_alternative<double>(*count));
    EXPECT_GT(std::get<double>(*count), 0);
    EXPECT_LT(std::get<double>(*count), 480) << "the count as it stood";
  }
}

}  // namespace
}  // namespace vel
