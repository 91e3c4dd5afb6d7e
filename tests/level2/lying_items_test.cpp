// An item lying in one of level 2's scenes is one object with the item it
// gives: taken, the bar's new icon shows the drawing the scene showed, only
// fitted to another box.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "level2_driver.h"

namespace vel::test {
namespace {

constexpr int kToken = 5;

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The drawing an art file holds without the group that fits it to its box.
std::string drawingOf(const std::string& art) {
  const std::string text = fileText(art);
  const auto fit = text.find("<g transform=");
  const auto start = text.find('>', fit);
  const auto end = text.rfind("</g>");
  if (fit == std::string::npos || start == std::string::npos || end == std::string::npos || end <= start) return "";
  return text.substr(start + 1, end - start - 1);
}

class Level2LyingItems : public ::testing::Test, public Level2Driver {
 protected:
  void SetUp() override { play(); }
};

TEST_F(Level2LyingItems, AnItemTakenFromAScenePutsTheDrawingItShowedInTheBar) {
  int taken = 0;
  for (int hub = 1; hub <= 6; ++hub) {
    toScene(hub);
    std::vector<std::string> lying;
    std::vector<std::string> shown;
    for (const auto& c : clip(hubPath(hub))->children()) {
      if (c->visible && c->look.art.find("/items/lying") != std::string::npos) {
        lying.push_back(c->name);
        shown.push_back(drawingOf(c->look.art));
      }
    }
    for (std::size_t k = 0; k < lying.size(); ++k) {
      const std::string& name = lying[k];
      SCOPED_TRACE("hub " + std::to_string(hub) + ", " + name);
      ASSERT_FALSE(shown[k].empty());
      const auto before = level()->array;
      const int tokens = MyVar2::IconCount;
      ASSERT_TRUE(take(hubPath(hub) + "." + name));
      int item = MyVar2::IconCount > tokens ? kToken : 0;  // a token is counted on the one icon
      for (int held : level()->array)
        if (std::count(before.begin(), before.end(), held) < copiesHeld(held)) item = held;
      ASSERT_NE(item, 0) << "the press took no item";
      const std::string icon = fileText(clip(Level2Driver::icon(item))->currentLook().art);
      EXPECT_NE(icon.find(shown[k]), std::string::npos) << "item " << item << "'s icon is drawn otherwise";
      ++taken;
    }
  }
  EXPECT_GT(taken, 0) << "no item lies in any scene";
}

}  // namespace
}  // namespace vel::test
