/*
 * Puts the shell's shared static flags back to their starting values.
 */
#include "shell/my_var.h"

namespace vel {

void MyVar::reset() {
  onLoaderStart = false;
  ntmc = 0;
  monopen = false;
  monVal = false;
  Hint_clicked = false;
  yes_Clicked = false;
  no_Clicked = false;
}

}  // namespace vel
