/*
 * Picks a frame from progress flags when frame 1's script runs, moves the view or its named child
 * there, then sets which parts are visible. A flag that changes later has no effect until a script
 * runs again.
 */
#include "props/flag_view.h"

namespace vel {

FlagView::FlagView(std::shared_ptr<const Timeline> timeline, FlagViewTable table)
    : Clip(std::move(timeline)), table_(std::move(table)) {
  for (int frame = 2; frame <= totalFrames(); ++frame) {
    addFrameScript(frame, [this] {
      stop();
      if (table_.child.empty()) showParts(*this);
    });
  }
  addFrameScript(1, [this] { settle(); });
}

void FlagView::settle() {
  stop();
  chosen_ = nullptr;
  // There is no early exit, so later rows override earlier ones: with flags set for frames 2 and
  // 3, in that order, the view shows 3.
  for (const FlagFrame& row : table_.frames) {
    if (!row.flag || *row.flag) chosen_ = &row;
  }
  Clip* shown = table_.child.empty() ? this : child<Clip>(table_.child);
  if (!shown) return;
  const FrameRef frame = chosen_ ? chosen_->frame : FrameRef{1};
  // Must be read before the move, which would make it true in every case. It tells whether the
  // view already stands on its target, where showParts() has to be called directly.
  const bool here = std::holds_alternative<int>(frame) ? std::get<int>(frame) == shown->currentFrame()
                                                       : frame == FrameRef{shown->currentFrameLabel()};
  if (std::holds_alternative<int>(frame)) {
    shown->gotoAndStop(std::get<int>(frame));
  } else {
    shown->gotoAndStop(std::get<std::string>(frame));
  }
  // A move of the view itself shows its parts from the new frame's script.
  if (shown != this || here) showParts(*shown);
}

void FlagView::showParts(Clip& shown) {
  if (!chosen_) return;
  for (const ShownPart& part : chosen_->parts) {
    if (DisplayObject* p = shown.child(part.name)) {
      // When both flags are set, hiddenBy wins.
      p->visible = (!part.shownBy || *part.shownBy) && !(part.hiddenBy && *part.hiddenBy);
    }
  }
}

}  // namespace vel
