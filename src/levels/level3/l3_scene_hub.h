#pragma once

#include <memory>
#include <vector>

#include "display/clip.h"
#include "engine/inventory/inventory_site.h"
#include "props/spot_host.h"
#include "runtime/value.h"

namespace vel {

// One of level 3's scene hubs: hotspots d1..dK tap open the zoom clips
// m1..mK (frame 1 the small view, frame 2 the close-up). Only the spots whose
// numbers stand in the hub's list (index 0 is never a spot) are live; a
// finished spot leaves the list for good, and the list is saved with the game.
class L3SceneHub : public Clip, public SpotLayout, public SpotHost {
 public:
  L3SceneHub(std::shared_ptr<const Timeline> timeline, int spots, List& live);

  // The hub that a prop inside one of its spots (or on the hub) stands in.
  static L3SceneHub* of(const DisplayObject& prop);

  int spotCount() const { return spots_; }
  const List& liveSpots() const { return live_; }
  bool live(int spot) const;
  Clip* hotspot(int k) const;
  Clip* zoom(int k) const;

  void MoveFun1() override;
  void m_fun1(Event& e);
  void setFun();
  void endFun();
  void arrSpliceFun(int spot);
  void retireSpot(int spot) override { arrSpliceFun(spot); }
  void closeSpot() override;
  void addObjFun(int spot);

 private:
  void enterScene();
  void open(int spot);
  void showZoomControls(bool open);
  void makeInert(Clip& hotspot);

  int spots_;
  List& live_;
  std::vector<int> ind_;  // each zoom clip's depth at the last lay-out that had it live
  std::weak_ptr<DisplayObject> mclip_, dclip_;
};

}  // namespace vel
