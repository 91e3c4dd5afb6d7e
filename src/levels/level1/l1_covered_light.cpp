// Hub 4's spot m5: fourteen covers over the light, each faded away by a tap.
// The covers are not remembered: every opening shows them all again.
#include <memory>
#include <string>
#include <vector>

#include "content/behaviour_registry.h"
#include "display/clip.h"
#include "levels/level1/my_var1.h"
#include "levels/level1/l1_hub4_parts.h"
#include "props/buttons.h"
#include "props/input_block.h"
#include "props/numbered.h"
#include "props/prop_behaviours.h"
#include "runtime/scheduler.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {
namespace {

constexpr int kCovers = 14;
constexpr double kFadeSeconds = 0.3;

constexpr const char* kCoverStem = "d";  // covers d1..d14

std::string coverName(int k) { return numbered(kCoverStem, k); }

class L1CoveredLightCloseup : public Clip {
 public:
  explicit L1CoveredLightCloseup(std::shared_ptr<const Timeline> timeline) : Clip(std::move(timeline)) {
    addFrameScript(1, [this] {
      stop();
      for (int k = 1; k <= kCovers; ++k) {
        wireButton(getChildByName(coverName(k)), this, &L1CoveredLightCloseup::coverFun);
      }
    });
  }

  void coverFun(Event& e) {
    DisplayObject* cover = e.currentTarget;
    if (!cover) return;
    if (MyVar1::light_taken) {
      // Nothing left to uncover: the covers only stop looking tappable.
      for (int k = 1; k <= kCovers; ++k) {
        if (DisplayObject* c = getChildByName(coverName(k))) c->buttonMode = false;
      }
      return;
    }
    block_.begin(*this);
    std::weak_ptr<DisplayObject> faded = cover->weak_from_this();
    services().tweens.to(cover, kFadeSeconds, TweenValues{.alpha = 0.0},
                         {.onComplete =
                              [this, faded] {
                                block_.end();
                                // Hidden, it no longer catches the pointer as a clear cover would.
                                if (auto c = faded.lock()) c->visible = false;
                              },
                          .owner = Owner(this)});
  }

 private:
  InputBlock block_;
};

}  // namespace

void registerL1CoveredLight(BehaviourRegistry& registry) {
  std::vector<std::string> covers = numberedNames(kCoverStem, kCovers);
  covers.push_back("holder");
  registry.bind<L1CoveredLightCloseup>("L1CoveredLightCloseup").children(covers);
  bindItemPickup(registry, "L1LightPickup", {{.name = "light", .item = 43, .taken = &MyVar1::light_taken}});
}

}  // namespace vel
