#pragma once

#include <array>
#include <string>

namespace vel {

class Ads;

// The four pages' scripts: the splash, the title, the instructions and the
// level select, and the links their buttons open.
class ShellPages {
 public:
  explicit ShellPages(Ads& shell) : shell_(shell) {}

  void splashPage();
  void titlePage();
  void instructionPage();
  void mainPage();
  void openMakerPage();
  // The walkthrough video of a level (1 to 3), set by the splash page.
  const std::string& walkthroughVideo(int level) const { return videos_[level - 1]; }

 private:
  void wirePageButtons();

  Ads& shell_;
  std::array<std::string, 3> videos_;
};

}  // namespace vel
