// The window's icon: one that cannot be had is traced with its file's name.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/window_icon.h"
#include "runtime/trace.h"
#include "services/temp_dir.h"

namespace vel {
namespace {

// Gives a window its icon from two files, one that does not exist and one whose bytes are no
// bitmap, and listens to the trace meanwhile: each try must leave one "app" message holding the
// full path.
TEST(WindowIcon, OneThatCannotBeHadIsTracedWithItsFileName) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("icon", 0, 0, 80, 48, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  testing::TempDir folder;
  testing::writeFile(folder / "torn.bmp", "BM not a picture");
  for (const std::string name : {"gone.bmp", "torn.bmp"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines;
    int id = Trace::addListener([&](const std::string& channel, const std::string& message) {
      if (channel == "app") lines.push_back(message);
    });
    setWindowIcon(window, folder / name);
    // Removed before the checks, since a failed ASSERT returns at once and would leave a listener
    // that refers to the dead lines.
    Trace::removeListener(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find((folder / name).string()), std::string::npos) << lines[0];
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
}

}  // namespace
}  // namespace vel
