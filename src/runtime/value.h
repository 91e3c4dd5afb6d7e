#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vel {

// What a persistent store holds under a key: null, Boolean, integer, real, text,
// or a list of those scalars.
using Scalar = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using List = std::vector<Scalar>;
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, List>;

}  // namespace vel
