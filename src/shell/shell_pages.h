#pragma once

#include <string>
#include <vector>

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
  // The walkthrough video of a level (from 1), set by the splash page from the
  // levels' definitions; empty for a level that has none.
  const std::string& walkthroughVideo(int level) const;

 private:
  void wirePageButtons();

  Ads& shell_;
  std::vector<std::string> videos_;
};

}  // namespace vel
