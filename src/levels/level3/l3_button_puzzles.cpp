// Hub 2's two button puzzles, the watch and the seven-button panel, with the
// small views that show how far each got.
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "levels/level3/my_var3.h"
#include "levels/level3/l3_watch_buttons.h"
#include "levels/level3/level3_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;

std::vector<std::string> numbered(const char* stem, int count) {
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) names.push_back(stem + std::to_string(k));
  return names;
}

}  // namespace

void registerL3ButtonPuzzles(BehaviourRegistry& registry) {
  using Watch = L3WatchButtonsCloseup;
  std::vector<std::string> watch = numbered("m", Watch::kButtons);
  watch.insert(watch.end(), {"watch", "Down_btn"});
  registry.bind<Watch>("L3WatchButtonsCloseup")
      .children({"mc"})
      .childrenOn(Watch::kButtonsFrame, watch)
      .childrenOn("end", {"pt1"})
      .labels({"end"});
  bindFlagView(registry, "L3WatchButtonsView",
               {.frames = {{&V::puzzlesolved2, std::string("end"), {{.name = "pt1", .hiddenBy = &V::pees1_taken}}}}});

  std::vector<std::string> panel = numbered("p", L3SevenButtonOrderCloseup::kButtons);
  panel.push_back("pt1");
  registry.bind<L3SevenButtonOrderCloseup>("L3SevenButtonOrderCloseup").children({"mc"}).childrenOn(2, panel);
  bindFlagView(registry, "L3SevenButtonOrderView",
               {.frames = {{&V::open23, 3}, {&V::finalkey_taken, std::string("end")}}});
}

}  // namespace vel
