/*
 * Reads the fields of one JSON object by key and type, reporting wrong types under the field's
 * full path. Each lookup is remembered, found or not, and `finish` uses that record to report
 * fields nobody asked for and to suggest a known name. It must therefore be called after the last
 * read.
 */
#include "content/object_reader.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vel {
namespace {

// Counts the single-letter insertions, deletions and replacements that turn `a` into `b`, keeping
// one row of the table. Two swapped letters cost 2, as from "lable" to "label".
std::size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // Saved before it is overwritten, because the next column needs it as its diagonal.
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

bool isInteger(const nlohmann::json& j) { return j.is_number_integer(); }
bool isNumber(const nlohmann::json& j) { return j.is_number(); }
bool isBoolean(const nlohmann::json& j) { return j.is_boolean(); }
bool isString(const nlohmann::json& j) { return j.is_string(); }
bool isObject(const nlohmann::json& j) { return j.is_object(); }
bool isArray(const nlohmann::json& j) { return j.is_array(); }

}  // namespace

std::string wrongType(const char* expected, const nlohmann::json& got) {
  return std::string("expected ") + expected + ", got " + got.type_name();
}

std::string unknownWord(const char* what, const std::string& got, const std::vector<const char*>& words) {
  std::string message = std::string("unknown ") + what + " \"" + got + "\", expected ";
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Two words give "bar or level"; three give "a, b or c".
    if (i > 0) message += i + 1 == words.size() ? " or " : ", ";
    message += words[i];
  }
  return message;
}

// The fields are kept as pointers into `object`, which must outlive the reader and stay unchanged.
// For a value that is not an object no fields are kept, so lookups find nothing.
ObjectReader::ObjectReader(const json& object, std::string path, Problems& problems)
    : object_(object), path_(std::move(path)), problems_(problems) {
  if (!object_.is_object()) return;
  fields_.reserve(object_.size());
  for (auto it = object_.begin(); it != object_.end(); ++it) fields_.push_back({&it.key(), &it.value()});
}

std::string ObjectReader::field(const std::string& key) const {
  if (path_.empty()) return key;
  if (key.empty()) return path_;
  return path_ + "." + key;
}

// A field counts as asked for even if its type then proves wrong, so it is not reported as unknown
// too. Keys not found are kept as names to suggest.
const nlohmann::json* ObjectReader::lookUp(const std::string& key) {
  for (Field& f : fields_) {
    if (*f.key == key) {
      f.asked = true;
      return f.value;
    }
  }
  missing_.push_back(key);
  return nullptr;
}

bool ObjectReader::has(const std::string& key) { return lookUp(key) != nullptr; }

const nlohmann::json* ObjectReader::raw(const std::string& key) { return lookUp(key); }

// Null means either absent or of the wrong type, and only the second is reported. A caller that
// requires the field uses `has` to tell them apart.
const nlohmann::json* ObjectReader::typed(const std::string& key, bool ok(const json&), const char* expected) {
  const json* value = raw(key);
  if (value && !ok(*value)) {
    error(key, wrongType(expected, *value));
    return nullptr;
  }
  return value;
}

std::optional<int> ObjectReader::integer(const std::string& key) {
  const json* value = typed(key, isInteger, "an integer");
  if (!value) return std::nullopt;
  auto v = value->get<std::int64_t>();
  // 3000000000 is an integer in JSON but does not fit an int, so it is reported here instead of
  // being cut down by the cast.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    error(key, "integer " + value->dump() + " out of range");
    return std::nullopt;
  }
  return static_cast<int>(v);
}

std::optional<double> ObjectReader::number(const std::string& key) {
  const json* value = typed(key, isNumber, "a number");
  return value ? std::optional(value->get<double>()) : std::nullopt;
}

std::optional<bool> ObjectReader::boolean(const std::string& key) {
  const json* value = typed(key, isBoolean, "true or false");
  return value ? std::optional(value->get<bool>()) : std::nullopt;
}

std::optional<std::string> ObjectReader::string(const std::string& key) {
  const json* value = typed(key, isString, "a string");
  return value ? std::optional(value->get<std::string>()) : std::nullopt;
}

const nlohmann::json* ObjectReader::object(const std::string& key) { return typed(key, isObject, "an object"); }

const nlohmann::json* ObjectReader::array(const std::string& key) { return typed(key, isArray, "an array"); }

void ObjectReader::finish() {
  if (std::all_of(fields_.begin(), fields_.end(), [](const Field& f) { return f.asked; }) &&
      fields_.size() == object_.size()) {
    return;  // every field was asked for
  }
  std::vector<std::string> asked = missing_;
  for (const Field& f : fields_) {
    if (f.asked) asked.push_back(*f.key);
  }
  std::sort(asked.begin(), asked.end());
  // A key may have been looked up several times, as when a read is followed by `has`.
  asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
  for (const auto& [key, value] : object_.items()) {
    if (std::binary_search(asked.begin(), asked.end(), key)) continue;
    std::string message = "unknown field";
    for (const std::string& known : asked) {
      // Takes the first name in alphabetical order within two edits, which need not be the
      // nearest.
      if (editDistance(key, known) <= 2) {
        message += " (did you mean " + known + "?)";
        break;
      }
    }
    error(key, message);
  }
}

}  // namespace vel
