/*
 * Leaves construction to the engine's LevelDocument and adds one handler, which plays the button
 * sound before opening the page address held in settings.
 */
#include "levels/level2/level2_document.h"

#include <string>

#include "runtime/links.h"
#include "runtime/services.h"
#include "runtime/settings.h"

namespace vel {

Velloran2::Velloran2(std::shared_ptr<const Timeline> timeline, const LevelDefinition& definition)
    : LevelDocument(std::move(timeline), definition) {}

void Velloran2::walk(Event&) {
  playSound("button");
  services().links.open(std::string(settings::kLevel2WalkthroughPage));
}

}  // namespace vel
