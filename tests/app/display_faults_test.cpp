// The real app on a virtual X display that fails under it mid-level: an X
// protocol error, or the display going away. Either way the level's save
// reaches the disk and the app ends with status 1, saying why. Each case runs
// in a child process, since a lost display ends the process there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/app.h"
#include "level_one_play.h"
#include "services/temp_dir.h"

#ifdef VELLORAN_X11
#include <X11/Xlib.h>
#endif

extern char** environ;

namespace vel {
namespace {

#ifdef VELLORAN_X11

// An Xvfb of its own; its display number comes back through -displayfd.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    const char* args[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x480x24", "-nolisten", "tcp", nullptr};
    if (::posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char**>(args), environ) != 0) pid_ = 0;
    ::close(fds[1]);
    // The number, then a newline, once the server takes connections.
    std::string number;
    char c = 0;
    while (pid_ && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (c == '\n' && !number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() { stop(); }
  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  pid_t pid() const { return pid_; }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

enum class Fault { ProtocolError, DisplayLost };

// In the child: level 1 begun, then the fault, then the main loop.
[[noreturn]] void playIntoTheFault(Fault fault, pid_t server) {
  App app;
  Finger finger(app.game());
  playIntoLevelOne(finger);
  if (::testing::Test::HasFatalFailure()) ::_exit(3);
  if (fault == Fault::DisplayLost) {
    ::kill(server, SIGKILL);
  } else {
    // Inside the loop: a request for a window that does not exist.
    app.game().stage().addEventListener(EventType::EnterFrame, HandlerId{&app, "bad request"}, [](Event&) {
      static Display* own = XOpenDisplay(nullptr);
      XDestroyWindow(own, 0x1fffffff);
      XSync(own, False);
    });
  }
  const int status = app.run();
  std::fflush(nullptr);
  ::_exit(status);
}

TEST(AppDisplayFaults, AnXErrorOrALostDisplaySavesTheLevelAndSaysWhy) {
  struct Case {
    const char* what;
    Fault fault;
    const char* said;
  };
  const Case cases[] = {
      {"X protocol error", Fault::ProtocolError, "X error: BadWindow"},
      {"display lost", Fault::DisplayLost, "connection to the X display was lost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no Xvfb (scripts/deps.sh installs it)";
    testing::TempDir data;
    const std::string stderrFile = (data / "stderr").string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setenv("DISPLAY", display.name().c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      setenv("VELLORAN_DATA_DIR", (data / "saves").c_str(), 1);
      if (!std::freopen(stderrFile.c_str(), "w", stderr)) ::_exit(4);
      try {
        playIntoTheFault(c.fault, display.pid());
      } catch (const std::exception& e) {
        std::fprintf(stderr, "the app did not start: %s\n", e.what());
        std::fflush(nullptr);
        ::_exit(5);
      }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const std::string said = testing::readFile(stderrFile);
    EXPECT_EQ(WEXITSTATUS(status), 1) << said;
    EXPECT_THAT(said, ::testing::HasSubstr(c.said));
    expectLevelOneSaved(data / "saves");
  }
}

#endif

}  // namespace
}  // namespace vel
