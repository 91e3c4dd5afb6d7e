#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "display/geometry.h"
#include "display/look.h"
#include "display/timeline.h"

namespace vel {

class DisplayObject;
class Stage;

// Where text of `extent` lands in `box`: across by `align`, down at the top or
// centred. Text may spill out of its box.
Rect placeText(Point extent, const Rect& box, TextSpec::Align align, bool centreVertically);

// One object's own drawing: its look, glow and text, through its transform to
// the stage and its alpha multiplied down the tree.
struct DrawItem {
  Matrix toStage;
  double alpha = 1;
  Look look;
  std::optional<Glow> glow;
  Rect glowBox;  // local box the glow surrounds
  std::optional<TextSpec> text;  // a text field's, placed in its box from (0, 0)
  std::optional<Rect> clip;  // stage box outside which none of it shows (its ancestors' masks)
  bool operator==(const DrawItem&) const = default;
};

// What the stage shows, flattened in drawing order (parents beneath their
// children, children in child order). Hidden subtrees, subtrees whose alpha
// comes to 0, and objects lying wholly off the stage or outside their
// ancestors' masks are left out, so two
// lists that are equal show the same picture, whatever changed in the tree.
class DrawList {
 public:
  // Replaces the content with what `stage` shows now; reuses its storage, so
  // collecting a scene that did not change allocates nothing.
  void collect(const Stage& stage);

  const DrawItem* begin() const { return items_.data(); }
  const DrawItem* end() const { return items_.data() + size_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  bool operator==(const DrawList& other) const;

 private:
  void visit(const DisplayObject& object, const Matrix& parentToStage, double parentAlpha);
  // Narrows the clip by the object's mask; false when nothing of it can show.
  bool enterMask(const DisplayObject& object, const Matrix& parentToStage);
  DrawItem& next();

  std::vector<DrawItem> items_;  // the first size_ are in use; the rest keep their storage
  std::size_t size_ = 0;
  std::optional<Rect> clip_;  // while visiting: the masks above, in stage units
};

// Decides whether a frame must be drawn: when what the stage shows differs
// from the last frame drawn, or when the picture on screen was lost (the
// window was exposed, resized, or came back from hiding).
class RedrawGate {
 public:
  // Collects what the stage shows; true when that must be drawn now, and it
  // then counts as drawn. `shown()` is the list to draw.
  bool update(const Stage& stage);
  const DrawList& shown() const { return shown_; }
  // The next update draws whatever the stage shows.
  void invalidate() { invalid_ = true; }

 private:
  DrawList shown_;
  DrawList pending_;
  bool invalid_ = true;
};

}  // namespace vel
