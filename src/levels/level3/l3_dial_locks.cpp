// Level 3's four dial locks: a cover `mc`, clicking dials with a back button
// of their own, an opening played with input off, and rewards on "end" that
// retire the spot once all are taken; with the views on their spots' small frames.
#include "levels/level3/my_var3.h"
#include "levels/level3/level3_behaviours.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar3;

struct DialReward {
  const char* name;  // "pt1" or "pt2"
  int item;
  bool* taken;
  int* count = nullptr;  // a counted item: the copies held behind one icon
};

struct DialLock {
  const char* name;  // "A" to "D"
  std::vector<int> answers;
  std::vector<bool*> prerequisites;
  bool* solved;
  int spot;         // the hub's spot, retired once every reward is taken
  // As it opens: the bar's own change, and the other hubs' spots it retires.
  BarAction bar;
  std::vector<ListedSpot> retiresSpots;
  std::vector<DialReward> rewards;
};

std::vector<DialLock> dialLocks() {
  return {
      {"A", {5, 6, 4, 7}, {&V::puzzlesolved3}, &V::puzzlesolved4, 6,
       ItemLeaves{38},  // the map
       {},
       {{"pt1", 39, &V::iron_taken}}},
      {"B", {3, 1, 4, 2}, {&V::seen_1, &V::seen_2}, &V::puzzlesolved1, 2,
       {},
       {{1, 1}, {2, 4}},
       {{"pt1", 11, &V::torch_taken}, {"pt2", 12, &V::liq_taken}}},
      {"C", {7, 6, 5}, {&V::nife_hitted}, &V::puzzlesolved6, 7, {}, {{5, 2}}, {{"pt1", 44, &V::remote_taken}}},
      {"D", {8, 4, 2, 1}, {&V::seen_3}, &V::puzzlesolved5, 6,
       {},
       {{4, 3}},
       {{"pt1", 20, &V::pees2_taken, &V::peesCount}, {"pt2", 41, &V::nife_taken}}},
  };
}

void bindDialLock(BehaviourRegistry& registry, const DialLock& lock) {
  const std::string stem = std::string("L3DialLock") + lock.name;
  std::vector<PickupRow> prize;
  std::vector<ShownPart> shown;
  for (const DialReward& r : lock.rewards) {
    prize.push_back({.name = r.name,
                     .item = r.item,
                     .taken = r.taken,
                     .kind = TakenCounted{.count = CountRef(r.count)},
                     .marksCalled1 = true,
                     .retiresSpot = lock.spot});
    shown.push_back({.name = r.name, .hiddenBy = r.taken});
  }
  bindCodeLock(registry, stem + "Closeup",
               {.solution = EnteredAnswer{.answer = DigitFrames{lock.answers},
                                          .prerequisites = lock.prerequisites,
                                          .stepSound = "click",
                                          .bar = lock.bar,
                                          .retiresSpots = lock.retiresSpots},
                .solved = lock.solved,
                .cover = Cover{.control = "mc", .ownBack = true},
                .opening = {.look = "end", .played = PlayedOpening{.from = "opening"}},
                .prize = prize});
  bindFlagView(registry, stem + "View", {.frames = {{.flag = lock.solved, .frame = "end", .parts = shown}}});
}

}  // namespace

void registerL3DialLocks(BehaviourRegistry& registry) {
  for (const DialLock& lock : dialLocks()) bindDialLock(registry, lock);
}

}  // namespace vel
