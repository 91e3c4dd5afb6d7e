/*
 * Reaching the open label calls the shell's ETween1, then rewinds to frame 1 to wait for the next
 * jump.
 */
#include "shell/exit_dialog_trigger.h"

#include "shell/ads.h"

namespace vel {

ExitDialogTrigger::ExitDialogTrigger(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(kOpenLabel, [this] {
    if (Ads* shell = Ads::of(this)) shell->ETween1();
    gotoAndStop(1);
  });
}

}  // namespace vel
