#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vel {

// The steps of a safe replace, in order.
enum class WriteStep { OpenTemp, WriteTemp, SyncTemp, CloseTemp, Rename, SyncDirectory };
const char* writeStepName(WriteStep step);

// What a test hook makes of a step: run it, fail it as the system would, or stop
// dead there as a crash would, leaving behind whatever exists at that moment.
enum class StepOutcome { Proceed, Fail, Crash };
using WriteStepHook = std::function<StepOutcome(WriteStep)>;

// Writes `bytes` to a temp file of a name no other writer uses (TARGET.tmp-XXXXXX,
// beside `target`), syncs it, renames it over `target` and syncs the directory. On a
// failure before the rename the temp file is removed and `target` is untouched.
// Returns false with `error` set on any failure; a failed directory sync comes after
// the rename, so `target` is new but not sure to survive a power cut.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, const WriteStepHook& hook,
                         std::string& error);

// Removes the temp files that unfinished writes of `target` left (regular files
// named TARGET.tmp*); anything else of such a name is left alone, and never stops
// a write. Returns how many it removed. Only for a caller that alone writes
// `target` (the data folder's lock).
int removeStaleTemps(const std::filesystem::path& target);

struct FileRead {
  // Unreadable: it exists but could not be opened or read, or is not a regular
  // file; what it holds is unknown. TooLarge: a regular file over the limit.
  enum class Status { Missing, Read, TooLarge, Unreadable } status = Status::Missing;
  std::string bytes;
  std::string error;
};

// The whole file, or why not. Never blocks on a FIFO or a device: the type is
// checked on a descriptor opened without waiting.
FileRead readWholeFile(const std::filesystem::path& path, std::size_t limit);

// Renames `path` to PATH.bad-N with the first N that is free, never replacing an
// existing file. Returns the new path.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path, std::string& error);

}  // namespace vel
