#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace vel {

class Clip;
class DisplayObject;
class LevelDocument;

// A prop's way to the level it stands in: its nearest level document ancestor,
// else the shell's running level; nullptr when there is none.
LevelDocument* levelOf(const DisplayObject& prop);

// Whether the item's icon in the level's bar shows its selected frame.
bool itemSelected(const DisplayObject& prop, int item);

// Puts the level's `called1` clip on `item`'s place on the stage, as an item
// about to be taken wants it.
void markCalled1(const DisplayObject& item);

// Progress flags joined by "and": every one set. No flags at all never holds,
// so a condition left empty never finishes anything.
struct AllOf {
  std::vector<bool*> flags;
  AllOf() = default;
  AllOf(std::initializer_list<bool*> f) : flags(f) {}
  explicit AllOf(std::vector<bool*> f) : flags(std::move(f)) {}
  bool holds() const;
  bool empty() const { return flags.empty(); }
};

}  // namespace vel
