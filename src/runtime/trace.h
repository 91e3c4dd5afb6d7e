#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vel {

// The debug trace: silent unless VELLORAN_TRACE=1 is set in the environment
// (then lines go to stderr) or a test installs a listener. Content errors are
// traced with the "content" channel; the test driver fails a test on any.
class Trace {
 public:
  using Listener = std::function<void(const std::string& channel, const std::string& message)>;

  static void line(const std::string& channel, const std::string& message);
  static void contentError(const std::string& message) { line("content", message); }
  // Something the player must hear of (progress that is not being kept): always
  // on stderr as "velloran: MESSAGE", and to the listeners on `channel`.
  static void report(const std::string& channel, const std::string& message);

  // Installs the display layer's content-error sink and reads the environment.
  static void install();
  // Adds a listener; returns its id for removeListener.
  static int addListener(Listener listener);
  static void removeListener(int id);
  static bool enabled();
};

}  // namespace vel
