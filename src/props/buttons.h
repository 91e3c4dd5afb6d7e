#pragma once

// Props wire their controls as the rest of the game does: wireButton and unwireButton.
#include "display/buttons.h"
