#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "display/geometry.h"
#include "runtime/clock.h"
#include "runtime/easing.h"
#include "runtime/handle_id.h"
#include "runtime/owner.h"

namespace vel {

class DisplayObject;

using TweenId = HandleId<struct TweenTag>;

// End values; a property left empty is not animated.
struct TweenValues {
  std::optional<double> x{}, y{}, scaleX{}, scaleY{}, alpha{}, rotation{};
  // Showing happens when the tween starts, so a fade-in is seen from its first
  // frame; hiding happens when it ends, so a fade-out is seen to the last.
  std::optional<bool> visible{};
};

struct TweenOptions {
  Ease ease = Ease::QuadOut;
  // A path through one point is a straight line to it: the point is the end
  // position and wins over x and y.
  std::optional<Point> path{};
  std::function<void()> onComplete{};
  // Besides its target, a tween may live with another object.
  Owner owner{};
};

// Tweens of display properties on a Clock, advanced by update() once a frame.
//  - A zero-length tween applies its values and completes inside to().
//  - A tween whose values are already reached still runs its duration.
//  - A new tween takes over the properties it shares with live tweens of the
//    same target; a tween left with no property of its own is dropped without
//    completing, since the newer tween now decides where the object ends up.
//  - Completions run in start order, after every tween has its values for the
//    frame; a tween started in a completion starts at the current time.
//  - A tween whose target or owner is destroyed is dropped, never completed.
class Tweens {
 public:
  explicit Tweens(Clock& clock);
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Returns the live tween, or no id when it finished at once or could not
  // start (no target, or an owner already destroyed).
  TweenId to(DisplayObject* target, double seconds, TweenValues values, TweenOptions options = {});
  void update();

  // Killed tweens never complete.
  bool kill(TweenId id);
  void kill(const DisplayObject* target);
  void killAll();

  // Live, or finished with its completion still to run.
  bool active(TweenId id) const;
  bool tweening(const DisplayObject* target) const;
  std::size_t count() const;

 private:
  enum Property { X, Y, ScaleX, ScaleY, Alpha, Rotation, Visible, kPropertyCount };
  static constexpr int kNumeric = Visible;
  struct Tween;

  void takeOver(const DisplayObject* target, unsigned properties);
  void compact();
  bool live(const Tween& tween) const;
  template <class Fn>
  void forEachTween(Fn fn) const;

  Clock& clock_;
  std::vector<std::unique_ptr<Tween>> running_;     // in start order
  std::vector<std::unique_ptr<Tween>> completing_;  // finished this update, completions pending
  std::uint64_t lastId_ = 0;
  bool updating_ = false;
};

}  // namespace vel
