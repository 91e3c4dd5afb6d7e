/*
 * Listens to the trace for as long as the object lives and keeps the messages of one channel for a
 * test to search. It must be created before the code whose messages are wanted, as earlier lines
 * are not replayed.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/trace.h"

namespace vel::testing {

// Collects the trace lines of one channel while it lives.
class TraceCapture {
 public:
  explicit TraceCapture(std::string channel) : channel_(std::move(channel)) {
    // The listener holds this object's address, hence the deleted copies and the removal in the
    // destructor.
    id_ = Trace::addListener([this](const std::string& channel, const std::string& message) {
      if (channel == channel_) lines_.push_back(message);
    });
  }
  ~TraceCapture() { Trace::removeListener(id_); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // Matches part of a line, so tests need not repeat whole messages.
  bool any(const std::string& fragment) const {
    for (const auto& line : lines_)
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }

 private:
  std::string channel_;
  int id_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace vel::testing
