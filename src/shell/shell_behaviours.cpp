#include "shell/shell_behaviours.h"

#include "content/behaviour_registry.h"
#include "shell/ads.h"
#include "shell/level_button.h"
#include "shell/level_end_overlay.h"
#include "shell/level_select_menu.h"
#include "shell/splash_loader.h"

namespace vel {

void registerShellBehaviours(BehaviourRegistry& registry) {
  registry.bind<Ads>("Ads")
      .children({"mainloadmc"})
      .childrenOn(2, {"play_btn", "more_btn", "rateBtn"})
      .childrenOn(3, {"next_btns", "more_btn", "rateBtn"})
      .childrenOn(Ads::kMainLabel, {"lmc", "red", "nMc", "SampTxt"})
      .labels({Ads::kMainLabel});
  registry.bind<SplashLoader>("SplashLoader");
  registry.bind<LevelEndOverlay>("LevelEndOverlay").childrenOn(LevelEndOverlay::kRunningFrame, {"ins"}).labels({"a2"});
  registry.bind<LevelEndAnimation>("LevelEndAnimation");
  registry.bind<LevelSelectMenu>("LevelSelectMenu").children({"m1", "m2", "m3", "n1"});
  for (const char* symbol : {"LevelButton1", "LevelButton2", "LevelButton3"}) registry.bind<LevelButton>(symbol);
}

}  // namespace vel
