/*
 * Drives a puzzle's close-up through its frames as its table directs: an optional cover, the
 * puzzle, the opening, and the label where the prize is set up. The solved flag is only read here,
 * on entering the cover or puzzle frame, and sends the clip straight to the open look. One input
 * block serves both the played opening and the fade.
 */
#include "levels/level2/l2_puzzle_closeup.h"

#include "content/behaviour_registry.h"
#include "props/buttons.h"
#include "props/scene_wrapper.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {

L2PuzzleCloseup::L2PuzzleCloseup(std::shared_ptr<const Timeline> timeline, PuzzleCloseupTable table)
    : Clip(std::move(timeline)), table_(std::move(table)), prize_(*this, table_.prize) {
  // With a cover, frame 1 wires `cc` and frame 2 `Down_btn`; without one, only frame 1 gets this
  // script and it wires nothing.
  const int puzzleFrame = table_.covered ? 2 : 1;
  for (int frame = 1; frame <= puzzleFrame; ++frame) {
    addFrameScript(frame, [this, frame, puzzleFrame] {
      stop();
      if (*table_.solved) {
        gotoAndStop(kOpenLabel);
        return;
      }
      if (!table_.covered) return;
      if (frame < puzzleFrame) {
        wireButton(child("cc"), this, &L2PuzzleCloseup::mcss);
      } else {
        wireButton(child("Down_btn"), this, &L2PuzzleCloseup::Down_btn_fun);
      }
    });
  }
  if (table_.setOnOpening) addFrameScript(table_.openingFrom, [this] { *table_.setOnOpening = true; });
  // The block begun on blockFrom ends on blockLast, so playback has to reach that frame.
  if (table_.blockFrom > 0) {
    addFrameScript(table_.blockFrom, [this] { block_.begin(*this); });
    addFrameScript(table_.blockLast, [this] { block_.end(); });
  }
  if (table_.fadeFrame > 0) {
    addFrameScript(table_.fadeFrame, [this] {
      stop();
      fadeLock();
    });
  }
  addFrameScript(kOpenLabel, [this] {
    stop();
    prize_.setUp();
  });
}

void L2PuzzleCloseup::mcss(Event&) {
  if (currentFrame() != 1) return;
  SceneWrapper::showBack(*this, false);
  gotoAndStop(2);
}

void L2PuzzleCloseup::Down_btn_fun(Event&) {
  if (currentFrame() != 2) return;
  SceneWrapper::showBack(*this, true);
  gotoAndStop(1);
}

void L2PuzzleCloseup::fadeLock() {
  DisplayObject* lock = child("lock");
  // Without a lock to fade, go straight to the open look before any block is begun.
  if (!lock) {
    gotoAndStop(kOpenLabel);
    return;
  }
  block_.begin(*this);
  lock->alpha = 1;
  services().tweens.to(lock, kFadeSeconds, TweenValues{.alpha = 0.0},
                       {.onComplete =
                            [this] {
                              // Ends the block before the jump, so it is over when the prize is
                              // set up.
                              block_.end();
                              gotoAndStop(kOpenLabel);
                            },
                        .owner = Owner(this)});
}

void bindL2PuzzleCloseup(BehaviourRegistry& registry, const std::string& symbol, PuzzleCloseupTable table) {
  // The names, the cover and the fade frame are copied out first, because the table is moved into
  // the factory below.
  std::vector<std::string> prize;
  for (const PickupRow& row : table.prize) prize.push_back(row.name);
  const bool covered = table.covered;
  const int fadeFrame = table.fadeFrame;
  auto binding = registry.bind(symbol, [table = std::move(table)](std::shared_ptr<const Timeline> timeline) {
    return std::shared_ptr<Clip>(std::make_shared<L2PuzzleCloseup>(std::move(timeline), table));
  });
  binding.labels({L2PuzzleCloseup::kOpenLabel}).childrenOn(std::string(L2PuzzleCloseup::kOpenLabel), prize);
  if (covered) binding.childrenOn(1, {"cc"}).childrenOn(2, {"Down_btn"});
  if (fadeFrame > 0) binding.childrenOn(fadeFrame, {"lock"});
}

}  // namespace vel
