/*
 * Builds the settings that turn one shared document engine into each of the three levels. Each
 * constructor passes its level number to levelConfig and gives the result to LevelDocument; what a
 * case leaves alone keeps LevelConfig's defaults. Levels 1 and 2 share a scene table but have
 * separate state classes.
 */
#include "engine/velloran_levels.h"

#include <string>

#include "engine/state/my_var1.h"
#include "engine/state/my_var2.h"
#include "engine/state/my_var3.h"
#include "runtime/links.h"
#include "runtime/services.h"
#include "runtime/settings.h"

namespace vel {

LevelConfig levelConfig(int level) {
  LevelConfig config;
  config.number = level;
  switch (level) {
    case 1:
      config.scenes = &levelOneAndTwoScenes();
      config.state = levelStateAccess<MyVar1>();
      break;
    case 2:
      config.documentTotal = 44;
      config.scenes = &levelOneAndTwoScenes();
      config.state = levelStateAccess<MyVar2>();
      break;
    // Any number other than 1 or 2 lands here and is renumbered, so levelConfig(7) gives level 3's
    // settings.
    default:
      config.number = 3;
      config.endPageFrame = 11;
      config.documentTotal = 44;
      config.hasUpArrow = false;
      config.arrowsActOnPress = true;
      config.arrowSound = "button";
      config.startPageSettingsFirst = true;
      config.scenes = &levelThreeScenes();
      config.state = levelStateAccess<MyVar3>();
      // Set after the line above, because assigning state replaces the whole member.
      config.state.zoomCount = &MyVar3::ZoomCount;
      break;
  }
  return config;
}

Velloran1::Velloran1(std::shared_ptr<const Timeline> timeline) : LevelDocument(std::move(timeline), levelConfig(1)) {}

Velloran2::Velloran2(std::shared_ptr<const Timeline> timeline) : LevelDocument(std::move(timeline), levelConfig(2)) {}

void Velloran2::walk(Event&) {
  playSound("button");
  services().links.open(std::string(settings::kLevel2WalkthroughPage));
}

Velloran3::Velloran3(std::shared_ptr<const Timeline> timeline) : LevelDocument(std::move(timeline), levelConfig(3)) {}

}  // namespace vel
