#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/container.h"

namespace vel {

// The root of the display tree: 800 x 480 units. It turns pointer input into
// press, release, click and move events (the stage gets every press, release
// and move last), plays clips and sends enter-frame events. The frame tick that
// calls these in order lives in the runtime.
class Stage : public Container {
 public:
  static constexpr double kWidth = 800;
  static constexpr double kHeight = 480;

  Stage();
  std::string describe() const override { return "the stage"; }

  enum class ScaleMode { ExactFit, ShowAll };
  enum class Align { TopLeft, Centre };
  ScaleMode scaleMode = ScaleMode::ExactFit;
  Align align = Align::TopLeft;
  bool touchPointInput = false;
  double stageWidth() const { return kWidth; }
  double stageHeight() const { return kHeight; }

  // Pointer input: id 0 is the mouse, others are fingers. There is one pointer:
  // the mouse, or the first finger down until it lifts; others are ignored.
  enum class PointerAction { Down, Up, Move };
  void queuePointer(PointerAction action, double stageX, double stageY, int pointerId = 0);
  void dispatchQueuedInput();
  void pointerDown(double stageX, double stageY, int pointerId = 0);
  void pointerUp(double stageX, double stageY, int pointerId = 0);
  void pointerMove(double stageX, double stageY, int pointerId = 0);
  Point pointer() const { return pointer_; }

  // The object a press at this stage point would reach, or nullptr. It is the
  // topmost visible object under the point (alpha 0 counts) whose mouseEnabled
  // is set and none of whose ancestors has mouseChildren clear; a container with
  // mouseChildren clear is under the point where its children are and stands
  // for them. Anything else is transparent: the search goes on beneath it.
  DisplayObject* hitTarget(Point stagePoint);

  // Tick steps: mark the tick's start (clips created from here on wait for the
  // next tick), move every playing clip on the stage one frame (parents first,
  // over a list taken before the first move), send enter-frame (in tree order,
  // over a list taken first). Without beginTick every clip on the stage moves.
  void beginTick();
  void advanceClips();
  void dispatchEnterFrame();

 private:
  struct QueuedPointer {
    PointerAction action;
    Point point;
    int pointerId;
  };
  // Sends the event to the target (the stage when nullptr), its ancestors and
  // the stage; the path is fixed now and members destroyed meanwhile are skipped.
  void dispatchAlongPath(EventType type, DisplayObject* target, Point point);
  bool acceptPointer(PointerAction action, int pointerId);
  // hitTarget, shared by the queued events at one point while no handler has
  // run in between (nothing can have changed what lies under the point).
  DisplayObject* targetAt(Point stagePoint);

  struct SharedPick {
    Point point;
    std::uint64_t handlersRun = 0;
    DisplayObject* target = nullptr;
  };
  // Set only while queued input is dispatched.
  std::optional<SharedPick> sharedPick_;
  bool sharingPicks_ = false;

  std::deque<QueuedPointer> queue_;
  Point pointer_;
  std::optional<int> activePointer_;
  std::weak_ptr<DisplayObject> pressTarget_;
  bool pressOnNothing_ = false;
  static constexpr std::uint64_t kNoTickStart = UINT64_MAX;
  std::uint64_t tickStartSerial_ = kNoTickStart;
  // Reused from tick to tick so a tick allocates nothing once warmed up.
  std::vector<std::weak_ptr<DisplayObject>> playList_;
  std::vector<std::weak_ptr<DisplayObject>> enterFrameList_;
  std::vector<std::weak_ptr<DisplayObject>> path_;
};

}  // namespace vel
