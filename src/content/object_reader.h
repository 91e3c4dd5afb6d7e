#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/problems.h"

namespace vel {

// Reads the fields of one JSON object of a content file. A field that is absent
// gives nullopt; one of the wrong type is reported and gives nullopt too, so
// the caller falls back to the default and reading goes on to find more errors.
// finish() reports every field that was never asked for: a typo, most often.
class ObjectReader {
 public:
  using json = nlohmann::json;

  // `path` is where the object sits ("children[2]"); empty for the top.
  ObjectReader(const json& object, std::string path, Problems& problems);

  bool has(const std::string& key);
  std::optional<int> integer(const std::string& key);
  std::optional<double> number(const std::string& key);
  std::optional<bool> boolean(const std::string& key);
  std::optional<std::string> string(const std::string& key);
  const json* object(const std::string& key);
  const json* array(const std::string& key);
  // Any type: the caller checks it.
  const json* raw(const std::string& key);

  // One of a fixed set of words, as the value it stands for. Any other word is
  // an error that names `what` the field holds and the words it may be.
  template <class T>
  std::optional<T> word(const std::string& key, const char* what,
                        std::initializer_list<std::pair<const char*, T>> words);

  std::string field(const std::string& key) const;
  void error(const std::string& key, const std::string& message) { problems_.add(field(key), message); }
  void finish();

 private:
  const json* typed(const std::string& key, bool ok(const json&), const char* expected);

  // Notes a key asked for and finds it: every read goes through here.
  const json* lookUp(const std::string& key);

  // The object's fields, listed once: an object has a few, so a scan of the
  // list finds one sooner than the object's own tree of keys.
  struct Field {
    const std::string* key;
    const json* value;
    bool asked = false;
  };

  const json& object_;
  std::string path_;
  Problems& problems_;
  std::vector<Field> fields_;
  // Keys asked for that the object lacks: finish() suggests them for a typo.
  std::vector<std::string> missing_;
};

// "expected an integer, got string".
std::string wrongType(const char* expected, const nlohmann::json& got);
// "unknown shape "circle", expected rect, ellipse or none".
std::string unknownWord(const char* what, const std::string& got, const std::vector<const char*>& words);

template <class T>
std::optional<T> ObjectReader::word(const std::string& key, const char* what,
                                    std::initializer_list<std::pair<const char*, T>> words) {
  std::optional<std::string> got = string(key);
  if (!got) return std::nullopt;
  std::vector<const char*> known;
  for (const auto& [name, value] : words) {
    if (*got == name) return value;
    known.push_back(name);
  }
  error(key, unknownWord(what, *got, known));
  return std::nullopt;
}

}  // namespace vel
