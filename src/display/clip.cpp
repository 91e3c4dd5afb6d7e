/*
 * Plays a timeline: keeps the current frame, the look it gives and the children whose spans cover
 * it. The moves here go through moveTo(), which sets the look, brings the children up to date,
 * runs the frame's script and then lets waiting children run their first frame. placed_ ties each
 * timeline child to its slot, null while absent, so that syncChildren() knows what to add or
 * remove. Frames count from 1.
 */
#include "display/clip.h"

#include "display/content_error.h"
#include "display/text_field.h"

namespace vel {

namespace {
// A function-local static is ready on first use, even for a clip made during static initialisation
// elsewhere.
std::uint64_t& serialCounter() {
  static std::uint64_t next = 1;
  return next;
}

const std::shared_ptr<const Timeline>& emptyTimeline() {
  static const std::shared_ptr<const Timeline> empty = std::make_shared<Timeline>();
  return empty;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

Clip::Clip(std::shared_ptr<const Timeline> timeline)
    : timeline_(timeline ? std::move(timeline) : emptyTimeline()), serial_(serialCounter()++) {
  look = timeline_->lookAt(1);
  playing_ = timeline_->autoplay;
  // One more than the frames, so a script is stored under its 1-based frame and index 0 stays
  // unused.
  scripts_.resize(totalFrames() + 1);
  placed_.assign(timeline_->children.size(), nullptr);
  syncChildren();
}

Clip::Clip() : Clip(nullptr) {}

Clip::~Clip() = default;

// Gives the number the next clip will get, without using it up.
std::uint64_t Clip::nextCreationSerial() { return serialCounter(); }

std::string Clip::describe() const {
  std::string who = name.empty() ? "an unnamed clip" : "clip '" + name + "'";
  if (!timeline_->symbol.empty()) who += " of symbol '" + timeline_->symbol + "'";
  return who;
}

std::string Clip::currentFrameLabel() const {
  for (const auto& [label, frame] : timeline_->labels) {
    if (frame == currentFrame_) return label;
  }
  return {};
}

std::string Clip::currentLabel() const {
  const std::string* best = nullptr;
  int bestFrame = 0;
  for (const auto& [label, frame] : timeline_->labels) {
    // The strict > keeps the first of two labels on one frame. With labels on 1 and 5, frame 4
    // gives the first and frame 7 the second.
    if (frame <= currentFrame_ && frame > bestFrame) {
      best = &label;
      bestFrame = frame;
    }
  }
  return best ? *best : std::string();
}

bool Clip::validFrame(int frame, const char* operation) const {
  if (frame >= 1 && frame <= totalFrames()) return true;
  reportContentError(describe() + ": " + operation + "(" + std::to_string(frame) + "): no such frame (it has 1.." +
                     std::to_string(totalFrames()) + ")");
  return false;
}

std::optional<int> Clip::resolve(const std::string& label, const char* operation) const {
  std::optional<int> frame = timeline_->frameOf(label);
  if (!frame) {
    reportContentError(describe() + ": " + operation + "(" + quoted(label) + "): no such label");
  } else if (*frame < 1 || *frame > totalFrames()) {
    reportContentError(describe() + ": " + operation + "(" + quoted(label) + "): the label's frame " +
                       std::to_string(*frame) + " is out of range");
    return std::nullopt;
  }
  return frame;
}

void Clip::jumpTo(int frame, bool play) {
  // Set before the move, so that a script on the new frame can still change it. Going to the
  // current frame changes only this, as moveTo() then returns at once.
  playing_ = play;
  moveTo(frame);
}

void Clip::gotoAndStop(int frame) {
  if (validFrame(frame, "gotoAndStop")) jumpTo(frame, false);
}

void Clip::gotoAndStop(const std::string& label) {
  if (auto frame = resolve(label, "gotoAndStop")) jumpTo(*frame, false);
}

void Clip::gotoAndPlay(int frame) {
  if (validFrame(frame, "gotoAndPlay")) jumpTo(frame, true);
}

void Clip::gotoAndPlay(const std::string& label) {
  if (auto frame = resolve(label, "gotoAndPlay")) jumpTo(*frame, true);
}

void Clip::nextFrame() {
  playing_ = false;
  if (currentFrame_ < totalFrames()) moveTo(currentFrame_ + 1);
}

void Clip::prevFrame() {
  playing_ = false;
  if (currentFrame_ > 1) moveTo(currentFrame_ - 1);
}

// Wraps from the last frame to 1 and leaves playing_ as it was.
void Clip::advancePlayhead() { moveTo(currentFrame_ < totalFrames() ? currentFrame_ + 1 : 1); }

void Clip::addFrameScript(int frame, std::function<void()> script) {
  if (!validFrame(frame, "addFrameScript")) return;
  scripts_[frame] = script ? std::make_shared<std::function<void()>>(std::move(script)) : nullptr;
}

void Clip::addFrameScript(const std::string& label, std::function<void()> script) {
  if (auto frame = resolve(label, "addFrameScript")) addFrameScript(*frame, std::move(script));
}

void Clip::moveTo(int frame) {
  if (frame == currentFrame_) return;
  // A script may remove this clip from the tree; it must outlive the move.
  std::shared_ptr<DisplayObject> hold = weak_from_this().lock();
  const Look& before = timeline_->lookAt(currentFrame_);
  const Look& after = timeline_->lookAt(frame);
  // Compares addresses: while two frames share one Look, changes that code made to look survive
  // the move.
  if (&before != &after) look = after;
  // Cleared before the script runs, so that the script is not run again as a pending first frame.
  pendingFirstFrame_ = false;
  currentFrame_ = frame;
  syncChildren();
  runScript(frame);
  runChildrenFirstFrames();
}

void Clip::runFirstFrame() {
  std::shared_ptr<DisplayObject> hold = weak_from_this().lock();
  pendingFirstFrame_ = false;
  runScript(currentFrame_);
  runChildrenFirstFrames();
}

void Clip::runScript(int frame) {
  // The copied pointer keeps the function alive even if the script replaces or clears itself
  // through addFrameScript().
  if (std::shared_ptr<std::function<void()>> script = scripts_[frame]) (*script)();
}

void Clip::runChildrenFirstFrames() {
  // Searched afresh after each run, as a child's script may add, remove or
  // move its siblings; each run clears the child's wait, so this ends.
  for (;;) {
    std::shared_ptr<DisplayObject> next;
    for (const auto& child : children_) {
      if (const Clip* clip = child->asClip(); clip && clip->pendingFirstFrame_) {
        next = child;
        break;
      }
    }
    if (!next) return;
    next->asClip()->runFirstFrame();
  }
}

void Clip::runPendingFirstFrames() {
  std::shared_ptr<DisplayObject> hold = weak_from_this().lock();
  if (pendingFirstFrame_) runFirstFrame();
  Container::runPendingFirstFrames();
}

// A child that is present and still wanted is left untouched and keeps its state. An empty slot
// whose span covers the frame gets a new child, so one that could not be created is tried again at
// the next move.
void Clip::syncChildren() {
  const auto& placements = timeline_->children;
  for (std::size_t slot = 0; slot < placements.size(); ++slot) {
    const ChildPlacement& placement = placements[slot];
    bool wanted = placement.spans(currentFrame_);
    if (DisplayObject* present = placed_[slot]) {
      if (!wanted) detachAt(getChildIndex(present));
    } else if (wanted) {
      if (auto child = create(placement)) insertAtDepth(std::move(child), static_cast<int>(slot));
    }
  }
}

std::shared_ptr<DisplayObject> Clip::create(const ChildPlacement& placement) const {
  std::shared_ptr<DisplayObject> child;
  if (!placement.symbol.empty()) {
    if (timeline_->factory) child = timeline_->factory(placement);
    if (!child) {
      reportContentError(describe() + ": cannot create child '" + placement.name + "' of symbol '" +
                         placement.symbol + "'");
      return nullptr;
    }
    // A factory may hand back an object that still has a parent; it leaves that one before it is
    // inserted here.
    if (child->parent()) child->removeFromParent();
  } else if (placement.look) {
    child = std::make_shared<DisplayObject>(*placement.look);
  } else if (placement.text) {
    child = std::make_shared<TextField>(*placement.text);
  } else {
    child = std::make_shared<DisplayObject>();
  }
  // Set after creation for each kind of child alike, so the placement overrides what a factory
  // gave.
  child->name = placement.name;
  child->x = placement.x;
  child->y = placement.y;
  child->scaleX = placement.scaleX;
  child->scaleY = placement.scaleY;
  child->rotation = placement.rotation;
  child->alpha = placement.alpha;
  child->visible = placement.visible;
  return child;
}

void Clip::insertAtDepth(std::shared_ptr<DisplayObject> child, int slot) {
  // Just above the nearest deeper timeline child; failing that, just below the
  // nearest shallower one; failing both, at the bottom, beneath code's children.
  int index = -1;
  int firstAbove = -1;
  // With slots 0, -1 and 3 present, slot 2 goes to index 1, right above slot 0 and beneath the
  // child that code added. With only -1 and 3 it also goes to index 1, right below slot 3.
  for (int i = 0; i < numChildren(); ++i) {
    int other = children_[i]->timelineSlot_;
    if (other < 0) continue;
    if (other < slot) {
      index = i + 1;
    } else if (firstAbove < 0) {
      firstAbove = i;
    }
  }
  if (index < 0) index = firstAbove < 0 ? 0 : firstAbove;
  child->timelineSlot_ = slot;
  placed_[slot] = child.get();
  insertChild(std::move(child), index);
}

void Clip::childRemoved(DisplayObject* child) {
  int slot = child->timelineSlot_;
  // The range and identity tests keep a child with a stale slot number from clearing another
  // child's place.
  if (slot >= 0 && slot < static_cast<int>(placed_.size()) && placed_[slot] == child) placed_[slot] = nullptr;
}

}  // namespace vel
