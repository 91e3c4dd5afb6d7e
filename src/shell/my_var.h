#pragma once

namespace vel {

// The shell's static flags. They live as long as the app and are kept in no
// store: a new app start begins with all of them clear.
struct MyVar {
  static inline bool onLoaderStart = false;  // the title page has been shown
  static inline int ntmc = 0;                // number (from 1) of the level being played
  static inline bool monopen = false;        // a run was started on the held level
  static inline bool monVal = false;         // the network was lost on page 4 and is awaited
  static inline bool Hint_clicked = false;   // the walkthrough dialog is open
  static inline bool yes_Clicked = false;    // its answers
  static inline bool no_Clicked = false;

  // Back to the values of a fresh app start.
  static void reset();
};

}  // namespace vel
