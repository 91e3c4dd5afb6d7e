#pragma once

#include "runtime/links.h"

namespace vel {

// Hands the url to the desktop's browser through SDL_OpenURL, never a shell.
class SdlLinks : public Links {
 public:
  void open(const std::string& url) override;
};

}  // namespace vel
