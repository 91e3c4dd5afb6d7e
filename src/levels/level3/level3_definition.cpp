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

// The torch's close-up opens once the torch has been used.
void showTorchCloseup(Clip& panel, int item) {
  constexpr int kTorch = 11, kTorchFrame = 10, kFirstCloseup = 2, kLastCloseup = 11;
  if (item == kTorch && MyVar3::torch_hitted &&
      (panel.currentFrame() < kFirstCloseup || panel.currentFrame() > kLastCloseup)) {
    panel.gotoAndStop(kTorchFrame);
  }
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
      .inventory = {.captionOffset = 0,
                    .pressToggles = true,
                    .useLeavesNoCaption = true,
                    .parkKeepsY = true,
                    .parking = {-500, 0},
                    .panelMoves = false,
                    .examinable = &MyVar3::InwArr,
                    .onPress = showTorchCloseup,
                    .iconTotal = &MyVar3::total,
                    .lastSlot = &MyVar3::Ntotal,
                    .lastItem = 45,
                    .heldCounts = {{20, &MyVar3::peesCount}, {21, &MyVar3::srcCount}},
                    .retakeGrowths = {{20, 0.4, Ease::QuadOut}, {21, 0.4, Ease::QuadOut}},
                    .spotLists = {&MyVar3::MArr1, &MyVar3::MArr2, &MyVar3::MArr3, &MyVar3::MArr4,
                                  &MyVar3::MArr5, &MyVar3::MArr6},
                    .listedHub = {"main", "dor1", "dor"}},
      .walkthroughVideo = settings::kWalkthroughVideos[2],
  };
  return level;
}

}  // namespace vel
