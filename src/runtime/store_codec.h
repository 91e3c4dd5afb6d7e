#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/store.h"

namespace vel {

// The file form of a store: an envelope with a format name, a version and the
// FNV-1a 64 checksum of the content's canonical JSON. Each value carries its
// type explicitly, ["int", 1] or ["real", 1.0], so a whole real stays a real;
// reals that JSON cannot hold are written as "nan", "inf" or "-inf".
inline constexpr std::string_view kStoreFormat = "velloran-store";
inline constexpr int kStoreVersion = 1;

std::string encodeStoreFile(const StoreEntries& entries);

struct DecodedStore {
  std::optional<StoreEntries> entries;  // no value: not a store of ours
  std::string problem;                  // why not, for the trace
};

// Checks the whole text before it gives anything back.
DecodedStore decodeStoreFile(std::string_view text);

std::uint64_t fnv1a64(std::string_view bytes);

}  // namespace vel
