#include "shell/dialog_clips.h"

#include <string>

#include "runtime/device.h"
#include "runtime/links.h"
#include "runtime/services.h"
#include "runtime/settings.h"
#include "shell/ads.h"
#include "shell/button_look.h"
#include "shell/my_var.h"

namespace vel {
namespace {

template <class T, class Handler>
void wireClick(Clip& dialog, const char* name, T* owner, Handler handler) {
  if (DisplayObject* control = dialog.getChildByName(name)) {
    markAsButton(*control);
    control->addEventListener(EventType::Click, owner, handler);
  }
}

}  // namespace

HomeDialog::HomeDialog(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    Ads* shell = Ads::of(this);
    if (!shell) return;
    wireClick(*this, "hmeyes_Btn", shell, &Ads::hmeyes_Fun);
    wireClick(*this, "hmeno_Btn", shell, &Ads::hmeno_Fun);
  });
}

VideoHintDialog::VideoHintDialog(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    stop();
    wireClick(*this, "vid_Btn", this, &VideoHintDialog::watch);
    wireClick(*this, "vidNo_Btn", this, &VideoHintDialog::decline);
  });
}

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
  addFrameScript(1, [this] { wireClick(*this, "okBtn", this, &OfflineDialog::quit); });
}

void OfflineDialog::quit() {
  if (Ads* shell = Ads::of(this)) shell->quitApp();
  else services().device.quit();
}

PrivacyButton::PrivacyButton(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] {
    markAsButton(*this);
    addEventListener(EventType::Press, this, &PrivacyButton::open);
  });
}

void PrivacyButton::open() { services().links.open(std::string(settings::kPrivacyPage)); }

}  // namespace vel
