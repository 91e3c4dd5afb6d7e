/*
 * Plain switches turn ad kinds and events into fixed text, with string literals that the caller
 * must not free.
 */
#include "runtime/ads.h"

namespace vel {

const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

const char* adEventName(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded: return "loaded";
    case AdEvent::Failed: return "failed";
    case AdEvent::Opened: return "opened";
    case AdEvent::Closed: return "closed";
    case AdEvent::LeftApp: return "left-app";
  }
  return "?";
}

}  // namespace vel
