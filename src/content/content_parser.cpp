/*
 * Turns the JSON text of one content file into timelines, collecting errors as it goes. Syntax and
 * the envelope come first, and a problem there ends the parse before a single symbol is read. Each
 * symbol is then read with its own `Problems`, so a malformed one is left out while its neighbours
 * are kept. Within a symbol, totalFrames is settled first because labels, spans and looks are
 * checked against it. Looks are gathered as partial fields and only at the end expanded into the
 * looks of the frames.
 */
#include "content/content_parser.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "content/art_files.h"
#include "content/look_fields.h"
#include "content/object_reader.h"
#include "content/strict_json.h"

namespace vel {
namespace {

using json = nlohmann::json;

// Reads looks and turns their art into a checked path to the file.
struct LookReader {
  // Both members are borrowed from the caller of parseContent, so a reader must not be kept after
  // that call.
  const std::string& file;
  ArtFiles& art;

  LookFields operator()(const json& object, const std::string& path, Problems& problems) const {
    LookFields fields = readLookFields(object, path, problems);
    // An empty art string stands for an explicit null, which removes the picture, so there is no
    // file to check.
    if (fields.art && !fields.art->empty()) {
      ArtFiles::Checked checked = art.check(file, *fields.art);
      if (!checked.problem.empty()) problems.add(path + ".art", checked.problem);
      // From here on art is the path to draw, no longer the name as written. After a problem it is
      // empty, but the symbol is then dropped anyway.
      fields.art = checked.path;
    }
    return fields;
  }
};

// Why `frame` is not a frame of a symbol with `total` frames, or empty.
std::string frameOutOfRange(const std::string& what, int frame, int total) {
  if (frame < 1) return what + " " + std::to_string(frame) + " before frame 1";
  if (frame > total) return what + " " + std::to_string(frame) + " beyond totalFrames " + std::to_string(total);
  return {};
}

// A label names one frame, or a list of frames that show the same place
// (a dial's last frame, which is its first position again); a goto to the
// label goes to the first of them.
std::vector<std::pair<std::string, int>> readLabels(const json& labels, int total, Problems& problems) {
  std::vector<std::pair<std::string, int>> out;
  // Holds the owner of each frame across all labels, so it catches two labels on one frame and
  // also a frame repeated within one list.
  std::map<int, std::string> byFrame;
  for (const auto& [name, value] : labels.items()) {
    std::string field = "labels." + name;
    // An empty array does not count as a list and is refused below, since such a label would name
    // no frame.
    const bool list = value.is_array() && !value.empty();
    if (!value.is_number_integer() && !list) {
      problems.add(field, wrongType("a frame number or a list of them", value));
      continue;
    }
    // Wrapping a single number in an array lets one loop serve both forms.
    const json frames = list ? value : json::array({value});
    for (const json& each : frames) {
      if (!each.is_number_integer()) {
        problems.add(field, wrongType("a frame number", each));
        continue;
      }
      int frame = each.get<int>();
      if (auto why = frameOutOfRange("frame", frame, total); !why.empty()) {
        problems.add(field, why);
      } else if (auto [it, inserted] = byFrame.emplace(frame, name); !inserted) {
        problems.add(field, "frame " + std::to_string(frame) + " already has label " + it->second);
      } else {
        out.emplace_back(name, frame);
      }
    }
  }
  // Frames are unique by now, so sorting by frame gives one definite order. {"a": [9, 1], "b": 4}
  // becomes a at 1, b at 4, a at 9, which puts the lowest frame of a list first.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return out;
}

TextSpec readText(const json& object, const std::string& path, Problems& problems) {
  TextSpec spec;
  if (!object.is_object()) {
    problems.add(path, wrongType("an object", object));
    return spec;
  }
  ObjectReader r(object, path, problems);
  // Falling back on the value already in `spec` keeps the defaults of TextSpec for fields that are
  // not given.
  spec.text = r.string("text").value_or(spec.text);
  spec.width = r.number("width").value_or(spec.width);
  spec.height = r.number("height").value_or(spec.height);
  spec.size = r.number("size").value_or(spec.size);
  if (const json* colour = r.raw("colour")) {
    auto parsed = colour->is_string() ? parseColour(colour->get<std::string>()) : std::nullopt;
    if (parsed) {
      spec.colour = *parsed;
    } else {
      r.error("colour", "expected a colour \"#RRGGBB\", got " + colour->dump());
    }
  }
  using Align = TextSpec::Align;
  if (auto align = r.word<Align>("align", "alignment",
                                 {{"left", Align::Left}, {"centre", Align::Centre}, {"right", Align::Right}}))
    spec.align = *align;
  r.finish();
  return spec;
}

void readSpan(ObjectReader& child, ChildPlacement& c, int total, Problems& problems) {
  const json* frames = child.object("frames");
  // Without a span the child keeps the one set up by readChild.
  if (!frames) return;
  ObjectReader r(*frames, child.field("frames"), problems);
  c.firstFrame = r.integer("first").value_or(c.firstFrame);
  c.lastFrame = r.integer("last").value_or(c.lastFrame);
  r.finish();
  // Each test runs only if the one before found nothing, so a span gives at most one range
  // message. With 10 frames, first 8 and last 3 both lie in range and fail only the order test;
  // first 0 is reported without looking at last.
  std::string why = frameOutOfRange("first frame", c.firstFrame, total);
  if (why.empty()) why = frameOutOfRange("last frame", c.lastFrame, total);
  if (why.empty() && c.firstFrame > c.lastFrame) {
    why = "first frame " + std::to_string(c.firstFrame) + " after last frame " + std::to_string(c.lastFrame);
  }
  if (!why.empty()) child.error("frames", why);
}

ChildPlacement readChild(const json& object, const std::string& path, int total, const LookReader& readLook,
                         Problems& problems) {
  ChildPlacement c;
  // A child stays until the symbol's last frame unless its span says otherwise, so this has to be
  // set before readSpan runs.
  c.lastFrame = total;
  if (!object.is_object()) {
    problems.add(path, wrongType("an object", object));
    return c;
  }
  ObjectReader r(object, path, problems);
  c.name = r.string("name").value_or("");
  int kinds = int(r.has("symbol")) + int(r.has("look")) + int(r.has("text"));
  // Reading goes on after this error, so that other mistakes in the same child are reported in the
  // same run.
  if (kinds != 1) {
    problems.add(path, kinds == 0 ? "needs one of symbol, look or text"
                                  : "gives more than one of symbol, look and text; give exactly one");
  }
  if (auto symbol = r.string("symbol")) {
    if (symbol->empty()) r.error("symbol", "empty symbol name");
    c.symbol = *symbol;
  }
  if (const json* look = r.raw("look")) c.look = lookFrom(readLook(*look, r.field("look"), problems));
  if (const json* text = r.raw("text")) c.text = readText(*text, r.field("text"), problems);
  c.x = r.number("x").value_or(c.x);
  c.y = r.number("y").value_or(c.y);
  c.scaleX = r.number("scaleX").value_or(c.scaleX);
  c.scaleY = r.number("scaleY").value_or(c.scaleY);
  c.rotation = r.number("rotation").value_or(c.rotation);
  if (auto alpha = r.number("alpha")) {
    // Both ends are allowed. A value outside them is reported and the default alpha stays.
    if (*alpha < 0 || *alpha > 1) {
      r.error("alpha", "must be between 0 and 1");
    } else {
      c.alpha = *alpha;
    }
  }
  c.visible = r.boolean("visible").value_or(c.visible);
  readSpan(r, c, total, problems);
  r.finish();
  return c;
}

// The per-frame look changes, keyed by frame.
std::map<int, LookFields> readFrameLooks(const json& object, int total, const LookReader& readLook,
                                         Problems& problems) {
  std::map<int, LookFields> out;
  for (const auto& [key, value] : object.items()) {
    std::string field = "frameLooks." + key;
    int frame = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), frame);
    // The whole key must be used up: "12a" parses as 12 but stops at the "a", so it is refused.
    if (ec != std::errc() || end != key.data() + key.size()) {
      problems.add(field, "not a frame number");
      continue;
    }
    if (auto why = frameOutOfRange("frame", frame, total); !why.empty()) {
      problems.add(field, why);
      continue;
    }
    out[frame] = readLook(value, field, problems);
  }
  return out;
}

// What a symbol says about its looks, before it is spread over the frames: a starting look,
// changes by frame, and two shorthands that set the label or fill on every frame. readSymbolLooks
// fills it and buildLooks uses it up.
struct SymbolLooks {
  std::optional<LookFields> base;
  std::map<int, LookFields> changes;
  bool frameNumberLabel = false;
  std::vector<Colour> frameFills;
};

void readSymbolLooks(ObjectReader& r, int total, const LookReader& readLook, Problems& problems,
                     SymbolLooks& looks) {
  if (const json* look = r.object("look")) looks.base = readLook(*look, "look", problems);
  if (const json* changes = r.object("frameLooks")) {
    looks.changes = readFrameLooks(*changes, total, readLook, problems);
  }
  looks.frameNumberLabel = r.boolean("frameNumberLabel").value_or(false);
  if (const json* fills = r.array("frameFills")) {
    for (std::size_t i = 0; i < fills->size(); ++i) {
      const json& v = (*fills)[i];
      auto colour = v.is_string() ? parseColour(v.get<std::string>()) : std::nullopt;
      if (!colour) {
        problems.add("frameFills[" + std::to_string(i) + "]", "expected a colour \"#RRGGBB\", got " + v.dump());
      }
      // A bad colour still takes a slot, so that entry i goes on standing for frame i + 1.
      looks.frameFills.push_back(colour.value_or(0));
    }
    if (static_cast<int>(fills->size()) != total) {
      r.error("frameFills", std::to_string(fills->size()) + " fills for totalFrames " + std::to_string(total));
    }
  }
  // A shorthand and an explicit value for the same field would fight; say so.
  auto conflicts = [&](const LookFields& f, const std::string& field) {
    if (looks.frameNumberLabel && f.label) problems.add(field + ".label", "frameNumberLabel already sets the label");
    // `given` is true for an explicit null as well, so asking for no fill also conflicts with
    // frameFills.
    if (!looks.frameFills.empty() && f.fill.given) problems.add(field + ".fill", "frameFills already sets the fill");
  };
  if (looks.base) conflicts(*looks.base, "look");
  // The conflict test waits until all sources are read, because it depends on both the shorthands
  // and the explicit fields.
  for (const auto& [frame, f] : looks.changes) conflicts(f, "frameLooks." + std::to_string(frame));
}

// Fills in the look of frame 1 and an entry for every later frame whose look differs.
void buildLooks(const SymbolLooks& looks, Timeline& timeline) {
  // `current` carries over from frame to frame, so a change lasts until a later one overrides the
  // same field. With 4 frames, label "a" at the start and label "b" set on frame 3, frame 1 goes
  // into `timeline.look`, frame 3 gets an entry, and frames 2 and 4 get none.
  Look current = looks.base ? lookFrom(*looks.base) : Look{};
  Look previous;
  // A list of the wrong length is ignored here, which keeps the index `frame - 1` within the list.
  const bool fillsPerFrame = static_cast<int>(looks.frameFills.size()) == timeline.totalFrames;
  for (int frame = 1; frame <= timeline.totalFrames; ++frame) {
    if (auto it = looks.changes.find(frame); it != looks.changes.end()) it->second.applyTo(current);
    if (looks.frameNumberLabel) current.label = std::to_string(frame);
    // The shorthands are applied after the explicit changes and so would win, but a symbol that
    // gives both has already been reported and is not kept.
    if (fillsPerFrame) current.fill = looks.frameFills[frame - 1];
    if (frame == 1) {
      timeline.look = current;
    } else if (current != previous) {
      timeline.frameLooks[frame] = current;
    }
    previous = current;
  }
}

std::shared_ptr<Timeline> readSymbol(const std::string& name, const json& object, const LookReader& readLook,
                                     Problems& problems) {
  auto timeline = std::make_shared<Timeline>();
  timeline->symbol = name;
  if (!object.is_object()) {
    // The field is empty because the prefix of `problems` already names the symbol.
    problems.add("", wrongType("an object", object));
    return timeline;
  }
  ObjectReader r(object, "", problems);
  // A missing or refused count leaves the timeline's default in place, and everything below is
  // checked against that default.
  if (auto total = r.integer("totalFrames")) {
    if (*total < 1) {
      r.error("totalFrames", "must be at least 1");
    } else {
      timeline->totalFrames = *total;
    }
  }
  if (auto autoplay = r.boolean("autoplay")) timeline->autoplay = *autoplay;
  const int total = timeline->totalFrames;
  if (const json* labels = r.object("labels")) timeline->labels = readLabels(*labels, total, problems);
  SymbolLooks looks;
  readSymbolLooks(r, total, readLook, problems, looks);
  if (const json* children = r.array("children")) {
    for (std::size_t i = 0; i < children->size(); ++i) {
      timeline->children.push_back(
          readChild((*children)[i], "children[" + std::to_string(i) + "]", total, readLook, problems));
    }
  }
  r.finish();
  // Runs even when problems were found; parseContent then throws the timeline away.
  buildLooks(looks, *timeline);
  return timeline;
}

}  // namespace

ParsedContent parseContent(std::string_view text, const std::string& fileName, ArtFiles& art) {
  ParsedContent out;
  StrictJson parsed = parseStrictJson(text);
  if (!parsed.syntaxError.empty()) {
    out.errors.push_back(fileName + ": " + parsed.syntaxError);
    return out;
  }
  Problems fileProblems(fileName + ": ", out.errors);
  const json& root = parsed.value;
  if (!root.is_object()) {
    fileProblems.add("", wrongType("an object at the top", root));
    return out;
  }

  // Repeated keys inside a symbol are that symbol's errors.
  std::map<std::string, std::vector<std::string>> repeatedInSymbol;
  for (const auto& path : parsed.repeatedKeys) {
    // The path ["symbols", "Door"] means the symbol itself is repeated and is kept as an empty
    // field. ["symbols", "Door", "look", "x"] is kept as the part after "Door". A repeat
    // elsewhere, "symbols" itself included, counts against the whole file.
    if (path.size() >= 2 && path[0] == "symbols") {
      repeatedInSymbol[path[1]].push_back(
          path.size() == 2 ? std::string() : joinJsonPath({path.begin() + 2, path.end()}));
    } else {
      fileProblems.add(joinJsonPath(path), "given twice");
    }
  }

  ObjectReader r(root, "", fileProblems);
  const std::string expectedFormat = std::string("\"") + kContentFormat + "\"";
  if (auto format = r.string("format"); !format) {
    // Only a missing key is reported here; one that is present with the wrong type is left to the
    // reader.
    if (!r.has("format")) r.error("format", "missing; expected " + expectedFormat);
  } else if (*format != kContentFormat) {
    r.error("format", "\"" + *format + "\" is not " + expectedFormat);
  }
  if (auto version = r.integer("version"); !version) {
    if (!r.has("version")) r.error("version", "missing; expected " + std::to_string(kContentVersion));
  } else if (*version != kContentVersion) {
    r.error("version", "version " + std::to_string(*version) + " is not " + std::to_string(kContentVersion) +
                           ", the version this game reads");
  }
  const json* symbols = r.object("symbols");
  r.finish();
  // On this early return `defined` is still empty, so a file with a bad envelope contributes no
  // symbol names.
  if (fileProblems.count() > 0 || !symbols) return out;

  LookReader readLook{fileName, art};
  for (const auto& [name, object] : symbols->items()) {
    // A new `Problems` for each symbol adds to the same error list, and its count decides below
    // whether this symbol is kept.
    Problems problems(fileName + ": symbol " + name + ": ", out.errors);
    if (auto it = repeatedInSymbol.find(name); it != repeatedInSymbol.end()) {
      for (const std::string& field : it->second) {
        problems.add(field, field.empty() ? "defined twice in this file" : "given twice");
      }
    }
    out.defined.push_back(name);
    auto timeline = readSymbol(name, object, readLook, problems);
    if (problems.count() == 0) out.timelines.push_back(std::move(timeline));
  }
  return out;
}

}  // namespace vel
