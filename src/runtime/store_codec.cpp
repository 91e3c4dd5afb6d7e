/*
 * Turns store entries into checksummed JSON text and back. Encoding tags each value with its type,
 * hashes the canonical content and wraps both in an envelope. Decoding goes the other way in
 * strict steps: parse, check the envelope fields, decode each value, then compare the checksum.
 * The first failure ends it with a reason and no entries, so a caller never gets part of a store.
 * Both directions must share canonical(), since the checksum is taken over its output.
 */
#include "runtime/store_codec.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

namespace vel {
namespace {

using Json = nlohmann::json;

// Canonical: no spaces, keys sorted (the default object is an ordered map),
// and a replacement character for invalid UTF-8 rather than an exception.
std::string canonical(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Sixteen hex digits and the closing NUL fill the buffer. Zero padding keeps the width fixed, so a
// hash of 255 reads 00000000000000ff.
std::string checksumText(const Json& content) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fnv1a64(canonical(content))));
  return text;
}

// The strings stand in for values that JSON numbers cannot express; decodeReal must accept exactly
// these spellings.
Json encodeReal(double real) {
  if (std::isnan(real)) return "nan";
  if (std::isinf(real)) return real > 0 ? "inf" : "-inf";
  return real;
}

// Takes whole numbers as well, so ["real", 1] reads as 1.0. A string other than the three special
// ones is refused.
std::optional<double> decodeReal(const Json& json) {
  if (json.is_number()) return json.get<double>();
  if (!json.is_string()) return std::nullopt;
  const auto& text = json.get_ref<const std::string&>();
  if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
  if (text == "inf") return std::numeric_limits<double>::infinity();
  if (text == "-inf") return -std::numeric_limits<double>::infinity();
  return std::nullopt;
}

// The parser stores non-negative integers as unsigned, so that case is tested first:
// 9223372036854775807 passes, while one more would not fit and is refused. Fractions give no
// value, even 1.0.
std::optional<std::int64_t> decodeInteger(const Json& json) {
  if (json.is_number_unsigned()) {
    auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  if (json.is_number_integer()) return json.get<std::int64_t>();
  return std::nullopt;
}

// One overload for each scalar type, picked by std::visit. The tags written here are the ones
// decodeScalar looks for.
struct ScalarEncoder {
  Json operator()(std::monostate) const { return Json::array({"null"}); }
  Json operator()(bool b) const { return Json::array({"bool", b}); }
  Json operator()(std::int64_t i) const { return Json::array({"int", i}); }
  Json operator()(double d) const { return Json::array({"real", encodeReal(d)}); }
  Json operator()(const std::string& s) const { return Json::array({"text", s}); }
};

// Adds lists to the scalar encoder. Items go through ScalarEncoder alone, so a list holds tagged
// scalars and never another list: 1 and true become ["list", [["int", 1], ["bool", true]]].
struct ValueEncoder : ScalarEncoder {
  using ScalarEncoder::operator();
  Json operator()(const List& list) const {
    Json items = Json::array();
    for (const Scalar& item : list) items.push_back(std::visit(ScalarEncoder{}, item));
    return Json::array({"list", std::move(items)});
  }
};

// A tagged pair: ["null"] or [tag, payload].
std::optional<Scalar> decodeScalar(const Json& json, const std::string& tag) {
  if (tag == "null") return json.size() == 1 ? std::optional<Scalar>(std::monostate{}) : std::nullopt;
  // Checked before the payload is read, as json[1] needs a second element.
  if (json.size() != 2) return std::nullopt;
  const Json& payload = json[1];
  if (tag == "bool" && payload.is_boolean()) return payload.get<bool>();
  if (tag == "text" && payload.is_string()) return payload.get<std::string>();
  if (tag == "int") {
    if (auto i = decodeInteger(payload)) return *i;
  }
  if (tag == "real") {
    if (auto d = decodeReal(payload)) return *d;
  }
  // Reached by an unknown tag and by a payload of the wrong type. The tag "list" ends here too,
  // which is what refuses a list inside a list.
  return std::nullopt;
}

// The result points into json and is valid only as long as json is. Null means the value is not a
// tagged array.
const std::string* tagOf(const Json& json) {
  if (!json.is_array() || json.empty() || !json[0].is_string()) return nullptr;
  return &json[0].get_ref<const std::string&>();
}

std::optional<Value> decodeValue(const Json& json) {
  const std::string* tag = tagOf(json);
  if (!tag) return std::nullopt;
  if (*tag != "list") {
    auto scalar = decodeScalar(json, *tag);
    if (!scalar) return std::nullopt;
    // Scalar and Value are different variants, so the held alternative is taken out and wrapped
    // again with its type unchanged.
    return std::visit([](auto&& s) -> Value { return std::move(s); }, std::move(*scalar));
  }
  if (json.size() != 2 || !json[1].is_array()) return std::nullopt;
  List list;
  for (const Json& item : json[1]) {
    const std::string* itemTag = tagOf(item);
    if (!itemTag) return std::nullopt;
    auto scalar = decodeScalar(item, *itemTag);
    // One bad item refuses the whole list, rather than shortening it.
    if (!scalar) return std::nullopt;
    list.push_back(std::move(*scalar));
  }
  return list;
}

DecodedStore refuse(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

// Each byte is mixed in before the multiplication, which wraps modulo 2^64. Changing the order or
// a constant would make the checksums of existing files fail.
std::uint64_t fnv1a64(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  // Read as unsigned, since a negative char would be sign-extended and flip the upper bits of the
  // hash.
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string encodeStoreFile(const StoreEntries& entries) {
  Json content = Json::object();
  for (const auto& [key, value] : entries) content[key] = std::visit(ValueEncoder{}, value);
  // A braced list is evaluated from left to right, so the checksum is computed before content is
  // moved away. Swapping the last two entries would hash a moved-from value.
  Json envelope = {
      {"format", kStoreFormat},
      {"version", kStoreVersion},
      {"checksum", checksumText(content)},
      {"content", std::move(content)},
  };
  return canonical(envelope) + '\n';
}

DecodedStore decodeStoreFile(std::string_view text) {
  // The last argument turns parse exceptions off; bad input comes back as a discarded value
  // instead.
  Json envelope = Json::parse(text.begin(), text.end(), nullptr, false);
  if (envelope.is_discarded()) return refuse("not JSON");
  if (!envelope.is_object()) return refuse("not a store envelope");
  // Gives null for an absent field, so each use below tests the pointer, then the type, and only
  // then reads the value.
  auto field = [&](const char* name) -> const Json* {
    auto found = envelope.find(name);
    return found == envelope.end() ? nullptr : &*found;
  };
  const Json* format = field("format");
  if (!format || !format->is_string() || format->get_ref<const std::string&>() != kStoreFormat)
    return refuse("not a store file (format name)");
  const Json* version = field("version");
  if (!version || !version->is_number_integer() || version->get<std::int64_t>() != kStoreVersion)
    return refuse("unknown store version");
  const Json* checksum = field("checksum");
  const Json* content = field("content");
  if (!checksum || !checksum->is_string() || !content || !content->is_object()) return refuse("incomplete envelope");

  // Decode before the checksum: the decoder refuses deep nesting, which the
  // canonical dump would otherwise have to walk.
  StoreEntries entries;
  for (const auto& [key, json] : content->items()) {
    auto value = decodeValue(json);
    if (!value) return refuse("bad value for key \"" + key + "\"");
    entries.emplace(key, std::move(*value));
  }
  // Hashes the parsed content written out again, not the bytes of the file, so added spaces or
  // reordered keys still match while a changed value does not.
  if (checksum->get_ref<const std::string&>() != checksumText(*content)) return refuse("checksum mismatch");
  return {std::move(entries), {}};
}

}  // namespace vel
