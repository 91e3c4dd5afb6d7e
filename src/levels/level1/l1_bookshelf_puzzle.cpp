/*
 * Lets the player drag pieces onto drop zones, records which piece frame ended up in which place,
 * and hands over to the staged close-up of the base class. One table, kinds(), drives the setup,
 * the dragging, the saving and the registered child names. A press wires the stage handlers, each
 * display frame then moves the piece and tests the zones, and a landing may complete the puzzle.
 * Drag state lives in the object and is reset on entering the puzzle frame, while the finished
 * arrangement goes to MyVar1 and is replayed from there.
 */
#include "levels/level1/l1_bookshelf_puzzle.h"

#include "content/behaviour_registry.h"
#include "display/buttons.h"
#include "display/stage.h"
#include "levels/level1/my_var1.h"
#include "levels/level1/level1_behaviours.h"

namespace vel {
namespace {

using V = MyVar1;

// Both ends are included: stem "b" from 3 to 9 gives b3 to b9, seven names.
std::vector<std::string> numbered(const std::string& stem, int from, int to) {
  std::vector<std::string> names;
  for (int k = from; k <= to; ++k) names.push_back(stem + std::to_string(k));
  return names;
}

Clip* clipOf(DisplayObject* object) { return object ? object->asClip() : nullptr; }

}  // namespace

const std::vector<BookshelfPuzzle::PieceKind>& BookshelfPuzzle::kinds() {
  // The order of `saved` must match the places read zone by zone: b1 and b2 of hit1 take frm1 and
  // frm2, so b3, the first place of hit2, takes frm3. Each emptyFrame lies outside its kind's
  // pieceFrames, which lets fill() tell a free place from a taken one.
  static const std::vector<PieceKind> table = {
      {.pieces = numbered("d", 1, 9),
       .pieceFrames = {1, 2, 3, 4, 5, 6, 7, 8, 9},
       .emptyFrame = 10,
       .zones = {{"hit1", numbered("b", 1, 2)}, {"hit2", numbered("b", 3, 9)}},
       .saved = {&V::frm1, &V::frm2, &V::frm3, &V::frm4, &V::frm5, &V::frm6, &V::frm7, &V::frm8, &V::frm9}},
      {.pieces = numbered("f", 1, 3),
       .pieceFrames = {3, 2, 1},
       .emptyFrame = 4,
       .zones = {{"hit3", numbered("t", 1, 3)}},
       .saved = {&V::grm1, &V::grm2, &V::grm3}},
  };
  return table;
}

// Static, because the constructor passes the result to SpotCloseup before this object's own
// members exist.
CloseupStages BookshelfPuzzle::laterStages() {
  return {
      {.frame = kSolvedLabel,
       .flag = &V::scr_hit,
       .need = ItemUse{.control = "ii", .item = 51},
       .move = Stretch{.from = "scrub", .next = "a3"}},
      {.frame = "a3", .flag = &V::door1, .need = Tap{.control = "mm"}, .move = Stretch{.from = "a4", .next = "a5"}},
      {.frame = "a5", .pickups = {{.name = "clue1", .item = 52, .taken = &V::clue1_taken}}},
  };
}

BookshelfPuzzle::BookshelfPuzzle(std::shared_ptr<const Timeline> timeline)
    : SpotCloseup(std::move(timeline), laterStages()) {
  addFrameScript(kPuzzleLabel, [this] { puzzleFrame(); });
}

void BookshelfPuzzle::puzzleFrame() {
  stop();
  for (std::size_t k = 0; k < kinds().size(); ++k) {
    drags_[k] = Drag{};
    // One false per zone, so two for the books and one for the objects. complete() would count an
    // empty list as done.
    drags_[k].zoneDone.assign(kinds()[k].zones.size(), false);
  }
  const PieceKind& books = kinds()[kBooks];
  for (std::size_t i = 0; i < books.pieces.size(); ++i) {
    if (Clip* book = child<Clip>(books.pieces[i])) book->gotoAndStop(books.pieceFrames[i]);
  }
  for (const Zone& zone : books.zones) {
    for (const std::string& place : zone.places) {
      if (Clip* slot = child<Clip>(place)) slot->gotoAndStop(books.emptyFrame);
    }
  }
  // Must come after the book places are reset, or the reset would wipe the arrangement just shown.
  if (V::bookdone) {
    showArrangement();
    gotoAndStop(kSolvedLabel);
    return;
  }
  for (std::size_t k = 0; k < kinds().size(); ++k) {
    const PieceKind& kind = kinds()[k];
    for (std::size_t i = 0; i < kind.pieces.size(); ++i) {
      Clip* piece = child<Clip>(kind.pieces[i]);
      if (!piece) continue;
      piece->gotoAndStop(kind.pieceFrames[i]);
      // The position and depth are noted before a press can raise or move the piece; release()
      // looks them up by name.
      homes_[piece->name] = {piece->x, piece->y, getChildIndex(piece)};
      wireButton(piece, this, k == kBooks ? &BookshelfPuzzle::down_fun : &BookshelfPuzzle::down_fun1,
                 EventType::Press);
    }
    for (const Zone& zone : kind.zones) {
      for (const std::string& place : zone.places) {
        if (Clip* slot = child<Clip>(place)) slot->gotoAndStop(kind.emptyFrame);
      }
    }
  }
}

// The places keep their instances on every frame, so the arrangement shown
// here stays through the later stages and their stretches.
void BookshelfPuzzle::showArrangement() {
  for (const PieceKind& kind : kinds()) {
    std::size_t n = 0;
    for (const Zone& zone : kind.zones) {
      for (const std::string& place : zone.places) {
        const int frame = static_cast<int>(*kind.saved[n++]);
        Clip* slot = child<Clip>(place);
        // A stored value outside the clip's frames, such as 0, leaves the place as it is.
        if (slot && frame >= 1 && frame <= slot->totalFrames()) slot->gotoAndStop(frame);
      }
    }
  }
}

void BookshelfPuzzle::wireStage(int kind, bool on) {
  Stage* s = stage();
  if (!s) return;
  if (kind == kBooks) {
    if (on) {
      s->addEventListener(EventType::Release, this, &BookshelfPuzzle::up_fun);
      s->addEventListener(EventType::EnterFrame, this, &BookshelfPuzzle::enter_fun);
    } else {
      // Only the frame handler goes. The pointer is usually still down when a piece lands, and the
      // release that follows has to clear `dragged`.
      s->removeEventListener(EventType::EnterFrame, this, &BookshelfPuzzle::enter_fun);
    }
  } else {
    if (on) {
      s->addEventListener(EventType::Release, this, &BookshelfPuzzle::up_fun1);
      s->addEventListener(EventType::EnterFrame, this, &BookshelfPuzzle::enter_fun1);
    } else {
      s->removeEventListener(EventType::EnterFrame, this, &BookshelfPuzzle::enter_fun1);
    }
  }
}

void BookshelfPuzzle::press(int kind, Event& e) {
  DisplayObject* piece = e.currentTarget;
  if (!piece || piece->parent() != this) return;
  Drag& drag = drags_[kind];
  drag.clip = piece->weak_from_this();
  drag.dragged = true;
  // Raised to the top so that it is drawn over the other pieces while it moves; release() restores
  // the old depth.
  setChildIndex(piece, numChildren() - 1);
  wireStage(kind, true);
}

void BookshelfPuzzle::release(int kind) {
  Drag& drag = drags_[kind];
  if (!drag.dragged) return;
  // Cleared before the piece is looked up, so the hold ends even if the piece has since gone.
  drag.dragged = false;
  std::shared_ptr<DisplayObject> piece = drag.clip.lock();
  if (!piece || piece->parent() != this) return;
  const Home& home = homes_[piece->name];
  setChildIndex(piece.get(), home.index);
  piece->x = home.x;
  piece->y = home.y;
}

// The piece eases after the pointer and lands as soon as it touches a zone;
// a piece sent home is still tested until the next one is taken up.
void BookshelfPuzzle::follow(int kind) {
  Drag& drag = drags_[kind];
  std::shared_ptr<DisplayObject> piece = drag.clip.lock();
  if (!piece || piece->parent() != this) return;
  if (drag.dragged) {
    // Each frame covers a tenth of the remaining distance: from x 100 with the pointer at 200, the
    // piece goes to 110, then 119.
    piece->x += (mouseX() - piece->x) * kEase;
    piece->y += (mouseY() - piece->y) * kEase;
  }
  const std::vector<Zone>& zones = kinds()[kind].zones;
  for (std::size_t z = 0; z < zones.size(); ++z) {
    DisplayObject* zone = child(zones[z].name);
    if (zone && piece->hitTestObject(*zone)) {
      fill(kind, *piece, z);
      // The search ends at the first zone touched even if fill() found no free place there; the
      // piece then stays held and is tested again next frame.
      return;
    }
  }
}

bool BookshelfPuzzle::fill(int kind, DisplayObject& piece, std::size_t zone) {
  const PieceKind& table = kinds()[kind];
  Drag& drag = drags_[kind];
  const std::vector<std::string>& places = table.zones[zone].places;
  for (const std::string& place : places) {
    Clip* slot = child<Clip>(place);
    // Places are tried in table order, so the first book dropped on hit1 takes b1 and the second
    // takes b2.
    if (!slot || drag.filled[place] || slot->currentFrame() != table.emptyFrame) continue;
    drag.filled[place] = true;
    wireStage(kind, false);
    piece.visible = false;
    // The place copies the piece's frame before the completion check, because finish() reads the
    // frames back from the places.
    if (Clip* shown = clipOf(&piece)) slot->gotoAndStop(shown->currentFrame());
    // Places fill in order, so taking the last one means that the zone has no free place left.
    if (place == places.back()) {
      drag.zoneDone[zone] = true;
      if (complete()) finish();
    }
    return true;
  }
  return false;
}

bool BookshelfPuzzle::complete() const {
  for (const Drag& drag : drags_) {
    for (bool done : drag.zoneDone) {
      if (!done) return false;
    }
  }
  return true;
}

void BookshelfPuzzle::finish() {
  V::bookdone = true;
  for (const PieceKind& kind : kinds()) {
    std::size_t n = 0;
    for (const Zone& zone : kind.zones) {
      for (const std::string& place : zone.places) {
        // A place without a clip is stored as the empty frame, which keeps `n` in step with the
        // places that follow.
        const Clip* slot = child<Clip>(place);
        *kind.saved[n++] = slot ? slot->currentFrame() : kind.emptyFrame;
      }
    }
  }
  gotoAndStop(kSolvedLabel);
}

void registerL1BookshelfPuzzle(BehaviourRegistry& registry) {
  // Built from the same table the puzzle runs on, so a piece, zone or place added there is
  // declared here too. It now yields 27 names: 20 for the books and 7 for the objects.
  std::vector<std::string> onPuzzle;
  for (const BookshelfPuzzle::PieceKind& kind : BookshelfPuzzle::kinds()) {
    onPuzzle.insert(onPuzzle.end(), kind.pieces.begin(), kind.pieces.end());
    for (const BookshelfPuzzle::Zone& zone : kind.zones) {
      onPuzzle.push_back(zone.name);
      onPuzzle.insert(onPuzzle.end(), zone.places.begin(), zone.places.end());
    }
  }
  registry.bind<BookshelfPuzzle>("L1BookshelfPuzzleCloseup")
      .childrenOn(std::string(BookshelfPuzzle::kPuzzleLabel), onPuzzle)
      .childrenOn(std::string(BookshelfPuzzle::kSolvedLabel), {"ii"})
      .childrenOn("a3", {"mm"})
      .childrenOn("a5", {"clue1"})
      .labels({"a3", "a4", "a5"});
}

}  // namespace vel
