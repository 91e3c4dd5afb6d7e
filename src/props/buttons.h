#pragma once

// Props wire their controls as the shell does: wireButton and unwireButton.
#include "shell/button_look.h"
