/*
 * Flattens the visible part of the display tree into draw items and tells whether the result
 * differs from the picture last drawn. A walk down from the stage carries transform and alpha as
 * arguments and the mask window in clip_, which each level restores before it returns. Items are
 * filled in recycled slots and given back when they cannot reach the stage.
 */
#include "display/draw_list.h"

#include <algorithm>

#include "display/container.h"
#include "display/stage.h"
#include "display/text_field.h"

namespace vel {
namespace {

Rect grown(const Rect& r, double by) { return Rect::of(r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by); }

// Whether any of the item's drawing can fall on the stage, inside its clip.
// Text may spill out of its box, so it is measured, but only for boxes that miss.
bool reachesStage(const DrawItem& item) {
  // A unit to spare for outlines kept a pixel wide and for rounding.
  Rect stage = Rect::of(-1, -1, Stage::kWidth + 2, Stage::kHeight + 2);
  // visit turns back on an empty clip, so none arrives here; grown would mark it as non-empty.
  if (item.clip) stage = stage.intersected(grown(*item.clip, 1));
  const Look& look = item.look;
  if (look.drawsSomething()) {
    Rect box = Rect::of(look.x, look.y, look.width, look.height);
    // Half the outline's width counts as outside the box: a width of 4 adds 2 on each side.
    double edge = look.outline ? look.outlineWidth / 2 : 0;
    if (item.toStage.mapRect(grown(box, edge)).intersects(stage)) return true;
    if (!look.label.empty()) {
      Rect area = placeText(TextField::metrics().measure(look.label, look.labelSize), box, TextSpec::Align::Centre, true);
      if (item.toStage.mapRect(area).intersects(stage)) return true;
    }
  }
  // The glow's reach is in stage units, whatever the object's scale.
  if (item.glow && grown(item.toStage.mapRect(item.glowBox), item.glow->blur).intersects(stage)) return true;
  if (const auto& text = item.text) {
    Rect box = Rect::of(0, 0, text->width, text->height);
    if (item.toStage.mapRect(box).intersects(stage)) return true;
    Rect area = placeText(TextField::metrics().measure(text->text, text->size), box, text->align, false);
    if (item.toStage.mapRect(area).intersects(stage)) return true;
  }
  return false;
}

}  // namespace

Rect placeText(Point extent, const Rect& box, TextSpec::Align align, bool centreVertically) {
  double left = box.x;
  // Text 40 wide in a box from 10 to 110 starts at 40 when centred and at 70 when right-aligned;
  // text 140 wide starts at -10 when centred.
  if (align == TextSpec::Align::Centre) left = box.x + (box.width - extent.x) / 2;
  if (align == TextSpec::Align::Right) left = box.right() - extent.x;
  double top = centreVertically ? box.y + (box.height - extent.y) / 2 : box.y;
  return Rect::of(left, top, extent.x, extent.y);
}

void DrawList::collect(const Stage& stage) {
  size_ = 0;
  clip_.reset();
  visit(stage, Matrix{}, 1);
}

bool DrawList::enterMask(const DisplayObject& object, const Matrix& parentToStage) {
  const Container* container = object.asContainer();
  if (!container || !container->mask) return true;
  // The mask is in the parent's coordinates, so the object's own transform stays out of this
  // mapping.
  Rect window = parentToStage.mapRect(*container->mask);
  clip_ = clip_ ? clip_->intersected(window) : window;
  return !clip_->empty;
}

DrawItem& DrawList::next() {
  // Growing the vector may move the items, so the reference holds only until the next call. A
  // reused slot still has its old values, and the caller must overwrite every field.
  if (size_ == items_.size()) items_.emplace_back();
  return items_[size_++];
}

void DrawList::visit(const DisplayObject& object, const Matrix& parentToStage, double parentAlpha) {
  if (!object.visible) return;
  double alpha = parentAlpha * std::clamp(object.alpha, 0.0, 1.0);
  // Children multiply their alpha into this one: nothing below can show.
  if (alpha <= 0) return;
  // Siblings must not inherit this object's mask, so both ways out below put the outer clip back.
  const std::optional<Rect> outerClip = clip_;
  if (!enterMask(object, parentToStage)) {
    clip_ = outerClip;
    return;
  }
  Matrix toStage = parentToStage * object.matrix();
  const auto* field = dynamic_cast<const TextField*>(&object);
  if (object.look.drawsSomething() || object.glow || field) {
    DrawItem& item = next();
    item.toStage = toStage;
    item.alpha = alpha;
    item.look = object.look;
    item.glow = object.glow;
    item.glowBox = Rect{};
    if (object.glow) {
      const Look& look = object.look;
      item.glowBox = look.drawsSomething() ? Rect::of(look.x, look.y, look.width, look.height) : object.getBounds(&object);
    }
    if (field) {
      if (!item.text) item.text.emplace();
      item.text->text = field->text;
      item.text->width = field->width;
      item.text->height = field->height;
      item.text->size = field->size;
      item.text->colour = field->colour;
      item.text->align = field->align;
    } else {
      item.text.reset();
    }
    item.clip = clip_;
    // Only this item is dropped: the children are still visited, since they may lie on the stage
    // when their parent does not.
    if (!reachesStage(item)) --size_;
  }
  if (const Container* container = object.asContainer()) {
    for (const auto& child : container->children()) visit(*child, toStage, alpha);
  }
  clip_ = outerClip;
}

bool DrawList::operator==(const DrawList& other) const {
  return size_ == other.size_ && std::equal(begin(), end(), other.begin());
}

bool RedrawGate::update(const Stage& stage) {
  pending_.collect(stage);
  if (!invalid_ && pending_ == shown_) return false;
  // Swapping copies no items, and the list drawn before becomes the buffer for the next collect.
  std::swap(pending_, shown_);
  invalid_ = false;
  return true;
}

}  // namespace vel
