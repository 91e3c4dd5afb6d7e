/*
 * Each clip wires its buttons from a script on its first frame and looks up the shell through
 * Ads::of when it needs it. The home dialog binds straight to the shell's handlers, while the
 * others use methods of their own that forward to it.
 */
#include "shell/dialog_clips.h"

#include <string>

#include "display/buttons.h"
#include "runtime/device.h"
#include "runtime/services.h"
#include "runtime/settings.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace vel {
HomeDialog::HomeDialog(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    Ads* shell = Ads::of(this);
    // Without a shell the handlers have no receiver, so both buttons stay unwired.
    if (!shell) return;
    wireButton(getChildByName("hmeyes_Btn"), shell, &Ads::hmeyes_Fun);
    wireButton(getChildByName("hmeno_Btn"), shell, &Ads::hmeno_Fun);
  });
}

VideoHintDialog::VideoHintDialog(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    wireButton(getChildByName("vid_Btn"), this, &VideoHintDialog::watch);
    wireButton(getChildByName("vidNo_Btn"), this, &VideoHintDialog::decline);
  });
}

// The flag both blocks a repeated tap and tells playVideo which answer was given, so it must be
// set before the call; playVideo clears it.
void VideoHintDialog::watch() {
  if (MyVar::yes_Clicked) return;
  MyVar::yes_Clicked = true;
  if (Ads* shell = Ads::of(this)) shell->playVideo();
}

void VideoHintDialog::decline() {
  if (MyVar::no_Clicked) return;
  MyVar::no_Clicked = true;
  if (Ads* shell = Ads::of(this)) shell->playVideo();
}

OfflineDialog::OfflineDialog(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] { wireButton(getChildByName("okBtn"), this, &OfflineDialog::quit); });
}

// Going through the shell saves a held level before the app ends; the device is asked directly
// only when there is no shell.
void OfflineDialog::quit() {
  if (Ads* shell = Ads::of(this)) shell->quitApp();
  else services().device.quit();
}

// The clip is its own button and reacts to the press, not to a completed click.
PrivacyButton::PrivacyButton(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    wireButton(this, this, &PrivacyButton::open, EventType::Press);
  });
}

void PrivacyButton::open() {
  if (Ads* shell = Ads::of(this)) shell->openLink(std::string(settings::kPrivacyPage));
}

}  // namespace vel
