/*
 * Animates display object properties over the time of a shared clock. to() records start and end
 * values and takes the properties away from older tweens of the same target. update() reads the
 * clock but does not move it; it writes the new values, moves finished tweens from running_ to
 * completing_ and then runs their callbacks. Ending a tween early only marks it dropped, and
 * compact() erases it from running_ later. A tween whose target or owner has died counts as dead
 * even before it is marked.
 */
#include "runtime/tweens.h"

#include <algorithm>

#include "display/display_object.h"
#include "runtime/trace.h"

namespace vel {

namespace {
// The position in this table is also the bit number in Tween::properties and the index into from
// and to. The ends array in to() must keep the same order.
constexpr std::array<double DisplayObject::*, 6> kFields = {
    &DisplayObject::x,      &DisplayObject::y,     &DisplayObject::scaleX,
    &DisplayObject::scaleY, &DisplayObject::alpha, &DisplayObject::rotation,
};
}  // namespace

// State of one tween. The target is a plain pointer, so live() must be asked before it is used.
struct Tweens::Tween {
  std::uint64_t id = 0;
  DisplayObject* target = nullptr;  // valid while targetGuard has not expired
  std::weak_ptr<const void> targetGuard;
  Owner owner;
  Clock::Ms start = 0;
  double durationMs = 0;
  Ease easing = Ease::QuadOut;
  unsigned properties = 0;  // bits of Property this tween still animates
  std::array<double, kNumeric> from{};
  std::array<double, kNumeric> to{};
  bool visibleTo = true;
  std::function<void()> onComplete;
  bool dropped = false;
  bool finished = false;

  bool animates(int p) const { return properties & (1u << p); }
  // Moves each animated number along its line: from 10 to 30 with an eased progress of 0.75 gives
  // 25. Visibility is not a number and is left to to() and applyEnd().
  void apply(DisplayObject& object, double progress) const {
    double eased = ease(easing, progress);
    for (int p = 0; p < kNumeric; ++p)
      if (animates(p)) object.*kFields[p] = from[p] + (to[p] - from[p]) * eased;
  }
  void applyEnd(DisplayObject& object) const {
    // Exact end values: an easing's value at 1 may be off in the last bit.
    for (int p = 0; p < kNumeric; ++p)
      if (animates(p)) object.*kFields[p] = to[p];
    // Hiding waits for the end so the object can be seen while it animates; showing was already
    // done in to().
    if (animates(Visible) && !visibleTo) object.visible = false;
  }
};

Tweens::Tweens(Clock& clock) : clock_(clock) {}
Tweens::~Tweens() = default;

TweenId Tweens::to(DisplayObject* target, double seconds, TweenValues values, TweenOptions options) {
  if (!target) {
    Trace::line("time", "tween without a target ignored");
    return {};
  }
  // A path replaces any x and y given in values.
  if (options.path) {
    values.x = options.path->x;
    values.y = options.path->y;
  }
  auto tween = std::make_unique<Tween>();
  tween->id = ++lastId_;
  tween->target = target;
  tween->targetGuard = target->lifeGuard();
  tween->owner = std::move(options.owner);
  tween->start = clock_.now();
  tween->durationMs = std::max(seconds, 0.0) * 1000;
  tween->easing = options.ease;
  tween->onComplete = std::move(options.onComplete);
  const std::array<const std::optional<double>*, kNumeric> ends = {&values.x,      &values.y,     &values.scaleX,
                                                                   &values.scaleY, &values.alpha, &values.rotation};
  for (int p = 0; p < kNumeric; ++p) {
    if (!ends[p]->has_value()) continue;
    tween->properties |= 1u << p;
    // Starts from the current value, so a tween that takes over a moving property goes on from
    // where it stands without a jump.
    tween->from[p] = target->*kFields[p];
    tween->to[p] = **ends[p];
  }
  if (values.visible) {
    tween->properties |= 1u << Visible;
    tween->visibleTo = *values.visible;
  }
  // Leaves before anything is touched: older tweens keep running, the target is unchanged and
  // onComplete does not run.
  if (tween->owner.gone()) return {};

  // Done before the zero-duration case as well, or an older tween would overwrite the end values
  // at the next update.
  takeOver(target, tween->properties);
  if (tween->animates(Visible) && tween->visibleTo) target->visible = true;
  // With no duration the callback runs inside this call. It may destroy the target, so nothing
  // uses the target afterwards.
  if (tween->durationMs <= 0) {
    tween->applyEnd(*target);
    if (tween->onComplete) tween->onComplete();
    return {};
  }
  TweenId id{tween->id};
  running_.push_back(std::move(tween));
  return id;
}

// Clears the claimed bits in older tweens. One that moves x and alpha and loses x goes on with
// alpha and still completes; one that loses its last property is dropped without its callback. A
// tween that never had properties is skipped, so it still runs as a plain delay.
void Tweens::takeOver(const DisplayObject* target, unsigned properties) {
  for (auto& tween : running_) {
    if (!live(*tween) || tween->target != target || !(tween->properties & properties)) continue;
    tween->properties &= ~properties;
    if (tween->properties == 0) tween->dropped = true;
  }
}

void Tweens::update() {
  // A callback that calls update() gets no nested pass, which would run and clear completing_
  // under the loop below.
  if (updating_) return;
  updating_ = true;
  Clock::Ms now = clock_.now();
  for (auto& tween : running_) {
    if (!live(*tween)) {
      tween->dropped = true;
      continue;
    }
    // Started at 1000 with a duration of 500, a tween is at 0.5 when the clock reads 1250. The
    // duration is above zero here, as to() finishes the others itself.
    double progress = static_cast<double>(now - tween->start) / tween->durationMs;
    if (progress >= 1) {
      tween->applyEnd(*tween->target);
      tween->finished = true;
    } else {
      tween->apply(*tween->target, progress);
    }
  }
  // Collected only after the pass above, so each callback sees all tweens at their values for this
  // moment. The move leaves null entries in running_, which compact() must remove before anything
  // walks the list.
  for (auto& tween : running_)
    if (tween->finished && !tween->dropped) completing_.push_back(std::move(tween));
  compact();

  // Completions may start, kill or take over tweens and destroy objects; each
  // is checked again just before it runs. New tweens join running_ only.
  for (std::size_t i = 0; i < completing_.size(); ++i) {
    Tween& tween = *completing_[i];
    if (!live(tween)) continue;
    // Marked first, so inside its own callback the tween is no longer active and cannot be killed.
    tween.dropped = true;
    std::function<void()> onComplete = std::move(tween.onComplete);
    if (onComplete) onComplete();
  }
  completing_.clear();
  updating_ = false;
}

bool Tweens::live(const Tween& tween) const {
  return !tween.dropped && !tween.targetGuard.expired() && !tween.owner.gone();
}

// Touches running_ alone, so a callback that kills tweens does not shift the completing_ list
// being walked.
void Tweens::compact() {
  std::erase_if(running_, [](const std::unique_ptr<Tween>& tween) { return !tween || tween->dropped; });
}

// Covers the tweens waiting for their callback too, so a kill from an earlier callback still stops
// them. The pointers are const here but the tweens are not, which lets the kill methods mark them.
template <class Fn>
void Tweens::forEachTween(Fn fn) const {
  for (auto& tween : running_) fn(*tween);
  for (auto& tween : completing_) fn(*tween);
}

// Properties stay where they are and onComplete does not run. False means the tween was already
// dead, finished or unknown.
bool Tweens::kill(TweenId id) {
  bool killed = false;
  forEachTween([&](Tween& tween) {
    if (tween.id == id.value && live(tween)) {
      tween.dropped = true;
      killed = true;
    }
  });
  compact();
  return killed;
}

void Tweens::kill(const DisplayObject* target) {
  forEachTween([&](Tween& tween) {
    if (tween.target == target && live(tween)) tween.dropped = true;
  });
  compact();
}

void Tweens::killAll() {
  forEachTween([](Tween& tween) { tween.dropped = true; });
  compact();
}

bool Tweens::active(TweenId id) const {
  bool found = false;
  forEachTween([&](const Tween& tween) { found = found || (tween.id == id.value && live(tween)); });
  return found;
}

bool Tweens::tweening(const DisplayObject* target) const {
  bool found = false;
  // An address can be reused by a new object; live() rules out an old tween whose target has died
  // there.
  forEachTween([&](const Tween& tween) { found = found || (tween.target == target && live(tween)); });
  return found;
}

std::size_t Tweens::count() const {
  std::size_t n = 0;
  // Tests each tween, since dead ones stay listed until the next compact().
  forEachTween([&](const Tween& tween) { n += live(tween) ? 1 : 0; });
  return n;
}

}  // namespace vel
