#pragma once

#include <memory>

#include "engine/level_document.h"

namespace vel {

// The three level documents: one engine, configured per level.
class Velloran1 : public LevelDocument {
 public:
  explicit Velloran1(std::shared_ptr<const Timeline> timeline);
};

class Velloran2 : public LevelDocument {
 public:
  explicit Velloran2(std::shared_ptr<const Timeline> timeline);
  // Level 2's walkthrough page, from its own sound dialog's button.
  void walk(Event& e);
};

class Velloran3 : public LevelDocument {
 public:
  explicit Velloran3(std::shared_ptr<const Timeline> timeline);
};

LevelConfig levelConfig(int level);

}  // namespace vel
