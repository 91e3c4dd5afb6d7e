#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/container.h"
#include "display/timeline.h"

namespace vel {

// A container with a timeline. Moving the playhead to frame f:
//  1. f is the frame shown: nothing (gotoAndPlay still sets playing);
//  2. timeline children whose span leaves out f are removed; those whose span
//     holds f and are missing are created with their placement at their depth;
//     a child on both frames keeps its instance;
//  3. the frame script of f runs (it may go to another frame of this clip: that
//     move runs completely before the script goes on);
//  4. children that have not shown a frame yet run their first frame, in
//     stacking order, recursively; one that code already moved or removed is skipped.
// The timeline's children for frame 1 exist from construction on, so a behaviour
// class can find them in its constructor; frame 1's script waits for the first
// frame (see runPendingFirstFrames). Timeline children are placed beneath the
// children that code added, which stay on top unless code moves them.
class Clip : public Container {
 public:
  explicit Clip(std::shared_ptr<const Timeline> timeline);
  Clip();  // a one-frame clip with no children
  ~Clip() override;

  int totalFrames() const { return std::max(1, timeline_->totalFrames); }
  int currentFrame() const { return currentFrame_; }
  // Label of the current frame, or empty.
  std::string currentFrameLabel() const;
  // Label of the current frame or the nearest earlier one, or empty.
  std::string currentLabel() const;
  const std::vector<std::pair<std::string, int>>& labels() const { return timeline_->labels; }
  bool hasLabel(const std::string& label) const { return timeline_->frameOf(label).has_value(); }
  bool playing() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void nextFrame();  // stops; does nothing on the last frame
  void prevFrame();  // stops; does nothing on frame 1

  // Frame scripts are per instance: behaviour classes add them in their constructor.
  void addFrameScript(int frame, std::function<void()> script);
  void addFrameScript(const std::string& label, std::function<void()> script);

  const Timeline& timeline() const { return *timeline_; }
  // The look drawn now: `look`, which a move to a frame whose timeline look
  // differs sets to that frame's look (code may change it in between).
  const Look& currentLook() const { return look; }
  // Whether this clip still waits to show its first frame.
  bool awaitingFirstFrame() const { return pendingFirstFrame_; }
  void runPendingFirstFrames() override;
  Clip* asClip() override { return this; }
  const Clip* asClip() const override { return this; }
  std::string describe() const override;

  // Stage bookkeeping: clips created at or after a tick's start wait for the next tick.
  std::uint64_t creationSerial() const { return serial_; }
  // The serial the next clip created will get.
  static std::uint64_t nextCreationSerial();
  // One step of playing: the next frame, or frame 1 after the last.
  void advancePlayhead();

 protected:
  void childRemoved(DisplayObject* child) override;

 private:
  void moveTo(int frame);
  // Shows a checked frame, then plays on from it or stops there.
  void jumpTo(int frame, bool play);
  void runFirstFrame();
  void runScript(int frame);
  void runChildrenFirstFrames();
  std::optional<int> resolve(const std::string& label, const char* operation) const;
  bool validFrame(int frame, const char* operation) const;
  void syncChildren();
  std::shared_ptr<DisplayObject> create(const ChildPlacement& placement) const;
  void insertAtDepth(std::shared_ptr<DisplayObject> child, int slot);

  std::shared_ptr<const Timeline> timeline_;
  // Indexed by frame; shared so a script that replaces itself finishes safely.
  std::vector<std::shared_ptr<std::function<void()>>> scripts_;
  // Timeline children present now, by placement index (nullptr when absent).
  std::vector<DisplayObject*> placed_;
  int currentFrame_ = 1;
  bool playing_ = true;
  bool pendingFirstFrame_ = true;
  std::uint64_t serial_;
};

}  // namespace vel
