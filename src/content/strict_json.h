#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vel {

// JSON read the way hand-written content needs: a key given twice in one object
// is reported instead of silently keeping the last value, and // and /* */
// comments are allowed.
struct StrictJson {
  nlohmann::json value;
  // Each repeated key as the path of keys (array elements as "[i]") ending in it.
  std::vector<std::vector<std::string>> repeatedKeys;
  std::string syntaxError;  // empty when the text parsed
};

StrictJson parseStrictJson(std::string_view text);

// "children", "[2]", "frames" -> "children[2].frames".
std::string joinJsonPath(const std::vector<std::string>& segments);

}  // namespace vel
