/*
 * Tests what registered behaviours declare against the timelines in the library and gives back one
 * message for each unmet need. Both entry points run the same check, which walks the registry
 * symbol by symbol: child paths first, then frames, the table's own problems and labels. A frame
 * reference is turned into a number before its child is looked for, so a bad frame is reported in
 * place of the child.
 */
#include "content/behaviour_needs.h"

#include <algorithm>

namespace vel {
namespace {

// Name and frame must match on the same placement, so one that has the name but does not span the
// frame is passed over. The pointer is into `timeline.children` and is good only while that
// timeline lives.
const ChildPlacement* childOnFrame(const Timeline& timeline, const std::string& name, int frame) {
  auto it = std::find_if(timeline.children.begin(), timeline.children.end(),
                         [&](const ChildPlacement& c) { return c.name == name && c.spans(frame); });
  return it == timeline.children.end() ? nullptr : &*it;
}

// "panel.btn" gives "panel" and "btn". An empty path gives one empty name, so there is at least
// one part.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = path.find('.', start);
    // With no dot left the count is huge, and substr cuts it to the end of the text.
    parts.push_back(path.substr(start, dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

// The frame number that a need names, or why the timeline has none.
std::string resolveFrame(const Timeline& owner, const FrameRef& ref, int& frame) {
  if (std::holds_alternative<int>(ref)) {
    frame = std::get<int>(ref);
    if (frame < 1 || frame > owner.totalFrames) {
      return "frame " + std::to_string(frame) + " beyond totalFrames " + std::to_string(owner.totalFrames);
    }
    return {};
  }
  if (auto labelled = owner.frameOf(std::get<std::string>(ref))) {
    frame = *labelled;
    return {};
  }
  return "no label " + std::get<std::string>(ref);
}

std::string rowText(const std::string& row) { return row.empty() ? std::string() : row + ": "; }

// Why the child path is not there on that frame, or empty when it is. Nested
// clips are looked into on their frame 1, the frame they start on.
std::string whyMissing(const SymbolLibrary& library, const Timeline& owner, const ChildNeed& need) {
  int frame = 0;
  if (auto why = resolveFrame(owner, need.frame, frame); !why.empty()) return why;

  const Timeline* timeline = &owner;
  // Keeps the nested clip's timeline alive while `timeline` points to it.
  std::shared_ptr<const Timeline> nested;
  std::vector<std::string> parts = splitPath(need.path);
  // For "panel.btn" on frame 12, panel is looked for on the owner's frame 12, then btn on frame 1
  // of panel's symbol.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const ChildPlacement* child = childOnFrame(*timeline, parts[i], frame);
    if (!child) return timeline->symbol + " has no child " + parts[i] + " on frame " + std::to_string(frame);
    // The last name need only be present, so it may be a text field or a plain look. Those before
    // it must be clips, as the next name is looked for inside them.
    if (i + 1 == parts.size()) break;
    if (child->symbol.empty()) {
      return parts[i] + " in " + timeline->symbol + " is " + (child->text ? "a text field" : "a plain look") +
             ", not a clip";
    }
    nested = library.timeline(child->symbol);
    if (!nested) return parts[i] + " in " + timeline->symbol + " is symbol " + child->symbol + ", which is not loaded";
    timeline = nested.get();
    frame = 1;
  }
  return {};
}

}  // namespace

namespace {

std::vector<std::string> check(const SymbolLibrary& library, const BehaviourRegistry& registry, bool loadedOnly) {
  std::vector<std::string> unmet = registry.problems();
  for (const auto& [symbol, behaviour] : registry.behaviours()) {
    auto timeline = library.timeline(symbol);
    if (!timeline) {
      // With `loadedOnly` a symbol that has no timeline is passed over without a message.
      if (!loadedOnly) unmet.push_back("symbol " + symbol + ": has a behaviour, but no loaded content defines it");
      continue;
    }
    const std::string prefix = library.fileOf(symbol) + ": symbol " + symbol + ": ";
    for (const ChildNeed& need : behaviour.children) {
      if (auto why = whyMissing(library, *timeline, need); !why.empty()) {
        unmet.push_back(prefix + rowText(need.row) + "needs child " + need.path + " on frame " + frameText(need.frame) +
                        ": " + why);
      }
    }
    for (const FrameNeed& need : behaviour.frames) {
      int frame = 0;
      if (auto why = resolveFrame(*timeline, need.frame, frame); !why.empty()) {
        unmet.push_back(prefix + rowText(need.row) + "needs frame " + frameText(need.frame) + ": " + why);
      }
    }
    for (const std::string& problem : behaviour.problems) unmet.push_back(prefix + problem);
    for (const std::string& label : behaviour.labels) {
      if (!timeline->frameOf(label)) unmet.push_back(prefix + "needs label " + label + ": missing");
    }
  }
  return unmet;
}

}  // namespace

std::vector<std::string> checkBehaviourNeeds(const SymbolLibrary& library, const BehaviourRegistry& registry) {
  return check(library, registry, false);
}

std::vector<std::string> checkLoadedBehaviourNeeds(const SymbolLibrary& library, const BehaviourRegistry& registry) {
  return check(library, registry, true);
}

}  // namespace vel
