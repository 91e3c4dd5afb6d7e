/*
 * Two slides run side by side and meet in a shared arrival counter, whose second count ends the
 * swap. The tiles never truly change places: only their frames are exchanged, from a snapshot
 * taken before either moves. The object must outlive the slides, since their callbacks capture it.
 */
#include "props/tile_swap.h"

#include "display/clip.h"
#include "runtime/services.h"
#include "runtime/tweens.h"

namespace vel {

void TileSwap::start(Clip& board, Clip& a, Clip& b, std::array<double, 2> seconds, std::function<void()> done) {
  homes_ = {Home{std::static_pointer_cast<Clip>(a.shared_from_this()), a.x, a.y, a.currentFrame()},
            Home{std::static_pointer_cast<Clip>(b.shared_from_this()), b.x, b.y, b.currentFrame()}};
  arrived_ = 0;
  done_ = std::move(done);
  block_.begin(board);
  Tweens& tweens = services().tweens;
  tweens.to(&a, seconds[0], TweenValues{.x = homes_[1].x, .y = homes_[1].y},
            {.onComplete = [this] { arrived(); }, .owner = Owner(&board)});
  tweens.to(&b, seconds[1], TweenValues{.x = homes_[0].x, .y = homes_[0].y},
            {.onComplete = [this] { arrived(); }, .owner = Owner(&board)});
}

void TileSwap::arrived() {
  if (++arrived_ < 2) return;
  for (std::size_t k = 0; k < 2; ++k) {
    if (auto tile = homes_[k].tile.lock()) {
      tile->x = homes_[k].x;
      tile->y = homes_[k].y;
      tile->glow.reset();
      // Starting frames 4 and 7 end as 7 and 4.
      tile->gotoAndStop(homes_[1 - k].frame);
    }
  }
  block_.end();
  arrived_ = 0;
  if (done_) done_();
}

}  // namespace vel
