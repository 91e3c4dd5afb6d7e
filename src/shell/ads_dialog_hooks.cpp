// The level's dialog buttons are wired with the other shared buttons; their
// dialogs (sound, home, walkthrough) are not part of the shell yet, so a tap
// on them opens nothing for now.
#include "shell/ads.h"

namespace vel {

void Ads::muteFun(Event&) {}

void Ads::nc_Fun(Event&) {}

void Ads::walk_fun(Event&) {}

}  // namespace vel
