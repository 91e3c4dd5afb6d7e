/*
 * Builds a JSON value from the parser's events, so that a key given twice in one object can be
 * noticed. The parser calls the builder for each value, key and bracket; the builder writes
 * straight into the result and keeps a stack of the containers still open. A value goes to the
 * innermost one: to the end of an array, or to the slot that the key event before it prepared.
 */
#include "content/strict_json.h"

namespace vel {
namespace {

using json = nlohmann::json;

// Builds the document from parser events so that repeated keys can be seen.
class StrictBuilder {
 public:
  explicit StrictBuilder(StrictJson& out) : out_(out) {}

  bool null() { return put(json(nullptr)) != nullptr; }
  bool boolean(bool v) { return put(json(v)) != nullptr; }
  bool number_integer(json::number_integer_t v) { return put(json(v)) != nullptr; }
  bool number_unsigned(json::number_unsigned_t v) { return put(json(v)) != nullptr; }
  bool number_float(json::number_float_t v, const json::string_t&) { return put(json(v)) != nullptr; }
  bool string(json::string_t& v) { return put(json(std::move(v))) != nullptr; }
  bool binary(json::binary_t& v) { return put(json::binary(std::move(v))) != nullptr; }

  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(json::string_t& k) {
    Open& top = stack_.back();
    // try_emplace leaves an existing entry alone, so a repeated key yields the first one's slot
    // and the value that follows overwrites it: {"a":1,"a":2} ends with a = 2 and one repeated
    // path.
    auto [it, inserted] = top.value->get_ref<json::object_t&>().try_emplace(std::move(k));
    if (!inserted) {
      std::vector<std::string> path = currentPath();
      path.push_back(it->first);
      out_.repeatedKeys.push_back(std::move(path));
    }
    top.key = &it->first;
    top.slot = &it->second;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    std::string message = e.what();
    // Drop the library's "[json.exception.parse_error.101] " tag.
    if (auto end = message.find("] "); message.starts_with("[") && end != std::string::npos) {
      message.erase(0, end + 2);
    }
    out_.syntaxError = message;
    return false;
  }

 private:
  struct Open {
    json* value;
    const std::string* key = nullptr;  // objects: the key being read (the map's own)
    json* slot = nullptr;  // objects: where that key's value goes
  };

  json* put(json v) {
    if (stack_.empty()) {
      out_.value = std::move(v);
      return &out_.value;
    }
    Open& top = stack_.back();
    if (top.value->is_array()) {
      // Growing the array may move its elements, but no pointer on the stack dangles: an element
      // is there only while open, and nothing is appended to its parent until it closes.
      top.value->push_back(std::move(v));
      return &top.value->back();
    }
    *top.slot = std::move(v);
    return top.slot;
  }

  bool open(json v) {
    json* where = put(std::move(v));
    stack_.push_back({where, nullptr, nullptr});
    return true;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  std::vector<std::string> currentPath() const {
    std::vector<std::string> path;
    // The innermost object is left out, as key() appends that key itself. An array already holds
    // the element being read, so size() - 1 is its index: x repeated in the first child gives
    // "children", "[0]", "x".
    for (std::size_t i = 0; i + 1 < stack_.size(); ++i) {
      const Open& o = stack_[i];
      if (o.value->is_array()) {
        path.push_back("[" + std::to_string(o.value->size() - 1) + "]");
      } else {
        path.push_back(*o.key);
      }
    }
    return path;
  }

  StrictJson& out_;
  std::vector<Open> stack_;
};

}  // namespace

StrictJson parseStrictJson(std::string_view text) {
  StrictJson out;
  StrictBuilder builder(out);
  // The result needs no check, since a failure is already in syntaxError. The last two flags
  // reject text after the document and allow comments.
  json::sax_parse(text, &builder, json::input_format_t::json, true, true);
  return out;
}

std::string joinJsonPath(const std::vector<std::string>& segments) {
  std::string path;
  for (const std::string& s : segments) {
    if (!path.empty() && !s.starts_with("[")) path += '.';
    path += s;
  }
  return path;
}

}  // namespace vel
