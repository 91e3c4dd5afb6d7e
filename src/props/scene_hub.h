#pragma once

#include <memory>
#include <vector>

#include "display/clip.h"
#include "props/level_link.h"
#include "props/pickups.h"
#include "props/spot_host.h"

namespace vel {

class SceneWrapper;

// A level's statics that every hub of that level shares. Without them a hub
// uses its level's TopCount and keeps no HitClip.
struct HubState {
  int* topCount = nullptr;  // TopCount: the open spot, 0 for none
  bool* hitClip = nullptr;  // HitClip: a spot is open
};

// One scene's spots m1..mN, by their finishing conditions, and its direct pick-ups.
struct HubTable {
  HubState state{};
  std::vector<AllOf> spots;  // spot k+1 is finished when spots[k] holds
  std::vector<PickupRow> pickups{};
  // Spot k+1 is wired only once gates[k] holds; a missing or empty gate lets
  // it be wired at once. An unfinished spot behind its gate is left as it is.
  std::vector<AllOf> gates{};
};

// The clip of one scene: opens one spot at a time on a tap, keeps the open
// spot in TopCount across visits and resumes, and closes it from the
// wrapper's back button. A spot shows frame 1 (in the scene) or 2 (open).
class SceneHub : public Clip, public SpotHost {
 public:
  static constexpr int kMaxSpots = 7;
  static constexpr int kOpeningDelayMs = 10;

  SceneHub(std::shared_ptr<const Timeline> timeline, HubTable table);

  const HubTable& table() const { return table_; }
  int spotCount() const { return static_cast<int>(table_.spots.size()); }
  // Spot k (1..N), or nullptr when the content lacks it.
  Clip* spot(int k) const;
  bool finished(int k) const { return table_.spots[k - 1].holds(); }
  bool gated(int k) const;  // spot k waits behind a gate that does not hold yet

  void MoveFuns1();
  void clipFuns1();
  void m1_fun1(Event&) { openSpot(1); }
  void m2_fun1(Event&) { openSpot(2); }
  void m3_fun1(Event&) { openSpot(3); }
  void m4_fun1(Event&) { openSpot(4); }
  void m5_fun1(Event&) { openSpot(5); }
  void m6_fun1(Event&) { openSpot(6); }
  void m7_fun1(Event&) { openSpot(7); }
  void tween_fun();
  void setFun();
  void endFun();
  void endFun1();
  // The open spot's number (TopCount), 0 for none.
  int& topCount() const;
  void closeSpot() override;
  // A spot finishes by its flags; a retiring take has nothing more to do here.
  void retireSpot(int) override {}

 private:
  struct SpotValues {
    bool select = false;
    int num = 0;
    int ind = 0;
  };
  using Tap = void (SceneHub::*)(Event&);
  static Tap tapOf(int k);

  void openSpot(int k);
  bool spotOpeningOrOpen() const;
  void showZoomControls(bool open);
  void setHitClip(bool open);
  SceneWrapper* wrapper() const;

  HubTable table_;
  std::vector<SpotValues> values_;
  Pickups pickups_;
};

}  // namespace vel
