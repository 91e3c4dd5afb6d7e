// The home dialog `HomeMc` and the walkthrough-video dialog `watch_vid`: both
// pause the shell's timers while they show.
#include <string>

#include "engine/level_document.h"
#include "engine/level_registry.h"
#include "runtime/services.h"
#include "runtime/sound.h"
#include "shell/ads.h"
#include "shell/level_button.h"
#include "shell/my_var.h"

namespace vel {

void Ads::nc_Fun(Event&) {
  if (Clip* home = dialog("HomeMc")) home->visible = true;
  timers_.stop();
}

void Ads::hmeno_Fun(Event&) {
  if (Clip* home = dialog("HomeMc")) home->visible = false;
  if (currentLevel() && currentLevel()->gametimeStart) timers_.start();
}

void Ads::walk_fun(Event&) {
  if (Clip* video = dialog("watch_vid")) video->visible = true;
  MyVar::Hint_clicked = true;
  timers_.stop();
  services().sound.stopAll();
}

void Ads::playVideo() {
  Clip* video = dialog("watch_vid");
  if (MyVar::yes_Clicked) {
    MyVar::yes_Clicked = false;
    if (MyVar::Hint_clicked) {
      MyVar::no_Clicked = false;
      if (video) video->visible = false;
      MyVar::Hint_clicked = false;
      // Music and timers wait for the return from the browser.
      int number = hosting_.tmc() ? hosting_.tmc()->num : 0;
      if (levelDefinition(number)) openLink(pages_.walkthroughVideo(number));
    }
  }
  if (MyVar::no_Clicked) {
    MyVar::no_Clicked = false;
    MyVar::yes_Clicked = false;
    if (video) video->visible = false;
    MyVar::Hint_clicked = false;
    if (lifecycle_.online()) timers_.start();
    if (currentLevel() && !currentLevel()->bg_mut) currentLevel()->BgonFun();
  }
}

}  // namespace vel
