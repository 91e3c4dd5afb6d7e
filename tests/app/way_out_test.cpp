// The real app, on SDL's dummy video and audio drivers, ended mid-level by
// its window closing, a stop signal or an error inside its main loop: the
// level's save reaches the disk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "app/quit_signal.h"
#include "level_one_play.h"
#include "services/temp_dir.h"

namespace vel {
namespace {

enum class Way { WindowClosed, Signal, ErrorInTheLoop };

TEST(AppWayOut, EveryWayOutMidPlaySavesTheLevel) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  struct Case {
    const char* what;
    Way way;
    int signal;
    int status;
    const char* said;  // on stderr
  };
  const Case cases[] = {
      {"window closed", Way::WindowClosed, 0, 0, ""},
      {"SIGTERM", Way::Signal, SIGTERM, 0, ""},
      {"SIGINT", Way::Signal, SIGINT, 0, ""},
      {"SIGHUP (the terminal closed)", Way::Signal, SIGHUP, 0, ""},
      {"an exception in the loop", Way::ErrorInTheLoop, 0, 1, "cannot open the font on a resize"},
  };
  installQuitSignals();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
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
      switch (c.way) {
        case Way::Signal: std::raise(c.signal); break;
        case Way::WindowClosed: {
          SDL_Event close{};
          close.type = SDL_WINDOWEVENT;
          close.window.event = SDL_WINDOWEVENT_CLOSE;
          ASSERT_EQ(SDL_PushEvent(&close), 1);
          break;
        }
        case Way::ErrorInTheLoop:
          app.game().stage().addEventListener(EventType::EnterFrame, HandlerId{&c, "fails"}, [](Event&) {
            throw std::runtime_error("cannot open the font on a resize");
          });
          break;
      }
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(app.run(), c.status);
      const std::string said = ::testing::internal::GetCapturedStderr();
      EXPECT_THAT(said, ::testing::HasSubstr(c.said));
      forgetQuitSignal();
    }
    expectLevelOneSaved(data.path());
  }
}

}  // namespace
}  // namespace vel
