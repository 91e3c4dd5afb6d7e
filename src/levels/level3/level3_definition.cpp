#include "levels/level3/level3_definition.h"

#include "display/clip.h"
#include "levels/level3/l3_scene_routes.h"
#include "levels/level3/my_var3.h"
#include "runtime/settings.h"

namespace vel {
namespace {

LevelStateAccess level3State() {
  LevelStateAccess state = levelStateAccess<MyVar3>();
  state.zoomCount = &MyVar3::ZoomCount;
  state.heldItems = &MyVar3::array;
  return state;
}

// The torch's close-up (the one the item list leaves to the level) opens once
// the torch has been used, while the panel shows no other.
void showTorchCloseup(Clip& panel, const CloseupItem& torch) {
  constexpr int kClosed = 1;
  if (MyVar3::torch_hitted && panel.currentFrame() == kClosed) panel.gotoAndStop(torch.panelFrame);
}

}  // namespace

const LevelDefinition& level3Definition() {
  static const LevelDefinition level{
      .symbol = "Velloran3",
      .document = {.number = 3,
                   .documentTotal = 44,
                   .hasUpArrow = false,
                   .arrowsActOnPress = true,
                   .arrowSound = "button",
                   .startPageSettingsFirst = true,
                   .clockOnDocument = true,
                   .scenes = &levelThreeScenes(),
                   .state = level3State()},
      // Its items, close-ups and counts are its item list's (assets/items/level3.json).
      .inventory = {.captionOffset = 0,
                    .pressToggles = true,
                    .useLeavesNoCaption = true,
                    .parkKeepsY = true,
                    .parking = {-500, 0},
                    .panelMoves = false,
                    .onPress = showTorchCloseup,
                    .iconTotal = &MyVar3::total,
                    .lastSlot = &MyVar3::Ntotal,
                    .retakeGrowths = {{20, 0.4, Ease::QuadOut}, {21, 0.4, Ease::QuadOut}},
                    .spotLists = {&MyVar3::MArr1, &MyVar3::MArr2, &MyVar3::MArr3, &MyVar3::MArr4,
                                  &MyVar3::MArr5, &MyVar3::MArr6},
                    .listedHub = {"main", "dor1", "dor"}},
      .walkthroughVideo = settings::kWalkthroughVideos[2],
  };
  return level;
}

}  // namespace vel
