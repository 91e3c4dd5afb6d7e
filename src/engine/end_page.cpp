// The end of a run: the exit door's teardown and the end page.
#include <string>

#include "display/buttons.h"
#include "display/text_field.h"
#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "engine/level_host.h"
#include "runtime/services.h"
#include "runtime/sound.h"

namespace vel {

void LevelDocument::allremovedfuns() {
  gid.stop();
  tInt.stop();
  gameStatus = true;
  Inventory& bar = inventory();
  bar.unwireIcons();
  for (int n = 1; n <= bar.bar().iconTotal(); ++n) {
    if (Clip* icon = bar.bar().icon(n)) icon->buttonMode = false;
  }
  // The press actions of the run's set-up; the scenes' click actions stay,
  // behind the door's input block.
  if (DisplayObject* a = arrow(Arrow::Right)) a->removeEventListener(EventType::Press, this, &LevelDocument::Right_btnFun);
  if (DisplayObject* a = arrow(Arrow::Left)) a->removeEventListener(EventType::Press, this, &LevelDocument::Left_btnFun);
  if (DisplayObject* a = arrow(Arrow::Down)) a->removeEventListener(EventType::Press, this, &LevelDocument::Down_btnFun);
}

void LevelDocument::endPage() {
  stop();
  EnabledFunc();
  if (host_) host_->setLevelCompleted();
  if (auto* total = child<TextField>("total_txt")) total->text = std::to_string(score);
  resetvaribl();
  config_.state.reset();
  FinResetFun();
  if (host_) host_->ListenerFun();
  wireButton(child("again_btn"), this, &LevelDocument::playNow, EventType::Press);
}

void LevelDocument::FinResetFun() {
  gametimeStart = false;
  persistentStore().clear();
  tInt.stop();
  gid.stop();
  gameStatus = true;
  services().sound.stopAll();
}

void LevelDocument::playNow(Event&) {
  gametimeStart = false;
  gotoAndStop("playpage");
}

}  // namespace vel
