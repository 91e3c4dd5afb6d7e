#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/event.h"
#include "props/spot_closeup.h"

namespace vel {

class BehaviourRegistry;

// Hub 1's bookshelf: nine books and three small objects lie loose and are
// dragged onto their shelves and the tray. Any arrangement that fills every
// place solves it; the arrangement is kept in the level's store and shown at
// every later visit. After that it goes on as a staged close-up: item 51
// used on the shelf, a tap on the drawer, the clue to take.
class BookshelfPuzzle : public SpotCloseup {
 public:
  static constexpr const char* kPuzzleLabel = "puzzle";
  static constexpr const char* kSolvedLabel = "solved";
  static constexpr double kEase = 0.1;  // of the distance to the pointer, per display frame

  // A drop zone and the places it fills, first free one first.
  struct Zone {
    std::string name;
    std::vector<std::string> places;
  };
  // Books or objects: each kind drags one piece at a time, with handlers of its own.
  struct PieceKind {
    std::vector<std::string> pieces;
    std::vector<int> pieceFrames;  // the frame each piece shows
    int emptyFrame;                // a place that holds nothing
    std::vector<Zone> zones;       // tested in order; the first one touched decides
    std::vector<double*> saved;    // the frame of each place at completion, in zone order
  };

  explicit BookshelfPuzzle(std::shared_ptr<const Timeline> timeline);

  static const std::vector<PieceKind>& kinds();
  static CloseupStages laterStages();

  // Books: press, release, every display frame; objects alike.
  void down_fun(Event& e) { press(kBooks, e); }
  void up_fun(Event&) { release(kBooks); }
  void enter_fun(Event&) { follow(kBooks); }
  void down_fun1(Event& e) { press(kObjects, e); }
  void up_fun1(Event&) { release(kObjects); }
  void enter_fun1(Event&) { follow(kObjects); }

 private:
  static constexpr int kBooks = 0;
  static constexpr int kObjects = 1;

  struct Home {
    double x = 0;
    double y = 0;
    int index = 0;
  };
  // What one kind holds while the close-up lives.
  struct Drag {
    std::weak_ptr<DisplayObject> clip;  // the piece dragged last
    bool dragged = false;               // a piece of this kind is held
    std::map<std::string, bool> filled;
    std::vector<bool> zoneDone;
  };

  void puzzleFrame();
  void showArrangement();
  void press(int kind, Event& e);
  void release(int kind);
  void follow(int kind);
  bool fill(int kind, DisplayObject& piece, std::size_t zone);
  bool complete() const;
  void finish();
  void wireStage(int kind, bool on);

  Drag drags_[2];
  std::map<std::string, Home> homes_;
};

void registerL1BookshelfPuzzle(BehaviourRegistry& registry);

}  // namespace vel
