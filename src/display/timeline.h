#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/look.h"

namespace vel {

class DisplayObject;

// The initial format of a text field placed on a timeline.
struct TextSpec {
  std::string text;
  double width = 100;
  double height = 20;
  double size = 14;
  Colour colour = 0x000000;
  enum class Align { Left, Centre, Right } align = Align::Left;
  bool operator==(const TextSpec&) const = default;
};

// One child of a clip's timeline: what to create and where, and the frames
// (inclusive) on which it exists.
struct ChildPlacement {
  std::string name;
  std::string symbol;            // a library symbol; empty for a plain look or text
  std::optional<Look> look;      // a plain shape when no symbol is given
  std::optional<TextSpec> text;  // a text field when no symbol is given
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  int firstFrame = 1;
  int lastFrame = 1;
  bool spans(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
};

// Creates the object a placement with a symbol names. Set by the symbol library.
using ChildFactory = std::function<std::shared_ptr<DisplayObject>(const ChildPlacement&)>;

// A clip's timeline: frames, labels, looks and children in depth order (the
// first is deepest). Shared by every instance of the symbol.
struct Timeline {
  std::string symbol;  // for messages
  int totalFrames = 1;
  // Whether an instance plays from its creation; art that only changes frame
  // when code sends it (a slot's highlight, a digit) is written stopped.
  bool autoplay = true;
  std::vector<std::pair<std::string, int>> labels;  // name, frame
  Look look;                                        // the clip's own look on frame 1
  std::map<int, Look> frameLooks;                   // a look that holds from that frame on
  std::vector<ChildPlacement> children;
  ChildFactory factory;

  std::optional<int> frameOf(const std::string& label) const;
  const Look& lookAt(int frame) const;
};

}  // namespace vel
