/*
 * Ties each shell symbol to the C++ class behind it and names the children and frame labels that
 * go with it. Names under childrenOn belong to one labelled frame, those under children to the
 * symbol as a whole. Most labels come from constants of the classes themselves, so these entries
 * and the frame scripts share one spelling. Child names are plain strings and must be kept in step
 * by hand with the lookups in the shell code.
 */
#include "shell/shell_behaviours.h"

#include "content/behaviour_registry.h"
#include "shell/ads.h"
#include "shell/dialog_clips.h"
#include "shell/exit_dialog_trigger.h"
#include "shell/level_button.h"
#include "shell/level_end_overlay.h"
#include "shell/level_select_menu.h"
#include "shell/sound_dialog.h"
#include "shell/splash_loader.h"

namespace vel {

void registerShellBehaviours(BehaviourRegistry& registry) {
  // The dotted names reach into ext_level, to the two buttons that ExitDialogFlow::open wires.
  registry.bind<Ads>("Ads")
      .children({"mainloadmc", "popUp"})
      .childrenOn(Ads::kTitleLabel, {"play_btn", "more_btn", "rateBtn", "PrivacyButton", "ext_level.exYes", "ext_level.exNo",
                      "Exitbgshow", "popUp"})
      .childrenOn(Ads::kHowToLabel, {"next_btns", "more_btn", "rateBtn", "ext_level", "Exitbgshow", "popUp"})
      .childrenOn(Ads::kMainLabel, {"lmc", "red", "nMc", "SampTxt", "mute_bg", "HomeMc", "watch_vid", "popUp",
                                    "ext_level", "Exitbgshow"})
      .labels({Ads::kSplashLabel, Ads::kTitleLabel, Ads::kHowToLabel, Ads::kMainLabel});
  registry.bind<SoundDialog>("SoundDialog").children({"bg_snd", "e_snd", "cls", "rateBtn"});
  // The toggles need no class of their own: LevelHosting::resetSoundToggles drives them as plain
  // clips by label.
  for (const char* toggle : {"MusicToggle", "EffectsToggle"}) {
    registry.bind<Clip>(toggle).labels({SoundDialog::kOnLabel, SoundDialog::kMutedLabel});
  }
  registry.bind<Clip>("SoundDialogClose").labels({SoundDialog::kClosePressedLabel});
  registry.bind<HomeDialog>("HomeDialog").children({"hmeyes_Btn", "hmeno_Btn"});
  registry.bind<VideoHintDialog>("VideoHintDialog").children({"vid_Btn", "vidNo_Btn"});
  registry.bind<OfflineDialog>("OfflineDialog").children({"okBtn"});
  registry.bind<PrivacyButton>("PrivacyButton");
  registry.bind<ExitDialogTrigger>("ExitDialogTrigger").labels({ExitDialogTrigger::kOpenLabel});
  registry.bind<SplashLoader>("SplashLoader").labels(
      {SplashLoader::kLoadingLabel, SplashLoader::kAdLabel, SplashLoader::kLoadedLabel});
  // The animation is listed under the running label alone, matching LevelEndOverlay::ins, which
  // returns null on other frames.
  registry.bind<LevelEndOverlay>("LevelEndOverlay")
      .childrenOn(LevelEndOverlay::kRunningLabel, {"ins"})
      .labels({LevelEndOverlay::kIdleLabel, LevelEndOverlay::kRunningLabel, LevelEndOverlay::kHandOverLabel});
  registry.bind<LevelEndAnimation>("LevelEndAnimation").labels(
      {LevelEndAnimation::kPlayingLabel, LevelEndAnimation::kAdLabel, LevelEndAnimation::kHandOverLabel});
  registry.bind<LevelSelectMenu>("LevelSelectMenu").children({"m1", "m2", "m3", "n1"});
  // These cannot be plain clips, because LevelHosting::startFun stores the level number in
  // LevelButton::num.
  for (const char* symbol : {"LevelButton1", "LevelButton2", "LevelButton3"}) registry.bind<LevelButton>(symbol);
}

}  // namespace vel
