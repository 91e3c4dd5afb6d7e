/*
 * Frame scripts stop a spot's clip at the look its flags call for, reading those flags through the
 * table's pointers whenever they run.
 */
#include "props/spot_view.h"

namespace vel {

SpotView::SpotView(std::shared_ptr<const Timeline> timeline, ViewTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  // A view of one frame is its finished look from the start.
  if (table_.doneFrame > 1) {
    addFrameScript(1, [this] {
      stop();
      if (table_.done && *table_.done) gotoAndStop(table_.doneFrame);
    });
    addFrameScript(2, [this] { stop(); });
  }
  addFrameScript(table_.doneFrame, [this] {
    stop();
    showCopies();
  });
}

void SpotView::showCopies() {
  for (const ViewCopy& copy : table_.copies) {
    DisplayObject* shown = child(copy.name);
    if (!shown) continue;
    // Null taken and null uncoveredBy both leave a copy visible; a taken copy stays hidden even
    // when uncovered.
    shown->visible = !(copy.taken && *copy.taken) && (!copy.uncoveredBy || *copy.uncoveredBy);
  }
}

}  // namespace vel
