/*
 * Chooses the picture of a puzzle's small view whenever frame 1 runs. The first step whose flag is
 * set decides the frame and ends the layout, so socket flags are read only when no step is done.
 */
#include "levels/level2/l2_progress_view.h"

#include "content/behaviour_registry.h"
#include "engine/state/my_var2.h"

namespace vel {

L2ProgressView::L2ProgressView(std::shared_ptr<const Timeline> timeline, ProgressViewTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  addFrameScript(1, [this] {
    stop();
    layOut();
  });
  addFrameScript(2, [this] { stop(); });
}

void L2ProgressView::layOut() {
  Clip* mm = child<Clip>("mm");
  if (!mm) return;
  for (const auto& [flag, frame] : table_.steps) {
    if (!*flag) continue;
    mm->gotoAndStop(frame);
    for (const ViewCopy& copy : table_.copies) {
      if (DisplayObject* shown = mm->getChildByName(copy.name)) shown->visible = !*copy.taken;
    }
    return;
  }
  mm->gotoAndStop(1);
  for (int k = 1; k <= table_.sockets; ++k) {
    auto* socket = mm->child<Clip>("hit" + std::to_string(k));
    // The flag is found by a name built at run time, so renaming a socket flag in MyVar2 also
    // means changing the table's stem.
    if (socket && MyVar2::statics().ref<bool>(table_.socketStem + std::to_string(k) + "_hit")) socket->gotoAndStop(2);
  }
}

void bindL2ProgressView(BehaviourRegistry& registry, const std::string& symbol, ProgressViewTable table) {
  registry.bind(symbol, [table](std::shared_ptr<const Timeline> timeline) {
    return std::shared_ptr<Clip>(std::make_shared<L2ProgressView>(std::move(timeline), table));
  }).children({"mm"});
}

}  // namespace vel
