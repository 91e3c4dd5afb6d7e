#pragma once

#include <memory>
#include <vector>

#include "content/frame_ref.h"
#include "display/clip.h"

namespace vel {

class SceneHub;

struct DoorTable {
  bool* keyUsed = nullptr;      // the level's last flag: the final key was used
  FrameRef openingFrame = 3;    // the opening plays from here
  FrameRef openFrame = "a3";    // the open door; the level end starts here
  // The frame whose script turns input off and tears the run down; 0 for a
  // door that leaves the teardown to the end page.
  FrameRef teardownFrame = 3;
  std::vector<FrameRef> rightArrowFrames{3, 6};  // frames that show the level's right arrow
  // The frame that stops for the keyhole close-up; 0 for a door whose keyhole
  // lies on its closed frame and whose opening plays on from frame 2.
  FrameRef keyholeFrame = 2;
  bool closesZoom = true;       // the opening first closes the hub's zoom
  FrameRef inputOnFrame = 0;    // a frame whose script turns the level's input on
  FrameRef endPageFrame = 0;    // a frame that stops and sends the level to its end page
};

// The exit door as a spot of its hub: frame 1 the closed door, 2 the keyhole
// close-up, then the opening, played, to the open frame, where the shell's
// level-end overlay takes over. However the open frame is reached (the
// opening played, a closed zoom or a resumed game finding the key used), the
// run is torn down once and the overlay started once.
class ExitDoor : public Clip {
 public:
  ExitDoor(std::shared_ptr<const Timeline> timeline, DoorTable table);
  const DoorTable& table() const { return table_; }
  SceneHub* hub() const;
  // The keyhole's turn has ended: the zoom closes and the door opens.
  void openDoor();

 private:
  void tearDown();
  void endLevel();

  DoorTable table_;
  int openingFrame_ = 0;
  int teardownFrame_ = 0;
  bool tornDown_ = false;
  bool overlayStarted_ = false;
};

struct KeyholeTable {
  int key = 6;               // the final key's item number
  bool* keyUsed = nullptr;   // set by the key's use
  FrameRef turnFrom = 2;
  FrameRef turnedFrame = "a3";  // 0: a keyhole with no turn of its own
  // A keyhole behind a cover: frame 1 shows the cover `cc`, whose click opens
  // frame 2, where `w1` waits for the key.
  bool covered = false;
  // The key's use turns input off and plays the door at once, with no turn
  // of the keyhole's own.
  bool opensDoorAtOnce = false;
};

// The keyhole close-up on the door's frame 2: the key selected and tapped on
// `w1` turns (played, input on), and the turned frame hands over to the door.
// A covered keyhole on the door's closed frame opens its cover first, and its
// key use can start the door itself.
class ExitKeyhole : public Clip {
 public:
  ExitKeyhole(std::shared_ptr<const Timeline> timeline, KeyholeTable table);
  const KeyholeTable& table() const { return table_; }
  void clickfun1();
  void clickfun99() { clickfun1(); }
  void mcopen(Event& e);
  void w1_fun11(Event& e);

 private:
  KeyholeTable table_;
  int turnFrom_ = 0;
  int turnedFrame_ = 0;
};

}  // namespace vel
