/*
 * Opens a MixerSound on a std::async worker and hands it to the calling thread through the future.
 * play(), loop() and stopAll() each poll update(), so whichever call comes first after the worker
 * finishes adopts the player. Loops queued until then start inside adopt().
 */
#include "app/deferred_sound.h"

#include <chrono>

#include <SDL.h>

namespace vel {

DeferredSound::DeferredSound(std::string soundDirectory)
    : opening_(std::async(std::launch::async,
                          [directory = std::move(soundDirectory)] {
                            auto player = std::make_unique<MixerSound>(directory);
                            // SDL frees what it keeps per thread (its error text) only
                            // for threads of its own making: this one's goes now.
                            SDL_TLSCleanup();
                            return player;
                          })) {}

DeferredSound::~DeferredSound() {
  if (opening_.valid()) opening_.wait();
}

bool DeferredSound::update() {
  if (!player_ && opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) adopt();
  return player_ != nullptr;
}

void DeferredSound::waitUntilUp() {
  if (!player_ && opening_.valid()) adopt();
}

void DeferredSound::adopt() {
  // get() empties the future, so valid() is false from here on and neither the destructor nor
  // waitUntilUp() touches it again.
  player_ = opening_.get();
  for (const std::string& name : pendingLoops_) player_->loop(name);
  pendingLoops_.clear();
}

void DeferredSound::play(const std::string& name) {
  if (update()) player_->play(name);
}

void DeferredSound::loop(const std::string& name) {
  if (update()) {
    player_->loop(name);
  } else {
    pendingLoops_.push_back(name);
  }
}

void DeferredSound::stopAll() {
  // Cleared before update(), or adopting here would start the queued loops just to halt them.
  pendingLoops_.clear();
  if (update()) player_->stopAll();
}

}  // namespace vel
