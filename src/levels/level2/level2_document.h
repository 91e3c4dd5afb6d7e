#pragma once

#include <memory>

#include "engine/level_document.h"

namespace vel {

// Level 2's document: the engine's, with the walkthrough button of its own sound dialog.
class Velloran2 : public LevelDocument {
 public:
  Velloran2(std::shared_ptr<const Timeline> timeline, const LevelDefinition& definition);
  // Level 2's walkthrough page, from its own sound dialog's button.
  void walk(Event& e);
};

}  // namespace vel
