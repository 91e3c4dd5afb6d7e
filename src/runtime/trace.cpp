/*
 * Sends each trace line to stderr and to the listeners, all from one shared state. Listeners work
 * at once, but stderr output and content errors need install() first.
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

// Built on first use, so tracing also works during static initialization.
TraceState& state() {
  static TraceState s;
  return s;
}

}  // namespace

void Trace::install() {
  TraceState& s = state();
  // A repeated call changes nothing, so the environment is read once.
  if (s.installed) return;
  s.installed = true;
  const char* env = std::getenv("VELLORAN_TRACE");
  s.toStderr = env && std::string(env) == "1";
  setContentErrorSink([](const std::string& message) { Trace::contentError(message); });
}

void Trace::line(const std::string& channel, const std::string& message) {
  TraceState& s = state();
  if (s.toStderr) std::cerr << "[" << channel << "] " << message << '\n';
  // Copy: a listener may remove itself.
  auto listeners = s.listeners;
  // A listener removed by an earlier one still gets this line, as the copy holds it.
  for (auto& [id, listener] : listeners) listener(channel, message);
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
