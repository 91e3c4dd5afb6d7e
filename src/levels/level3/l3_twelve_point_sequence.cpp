/*
 * Each tap adds a point's name to one string, which is compared whole with the two accepted
 * orders. Frame labels carry control from the cover to the points, then through the solving
 * stretch to the end, and the frame scripts do the work on arrival. Once the shared flag
 * puzzlesolved3 is set, entering the cover or the points leads straight to the end.
 */
#include "levels/level3/l3_twelve_point_sequence.h"

#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "levels/level3/my_var3.h"
#include "props/buttons.h"
#include "props/level_link.h"

namespace vel {
namespace {

using V = MyVar3;

std::string pointName(int k) { return "m" + std::to_string(k); }

}  // namespace

// Eight of the twelve points make an answer, so after a ninth tap nothing can match. The leading
// "m" keeps names apart: point 11 adds "m11", points 1 and 1 add "m1m1".
const std::array<std::string, 2> L3TwelvePointSequence::kAnswers = {"m11m1m9m4m6m5m3m7", "m11m1m7m4m6m5m3m9"};

L3TwelvePointSequence::L3TwelvePointSequence(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
  addFrameScript(kCoverLabel, [this] {
    stop();
    if (V::puzzlesolved3) {
      gotoAndStop("end");
      return;
    }
    wireButton(child("mc"), this, &L3TwelvePointSequence::mc_fun);
  });
  addFrameScript(kPointsLabel, [this] { enterPoints(); });
  addFrameScript(kSolvingLabel, [this] { block_.begin(*this); });
  addFrameScript(kSolvedLabel, [this] { block_.end(); });
  addFrameScript("end", [this] {
    stop();
    // Reached both by playing through the solved frame and by a direct jump from the cover or
    // points, when no block was begun.
    block_.end();
  });
}

void L3TwelvePointSequence::mc_fun(Event&) { gotoAndPlay(kPointsLabel); }

void L3TwelvePointSequence::enterPoints() {
  stop();
  entered_.clear();
  if (V::puzzlesolved3) {
    gotoAndStop("end");
    return;
  }
  for (int k = 1; k <= kPoints; ++k) {
    if (Clip* point = child<Clip>(pointName(k))) {
      point->stop();
      wireButton(point, this, &L3TwelvePointSequence::point_fun);
    }
  }
}

void L3TwelvePointSequence::point_fun(Event& e) {
  Clip* point = e.currentTarget ? e.currentTarget->asClip() : nullptr;
  if (!point) return;
  entered_ += point->name;
  point->gotoAndStop(kMarkedLabel);
  const bool right = entered_ == kAnswers[0] || entered_ == kAnswers[1];
  // The right order tapped while open17 is unset has no effect, and one more tap makes the string
  // too long, so it must be entered afresh.
  if (right && V::open17) solve();
}

void L3TwelvePointSequence::solve() {
  for (int k = 1; k <= kPoints; ++k) {
    unwireButton(child(pointName(k)), this, &L3TwelvePointSequence::point_fun);
  }
  // Set before the solving stretch plays, so a map left midway shows its end next time.
  V::puzzlesolved3 = true;
  if (LevelDocument* level = levelOf(*this)) {
    level->inventory().MarrSpliceFun(1, kFlapSpot);
    level->inventory().newcall();
  }
  gotoAndPlay(kSolvingLabel);
}

}  // namespace vel
