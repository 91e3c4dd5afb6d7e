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

// Counts from 1, as the instance names do: stem "m" with count 3 gives m1, m2, m3, and a count of
// zero gives an empty list.
std::vector<std::string> numbered(const char* stem, int count) {
  std::vector<std::string> names;
  for (int k = 1; k <= count; ++k) names.push_back(stem + std::to_string(k));
  return names;
}

}  // namespace

void registerL3ButtonPuzzles(BehaviourRegistry& registry) {
  using Watch = L3WatchButtonsCloseup;
  std::vector<std::string> watch = numbered("m", Watch::kButtons);
  // These two sit on the same frame as the numbered buttons, so they join that frame's list
  // instead of the one for the whole clip.
  watch.insert(watch.end(), {"watch", "Down_btn"});
  registry.bind<Watch>("L3WatchButtonsCloseup")
      .children({"mc"})
      .childrenOn(Watch::kButtonsLabel, watch)
      .childrenOn("end", {"pt1"})
      .labels({Watch::kCoverLabel, Watch::kOpeningLabel, Watch::kOpenedLabel, "end"});
  bindFlagView(registry, "L3WatchButtonsView",
               {.frames = {{&V::puzzlesolved2, std::string("end"), {{.name = "pt1", .hiddenBy = &V::pees1_taken}}}}});

  using Panel = L3SevenButtonOrderCloseup;
  // Here pt1 is declared on the buttons' own frame, where the watch has it on "end".
  std::vector<std::string> panel = numbered("p", Panel::kButtons);
  panel.push_back("pt1");
  registry.bind<Panel>("L3SevenButtonOrderCloseup")
      .children({"mc"})
      .childrenOn(Panel::kButtonsLabel, panel)
      .labels({Panel::kCoverLabel});
  // Two stages, each with its own flag: open23 goes with "buttons" and finalkey_taken with "end".
  bindFlagView(registry, "L3SevenButtonOrderView",
               {.frames = {{&V::open23, std::string("buttons")}, {&V::finalkey_taken, std::string("end")}}});
}

}  // namespace vel
