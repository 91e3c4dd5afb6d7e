/*
 * Gives the child name by which LevelDocument::arrow looks up an arrow's display object.
 */
#include "engine/scene_scripts.h"

namespace vel {

const char* arrowName(Arrow arrow) {
  switch (arrow) {
    case Arrow::Left: return "Left_btn";
    case Arrow::Right: return "Right_btn";
    case Arrow::Up: return "Up_btn";
    case Arrow::Down: return "Down_btn";
  }
  return "";
}

}  // namespace vel
