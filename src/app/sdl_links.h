#pragma once

#include "runtime/links.h"

namespace vel {

// Hands the url to the desktop's browser through SDL_OpenURL, never a shell.
// A link that cannot be handed on is reported on stderr with the reason.
class SdlLinks : public Links {
 public:
  bool open(const std::string& url) override;
};

}  // namespace vel
