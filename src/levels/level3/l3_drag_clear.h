#pragma once

#include <memory>

#include "display/clip.h"

namespace vel {

// Seven loose pieces lie over the lever (`pt1`); the player drags them off one
// at a time, and the lever can be taken once no piece lies on it. A piece that
// touches the clearing zone `hit1` stays there. The cover `mc` opens it first.
class L3DragClearCloseup : public Clip {
 public:
  static constexpr int kPieces = 7;
  static constexpr double kEase = 0.2;  // of the gap to the pointer, per display frame
  static constexpr int kItem = 9;
  static constexpr int kSpot = 3;
  static constexpr const char* kCoverLabel = "cover";
  static constexpr const char* kOpenLabel = "open";  // the pieces over the lever

  explicit L3DragClearCloseup(std::shared_ptr<const Timeline> timeline);
  ~L3DragClearCloseup() override;

  int count() const { return count_; }
  bool dragging() const { return dragged_; }

  void mc_fun(Event& e);
  void down_fun(Event& e);
  void enter_fun();
  void up_fun();
  void pt1_fun_2(Event& e);

 private:
  void enterCover();
  void enterPieces();
  void Fun();
  void CheckFun();
  void paperFun();
  void clear(DisplayObject& piece);
  void wireStage(bool on);

  std::weak_ptr<DisplayObject> clip_;
  std::weak_ptr<DisplayObject> stage_;
  bool dragged_ = false;
  int count_ = 0;
};

}  // namespace vel
