#pragma once

namespace vel {

class DisplayObject;

// A scene hub whose spots can be retired by what happens inside them (a take,
// a last tap): a retired spot takes no more taps, for good.
class SpotHost {
 public:
  virtual void retireSpot(int spot) = 0;
  // The wrapper's back button: the open spot closes.
  virtual void closeSpot() = 0;
  // A spot that something done in the scene makes reachable joins the live
  // ones; a hub whose spots follow their flags has nothing to do.
  virtual void addSpot(int /*spot*/) {}
  // The hub that a prop is, or stands in (inside one of its spots), or nullptr.
  static SpotHost* of(const DisplayObject& prop);

 protected:
  ~SpotHost() = default;
};

}  // namespace vel
