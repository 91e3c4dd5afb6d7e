// The four-dial lock of hub 4's spot m4: the spoon pries its panel open, each
// dial opens a wheel turned by dragging, and the four opened dials give the nut.
#include <memory>
#include <string>

#include "content/behaviour_registry.h"
#include "display/buttons.h"
#include "engine/inventory/inventory.h"
#include "engine/level_document.h"
#include "levels/level1/my_var1.h"
#include "levels/level1/l1_dial_wheel.h"
#include "levels/level1/l1_hub4_parts.h"
#include "props/input_block.h"
#include "props/level_link.h"
#include "props/numbered.h"
#include "props/prop_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

constexpr int kDials = 4;
constexpr const char* kShutLabel = "shut";
constexpr const char* kOpenLabel = "open";
constexpr const char* kWheelStem = "wheel";  // dial K's wheel shows on the lock's frame "wheel<K>"
constexpr int kSpoon = 14, kNut = 28;

bool* doneFlag(int k) {
  static bool* const flags[kDials] = {&V::done1, &V::done2, &V::done3, &V::done4};
  return flags[k - 1];
}

std::string dialName(int k) { return "d" + std::to_string(k); }
std::string wheelLabel(int k) { return numbered(kWheelStem, k); }

CloseupStages panelStages() {
  return {
      // The spoon is dropped here whatever its other uses: the open lock hands it back.
      {.frame = kShutLabel,
       .flag = &V::spoon2_hit,
       .need = ItemUse{.control = "w2", .item = kSpoon},
       .move = FadeStep{.layer = "lock", .next = kLockDialsLabel}},
      {.frame = kOpenLabel, .pickups = {{.name = "nut", .item = kNut, .taken = &V::nut_taken}}},
  };
}

// The panel: shut, its dials, the wheel of each dial, open.
class L1FourDialLock : public SpotCloseup {
 public:
  explicit L1FourDialLock(std::shared_ptr<const Timeline> timeline) : SpotCloseup(std::move(timeline), panelStages()) {
    addFrameScript(kLockDialsLabel, [this] { showDials(); });
    for (int k = 1; k <= kDials; ++k) addFrameScript(wheelLabel(k), [this, k] { showWheel(k); });
  }

  void dialFun(Event& e) {
    if (!e.currentTarget || !dialsShown()) return;
    for (int k = 1; k <= kDials; ++k) {
      if (e.currentTarget->name == dialName(k) && !*doneFlag(k)) {
        gotoAndStop(wheelLabel(k));
        return;
      }
    }
  }

 private:
  // The dials take taps on their own frame and beside every wheel.
  bool dialsShown() const {
    const std::string shown = currentFrameLabel();
    if (shown == kLockDialsLabel) return true;
    for (int k = 1; k <= kDials; ++k) {
      if (shown == wheelLabel(k)) return true;
    }
    return false;
  }

  static bool allDone() {
    for (int k = 1; k <= kDials; ++k) {
      if (!*doneFlag(k)) return false;
    }
    return true;
  }

  void showDials() {
    stop();
    if (allDone()) {
      complete();
      return;
    }
    for (int k = 1; k <= kDials; ++k) {
      DisplayObject* dial = child(dialName(k));
      if (!dial) continue;
      if (*doneFlag(k)) {
        dial->visible = false;
        continue;
      }
      wireButton(dial, this, &L1FourDialLock::dialFun);
    }
  }

  void showWheel(int k) {
    stop();
    if (auto* dial = dynamic_cast<Container*>(child(dialName(k)))) {
      if (auto* marker = dynamic_cast<Clip*>(dial->getChildByName("aa"))) marker->gotoAndStop(kMarkerLitLabel);
    }
    for (int j = 1; j <= kDials; ++j) {
      if (DisplayObject* dial = getChildByName(dialName(j)); dial && *doneFlag(j)) dial->visible = false;
    }
  }

  void complete() {
    LevelDocument* level = levelOf(*this);
    if (!level) return;
    level->inventory().runRemover("bananafun");
    if (!V::done5) {
      V::done5 = true;
      if (!(V::spoon1_hit && V::spoon2_hit && V::spoon3_hit)) level->subtakeInv(kSpoon);
    }
    gotoAndStop(kOpenLabel);
  }
};

// A dial: closed on frame 1 with its marker `aa`; played from its opening
// it opens, its opening animation taking the panel back to the dials.
class L1LockDial : public Clip {
 public:
  static constexpr const char* kCueLabel = "cue";

  explicit L1LockDial(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
    addFrameScript(1, [this] {
      stop();
      if (auto* marker = dynamic_cast<Clip*>(getChildByName("aa"))) marker->stop();
    });
    // A cued animation waits on its frame 1 until the dial's cue plays it on.
    addFrameScript(kCueLabel, [this] {
      stop();
      if (auto* anim = dynamic_cast<Clip*>(getChildByName("anim")); anim && !anim->playing()) anim->play();
    });
  }
};

// The opening animation inside a dial: input off while it turns, then the
// panel (the dial's parent) goes back to the dials, and it rests.
class L1DialOpenAnim : public Clip {
 public:
  static constexpr const char* kTurningLabel = "turning";
  static constexpr const char* kTurnedLabel = "turned";
  static constexpr const char* kBackLabel = "back";
  static constexpr const char* kRestLabel = "rest";

  L1DialOpenAnim(std::shared_ptr<const Timeline> timeline, bool cued) : Clip(std::move(timeline)) {
    if (cued) addFrameScript(1, [this] { stop(); });
    addFrameScript(kTurningLabel, [this] { block_.begin(*this); });
    addFrameScript(kTurnedLabel, [this] { block_.end(); });
    addFrameScript(kBackLabel, [this] {
      Container* dial = parent();
      if (auto* panel = dial ? dynamic_cast<Clip*>(dial->parent()) : nullptr) panel->gotoAndStop(kLockDialsLabel);
    });
    addFrameScript(kRestLabel, [this] { stop(); });
  }

 private:
  InputBlock block_;
};

// Drawn over part of the lock; presses go through it to the controls beneath.
class L1ClickThroughOverlay : public Clip {
 public:
  explicit L1ClickThroughOverlay(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
    setInputEnabled(false);
  }
};

void bindWheel(BehaviourRegistry& registry, int k, bool clockwise, std::vector<std::string> order) {
  std::vector<std::string> needs = {"wheel", "wheel.dd", "ball"};
  needs.insert(needs.end(), order.begin(), order.end());
  DialWheelTable table{.dial = k, .clockwise = clockwise, .order = std::move(order), .done = doneFlag(k), .hint = &V::hint2};
  registry.bindWith<L1DialWheel>("L1DialWheel" + std::to_string(k), table).children(needs);
}

void bindAnim(BehaviourRegistry& registry, const std::string& symbol, bool cued) {
  registry.bindWith<L1DialOpenAnim>(symbol, cued)
      .labels({L1DialOpenAnim::kTurningLabel, L1DialOpenAnim::kTurnedLabel, L1DialOpenAnim::kBackLabel,
               L1DialOpenAnim::kRestLabel});
}

}  // namespace

void registerL1FourDialLock(BehaviourRegistry& registry) {
  std::vector<std::string> dials;
  for (int k = 1; k <= kDials; ++k) dials.push_back(dialName(k));
  auto lock = registry.bind<L1FourDialLock>("L1FourDialLockCloseup")
                  .childrenOn(std::string(kShutLabel), {"w2", "lock"})
                  .childrenOn(std::string(kLockDialsLabel), dials)
                  .childrenOn(std::string(kOpenLabel), {"nut"});
  for (int k = 1; k <= kDials; ++k) lock.childrenOn(wheelLabel(k), {dialName(k) + ".aa"});
  bindSpotView(registry, "L1FourDialLockView", {.done = &V::done5, .copies = {{"nut", &V::nut_taken}}});
  for (int k = 1; k <= kDials; ++k) {
    registry.bind<L1LockDial>("L1LockDial" + std::to_string(k))
        .children({"aa"})
        .childrenOn(std::string(kDialOpeningLabel), {"anim"})
        .labels({L1LockDial::kCueLabel});
  }
  // The marker is a plain clip; its two looks are named for the dials and wheels that show them.
  registry.bind<Clip>("L1DialMarker").labels({kMarkerDimLabel, kMarkerLitLabel});
  bindAnim(registry, "L1DialOpenAnim", false);
  bindAnim(registry, "L1DialOpenAnimCued", true);
  registry.bind<L1ClickThroughOverlay>("L1ClickThroughOverlay");
  bindWheel(registry, 1, false, {"tt1", "tt2", "tt3", "tt4"});
  bindWheel(registry, 2, false, {"tt1", "tt2", "tt3", "tt4"});
  bindWheel(registry, 3, true, {"tt4", "tt3", "tt2", "tt1", "tt5"});
  bindWheel(registry, 4, true, {"tt4", "tt3", "tt2", "tt1", "tt5"});
}

}  // namespace vel
