#pragma once

namespace vel {

// The shell's flags as they stand, read from its parts; all clear at start.
struct ShellState {
  bool gametimeStart = false;   // a game has been started since launch
  bool timedeactive = false;    // in the background while on page 4
  bool gameInterPause = false;  // the network was lost on page 4 and has not come back
  bool hasWifi = false;         // online at the last network check
  bool isBackground = false;    // the exit dialog is open
  bool adStatus = false;        // an interstitial was shown and not yet closed or disposed
  bool addisposed = false;      // the interstitial was disposed since the last level was chosen
  bool LoaderAdShow = false;    // follow-ups pending after a shown interstitial
  bool FinalAdShow = false;
  bool ExitAdShow = false;
  bool LevelCompletbg = false;  // a level reached its end page and no new game started since
};

}  // namespace vel
