#pragma once

#include <memory>
#include <vector>

#include "display/clip.h"
#include "engine/inventory/inventory_site.h"
#include "props/scene_hub.h"
#include "props/spot_host.h"
#include "runtime/value.h"

namespace vel {

// A hub whose live spots are a saved list rather than finishing flags.
struct ListedHubTable {
  HubState state;        // TopCount and HitClip of its level
  int spots = 0;         // d1/m1 .. dK/mK
  List* live = nullptr;  // the live spots' numbers; index 0 is never a spot
};

// A scene hub whose hotspots d1..dK tap open the zoom clips m1..mK (frame 1
// the small view, frame 2 the close-up). Only the spots whose numbers stand
// in the hub's list are live; a retired spot leaves the list for good, and
// the list is saved with the game.
class ListedSceneHub : public Clip, public SpotLayout, public SpotHost {
 public:
  ListedSceneHub(std::shared_ptr<const Timeline> timeline, ListedHubTable table);

  // The hub that a prop inside one of its spots (or on the hub) stands in.
  static ListedSceneHub* of(const DisplayObject& prop);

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
  void addSpot(int spot) override { addObjFun(spot); }

 private:
  void enterScene();
  void open(int spot);
  void showZoomControls(bool open);
  void makeInert(Clip& hotspot);

  ListedHubTable table_;
  int spots_;
  List& live_;
  std::vector<int> ind_;  // each zoom clip's depth at the last lay-out that had it live
  std::weak_ptr<DisplayObject> mclip_, dclip_;
};

}  // namespace vel
