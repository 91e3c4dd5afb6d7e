/*
 * Sends trace messages to stderr and to registered listeners, all through one process-wide state.
 * Ordinary lines reach stderr only once install has found the environment switch on, while reports
 * are printed regardless; listeners get both.
 */
#include "runtime/trace.h"

#include <cstdlib>
#include <iostream>
#include <map>

#include "display/content_error.h"

namespace vel {
namespace {

struct TraceState {
  bool toStderr = false;
  bool installed = false;
  int nextId = 1;
  std::map<int, Trace::Listener> listeners;
};

TraceState& state() {
  // Built on first use, so tracing works even from another file's static initialiser.
  static TraceState s;
  return s;
}

}  // namespace

void Trace::install() {
  TraceState& s = state();
  if (s.installed) return;
  s.installed = true;
  const char* env = std::getenv("VELLORAN_TRACE");
  // Only the exact value "1" turns output on; "true" or "01" leaves it off.
  s.toStderr = env && std::string(env) == "1";
  setContentErrorSink([](const std::string& message) { Trace::contentError(message); });
}

namespace {
void tellListeners(const std::string& channel, const std::string& message) {
  // Copy: a listener may remove itself.
  auto listeners = state().listeners;
  // Because this walks the copy, a listener removed by an earlier one still gets the current
  // message.
  for (auto& [id, listener] : listeners) listener(channel, message);
}
}  // namespace

void Trace::line(const std::string& channel, const std::string& message) {
  if (state().toStderr) std::cerr << "[" << channel << "] " << message << '\n';
  tellListeners(channel, message);
}

void Trace::report(const std::string& channel, const std::string& message) {
  std::cerr << "velloran: " << message << std::endl;
  tellListeners(channel, message);
}

int Trace::addListener(Listener listener) {
  TraceState& s = state();
  int id = s.nextId++;
  s.listeners[id] = std::move(listener);
  return id;
}

void Trace::removeListener(int id) { state().listeners.erase(id); }

bool Trace::enabled() { return state().toStderr || !state().listeners.empty(); }

}  // namespace vel
