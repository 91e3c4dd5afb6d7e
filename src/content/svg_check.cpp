/*
 * Walks the text once and returns the first fault found, or an empty string. run() hands each '<'
 * to markup() and the stretch between to characters(), while tags push and pop names on open_.
 * Once problem_ is set the loop stops, so a step that fails may leave pos_ where it was. What
 * needs the whole text, such as unclosed elements and the root's name and size, is checked after
 * the loop.
 */
#include "content/svg_check.h"

#include <cctype>
#include <set>
#include <vector>

namespace vel {
namespace {

// Bytes from 0x80 up count as name characters, so names in UTF-8 are taken whole. The cast keeps
// isalnum from getting a negative value, which would be undefined.
bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// A single pass over the markup; the first fault ends it.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::string run() {
    while (pos_ < text_.size() && problem_.empty()) {
      if (text_[pos_] == '<') {
        markup();
      } else {
        characters();
      }
    }
    if (!problem_.empty()) return problem_;
    if (!open_.empty()) return "line " + std::to_string(line_) + ": <" + open_.back() + "> is never closed";
    if (root_.empty()) return "no root element";
    if (root_ != "svg") return "the root element is <" + root_ + ">, not <svg>";
    // Only the presence of the attributes counts here: a viewBox alone is enough, a width alone is
    // not.
    if (!rootAttributes_.contains("viewBox") &&
        !(rootAttributes_.contains("width") && rootAttributes_.contains("height"))) {
      return "the <svg> element has neither a viewBox nor a width and a height";
    }
    return {};
  }

 private:
  void fail(const std::string& why) {
    // The first reason stays; a later failure in the same step cannot replace it.
    if (problem_.empty()) problem_ = "line " + std::to_string(line_) + ": " + why;
  }
  bool startsWith(std::string_view prefix) const { return text_.substr(pos_, prefix.size()) == prefix; }
  // Counts newlines on the way and stops at the end of the text, so pos_ never passes text_.size()
  // and the substr in startsWith() cannot throw.
  void advance(std::size_t n) {
    for (std::size_t i = 0; i < n && pos_ < text_.size(); ++i) line_ += text_[pos_++] == '\n';
  }
  // Skips to just past `end`; false if it never comes.
  bool skipPast(std::string_view end) {
    std::size_t at = text_.find(end, pos_);
    if (at == std::string_view::npos) return false;
    advance(at + end.size() - pos_);
    return true;
  }
  void skipSpace() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) advance(1);
  }
  // Moves pos_ directly, since no name character is a newline. Empty when no name starts here.
  std::string name() {
    std::size_t from = pos_;
    while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(from, pos_ - from));
  }

  void characters() {
    std::size_t next = text_.find('<', pos_);
    if (next == std::string_view::npos) next = text_.size();
    bool blank = true;
    for (std::size_t i = pos_; i < next; ++i) blank = blank && std::isspace(static_cast<unsigned char>(text_[i]));
    if (!blank && open_.empty()) fail("text outside the root element");
    advance(next - pos_);
  }

  void markup() {
    // The longer openings are tried first: a comment and a CDATA section also begin with the two
    // characters of a declaration and would be read as one.
    if (startsWith("<!--")) {
      if (!skipPast("-->")) fail("a comment is never closed");
    } else if (startsWith("<![CDATA[")) {
      if (open_.empty()) fail("character data outside the root element");
      if (!skipPast("]]>")) fail("a CDATA section is never closed");
    } else if (startsWith("<?")) {
      if (!skipPast("?>")) fail("a processing instruction is never closed");
    } else if (startsWith("<!")) {
      if (!root_.empty()) fail("a declaration inside the document");
      if (!skipPast(">")) fail("a declaration is never closed");
    } else if (startsWith("</")) {
      endTag();
    } else {
      startTag();
    }
  }

  void endTag() {
    advance(2);
    std::string tag = name();
    skipSpace();
    if (pos_ >= text_.size() || text_[pos_] != '>') return fail("</" + tag + " is not closed by '>'");
    advance(1);
    // With b open inside a, an end tag for a is refused: only the innermost element can close.
    if (open_.empty() || open_.back() != tag) {
      return fail("</" + tag + "> does not close " + (open_.empty() ? "anything" : "<" + open_.back() + ">"));
    }
    open_.pop_back();
  }

  void startTag() {
    advance(1);
    std::string tag = name();
    if (tag.empty()) return fail("'<' not followed by an element name");
    // root_ stays set after the root has closed, which is how a second root is noticed.
    if (open_.empty() && !root_.empty()) return fail("a second root element <" + tag + ">");
    bool root = root_.empty();
    if (root) root_ = tag;
    std::set<std::string> seen;
    while (true) {
      skipSpace();
      if (pos_ >= text_.size()) return fail("<" + tag + "> is not closed by '>'");
      // A self-closed element has no end tag to come, so it is not put on open_.
      if (startsWith("/>")) {
        advance(2);
        return;
      }
      if (text_[pos_] == '>') {
        advance(1);
        open_.push_back(tag);
        return;
      }
      std::string attribute = name();
      if (attribute.empty()) return fail("unexpected '" + std::string(1, text_[pos_]) + "' in <" + tag + ">");
      if (!seen.insert(attribute).second) return fail("<" + tag + "> gives " + attribute + " twice");
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_] != '=') return fail(attribute + " in <" + tag + "> has no value");
      advance(1);
      skipSpace();
      // At the end of the text the quote becomes '\0', which fails the next test instead of
      // reading past the end.
      char quote = pos_ < text_.size() ? text_[pos_] : '\0';
      if (quote != '"' && quote != '\'') return fail(attribute + " in <" + tag + "> is not quoted");
      advance(1);
      std::size_t close = text_.find(quote, pos_);
      if (close == std::string_view::npos) return fail(attribute + " in <" + tag + "> is never closed");
      if (text_.substr(pos_, close - pos_).find('<') != std::string_view::npos) {
        return fail(attribute + " in <" + tag + "> holds a '<'");
      }
      // Goes through advance() because a value may span lines.
      advance(close + 1 - pos_);
      if (root) rootAttributes_.insert(attribute);
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::vector<std::string> open_;
  std::string root_;
  std::set<std::string> rootAttributes_;
  std::string problem_;
};

}  // namespace

std::string svgProblem(std::string_view text) { return Scanner(text).run(); }

}  // namespace vel
