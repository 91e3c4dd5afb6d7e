/*
 * Stops a spot's view on its frames, jumping from the first to the finished one when its flag is
 * set, where copies are shown by their flags.
 */
#include "props/spot_view.h"

namespace vel {

SpotView::SpotView(std::shared_ptr<const Timeline> timeline, ViewTable table)
    : Clip(std::move(timeline)), table_(std::move(table)), doneFrame_(frameNumber(this->timeline(), table_.doneFrame)) {
  // A view of one frame is its finished look from the start.
  if (doneFrame_ > 1) {
    addFrameScript(1, [this] {
      stop();
      if (table_.done && *table_.done) gotoAndStop(doneFrame_);
    });
    addFrameScript(2, [this] { stop(); });
  }
  addFrameScript(doneFrame_, [this] {
    stop();
    showCopies();
  });
}

void SpotView::showCopies() {
  for (const ViewCopy& copy : table_.copies) {
    DisplayObject* shown = child(copy.name);
    if (!shown) continue;
    // Taken wins: a copy both uncovered and taken is hidden, and one with neither pointer is
    // shown.
    shown->visible = !(copy.taken && *copy.taken) && (!copy.uncoveredBy || *copy.uncoveredBy);
  }
}

}  // namespace vel
