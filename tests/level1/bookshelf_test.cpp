// Hub 1's bookshelf: the drag puzzle, its saved arrangement and the stages after it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hub1_driver.h"

namespace vel::test {
namespace {

using V = MyVar1;

constexpr int kShelf = 1;
constexpr int kHoldFrames = 40;  // the eased piece reaches the pointer well within this
// The frame of a place with nothing in it, one past the frames for the nine books and the three
// tray objects.
constexpr int kBookEmpty = 10, kTrayEmpty = 4;

// Gives the full path of a part inside the shelf's close-up, so at("d1") is the close-up's path
// followed by ".d1".
std::string at(const std::string& part) { return Hub1Driver::zoom(kShelf) + "." + part; }
std::string n(const char* stem, int k) { return stem + std::to_string(k); }

// Plays the shelf through pointer input. It isn't a gtest fixture itself, so a test can create a
// new game for each of its cases, and Bookshelf adds the fixture on top.
class BookshelfGame {
 public:
  void start() {
    game.play();
    // A failed ASSERT leaves just this function. Under SetUp gtest then skips the test body, but a
    // test that calls start itself carries on.
    ASSERT_TRUE(game.open(kShelf));
  }
  // Looked up on each call, so no pointer is kept while the close-up is closed and opened again.
  Clip* zoom() { return game.clip(Hub1Driver::zoom(kShelf)); }
  int frameOf(const std::string& part) { return game.clip(at(part))->currentFrame(); }
  // The middle of the bounding box, wherever the part's own origin lies: a box at x 100 with width
  // 40 gives 120.
  Point centreOf(const std::string& part) {
    Rect box = game.find(at(part))->getBounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  // Takes the piece up, holds the pointer at `to` while it eases there, lets go.
  void dragTo(const std::string& piece, Point to, bool letGo = true) {
    ASSERT_TRUE(game.press(at(piece))) << piece;
    game.moveTo(to);
    // The piece trails behind the pointer, so letting go without these frames would drop it short
    // of the target.
    game.advanceFrames(kHoldFrames);
    // With letGo false the pointer is still down on return, and the caller has to release it.
    if (letGo) game.releaseAt(to);
  }
  void dragOnto(const std::string& piece, const std::string& zone) { dragTo(piece, centreOf(zone)); }
  // Every book and object onto its zones, in the order given.
  void solve(const std::vector<int>& small, const std::vector<int>& longShelf, const std::vector<int>& tray) {
    // The order within a list matters, since a book takes the next free place of its zone: {3}
    // puts book 3 in b1, and {1, 2} puts book 1 in b3 and book 2 in b4.
    for (int b : small) dragOnto(n("d", b), "hit1");
    for (int b : longShelf) dragOnto(n("d", b), "hit2");
    for (int f : tray) dragOnto(n("f", f), "hit3");
  }
  Hub1Driver game;
};

class Bookshelf : public ::testing::Test, public BookshelfGame {
 protected:
  void SetUp() override { start(); }
};

// Any arrangement that fills every place solves it; the one made is saved and shown.
TEST(BookshelfArrangement, AnyFullArrangementSolvesItAndIsSaved) {
  using Drops = std::vector<std::pair<std::string, std::string>>;  // piece, zone, in order
  struct Case {
    const char* what;
    Drops drops;
    std::vector<int> books;   // frames of b1 .. b9 after
    std::vector<int> things;  // frames of t1 .. t3 after
  };
  // Places fill from the lowest number up: hit1 covers b1 and b2, hit2 covers b3 to b9. In the
  // second case book 7 is the first on hit2 and lands in b3, and book 9 the first on hit1, in b1.
  // On the tray, object k shows frame 4 - k, so dropping f3, f1, f2 gives 1, 3, 2.
  const Case cases[] = {
      {"in order",
       {{"d1", "hit1"}, {"d2", "hit1"}, {"d3", "hit2"}, {"d4", "hit2"}, {"d5", "hit2"}, {"d6", "hit2"},
        {"d7", "hit2"}, {"d8", "hit2"}, {"d9", "hit2"}, {"f1", "hit3"}, {"f2", "hit3"}, {"f3", "hit3"}},
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {3, 2, 1}},
      {"long shelf first, backwards, the tray between",
       {{"d7", "hit2"}, {"d6", "hit2"}, {"f3", "hit3"}, {"d5", "hit2"}, {"d4", "hit2"}, {"d3", "hit2"},
        {"d2", "hit2"}, {"d1", "hit2"}, {"f1", "hit3"}, {"d9", "hit1"}, {"f2", "hit3"}, {"d8", "hit1"}},
       {9, 8, 7, 6, 5, 4, 3, 2, 1},
       {1, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case; the check before its first drop also needs start to have cleared
    // the bookdone that the previous case set.
    BookshelfGame shelf;
    shelf.start();
    for (const auto& [piece, zone] : c.drops) {
      EXPECT_FALSE(V::bookdone) << "not before the last piece";
      shelf.dragOnto(piece, zone);
    }
    ASSERT_TRUE(V::bookdone);
    EXPECT_EQ(shelf.zoom()->currentFrame(), 2);
    const double* saved[] = {&V::frm1, &V::frm2, &V::frm3, &V::frm4, &V::frm5, &V::frm6, &V::frm7, &V::frm8, &V::frm9};
    const double* things[] = {&V::grm1, &V::grm2, &V::grm3};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(*saved[k - 1], c.books[k - 1]) << "frm" << k;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(*things[k - 1], c.things[k - 1]) << "grm" << k;
    // The first pass sees the shelf as the last drop left it. It ends by closing and reopening, so
    // the second pass sees what was rebuilt from the saved values.
    for (int visit = 1; visit <= 2; ++visit) {
      SCOPED_TRACE(visit == 1 ? "as solved" : "at the next visit");
      EXPECT_EQ(shelf.zoom()->currentFrame(), 2);
      for (int k = 1; k <= 9; ++k) EXPECT_EQ(shelf.frameOf(n("b", k)), c.books[k - 1]) << "b" << k;
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(shelf.frameOf(n("t", k)), c.things[k - 1]) << "t" << k;
      ASSERT_TRUE(shelf.game.closeZoom());
      ASSERT_TRUE(shelf.game.open(kShelf));
    }
  }
}

TEST_F(Bookshelf, APieceLandsWhileStillHeldAndTheLastPlaceFinishesIt) {
  // Fills 11 of the 12 places: nine books and two of the three tray objects.
  solve({1, 2}, {3, 4, 5, 6, 7, 8, 9}, {1, 2});
  EXPECT_FALSE(V::bookdone);
  EXPECT_EQ(zoom()->currentFrame(), 1);
  dragTo("f3", centreOf("hit3"), /*letGo=*/false);
  EXPECT_TRUE(V::bookdone) << "landed before the release";
  EXPECT_EQ(zoom()->currentFrame(), 2);
  // The piece has already landed and the close-up has moved on, so this late release must not
  // change the frame again.
  game.releaseAt(centreOf("hit3"));
  EXPECT_EQ(zoom()->currentFrame(), 2);
}

// Where a book held over a zone lands: the small shelf while it has room, even
// when the book touches the long one too, and nowhere once the small one is full.
TEST_F(Bookshelf, TheSmallShelfWinsWhileItHasRoom) {
  // Midway across the gap between the shelves: if hit1 ended at x 200 and hit2 began at 220, this
  // would be x 210. It is measured in the close-up's coordinates because a book's x and y are set
  // to it.
  const Point both = [&] {  // in the close-up, between the shelves
    DisplayObject* small = game.find(at("hit1"));
    DisplayObject* longer = game.find(at("hit2"));
    Rect a = small->getBounds(zoom());
    return Point{(a.right() + longer->getBounds(zoom()).x) / 2, a.y + a.height / 2};
  }();
  // Close to the left edge of the small shelf, on the side away from the long one.
  const Point smallOnly = [&] {
    Rect a = game.find(at("hit1"))->getBounds(zoom());
    return Point{a.x + 24, a.y + a.height / 2};
  }();
  struct Step {
    const char* what;
    std::string book;
    Point over;
    std::string filled;  // the place it fills; empty: it goes home
  };
  // The steps share one shelf and depend on their order: the first two fill b1 and b2, the small
  // shelf's two places, so the last two find it full.
  const Step steps[] = {
      {"touching both shelves", "d5", both, "b1"},
      {"touching both shelves again", "d6", both, "b2"},
      {"both shelves, the small one full", "d7", both, ""},
      {"the full small shelf alone", "d8", smallOnly, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    DisplayObject* book = game.find(at(s.book));
    const Point home{book->x, book->y};
    ASSERT_TRUE(game.press(at(s.book)));
    book->x = s.over.x;  // held right there, the pointer on it
    book->y = s.over.y;
    // The book's position is local to the close-up while the pointer works in global coordinates,
    // hence the conversion. With both on the same spot, easing has no distance left to carry the
    // book over another zone.
    game.moveTo(zoom()->localToGlobal(s.over));
    game.advanceFrames(2);
    if (!s.filled.empty()) {
      ASSERT_FALSE(book->visible);
      EXPECT_EQ(frameOf(s.filled), game.clip(at(s.book))->currentFrame());
    }
    // Needed after a landing too, so that the pointer is up again before the next press.
    game.releaseAt(zoom()->localToGlobal(s.over));
    if (s.filled.empty()) {
      EXPECT_TRUE(book->visible);
      EXPECT_EQ(book->x, home.x);
      EXPECT_EQ(book->y, home.y);
    }
  }
  // b3 is the first place the long shelf would fill, so its empty frame shows that book 7 wasn't
  // passed on there.
  EXPECT_EQ(frameOf("b3"), kBookEmpty) << "the long shelf took none";
}

TEST_F(Bookshelf, PiecesLetGoAwayFromTheirZonesGoHome) {
  struct Case {
    const char* what;
    std::string piece;
    std::string zone;  // where it is dropped
  };
  const Case cases[] = {
      {"a book on the floor", "d1", ""},
      {"an object on a shelf", "f1", "hit2"},
      {"a book on the tray", "d2", "hit3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DisplayObject* piece = game.find(at(c.piece));
    const Point home{piece->x, piece->y};
    // Going home includes the stacking order: a piece left at another depth could cover its
    // neighbours or be covered by them.
    const int depth = zoom()->getChildIndex(piece);
    dragTo(c.piece, c.zone.empty() ? Point{600, 300} : centreOf(c.zone));
    EXPECT_TRUE(piece->visible);
    EXPECT_EQ(piece->x, home.x);
    EXPECT_EQ(piece->y, home.y);
    EXPECT_EQ(zoom()->getChildIndex(piece), depth);
    // If the piece still followed the pointer after the release, these frames would pull it away
    // from home.
    game.advanceFrames(5);
    EXPECT_EQ(piece->x, home.x) << "it stays home";
  }
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(frameOf(n("b", k)), kBookEmpty);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(frameOf(n("t", k)), kTrayEmpty);
}

TEST_F(Bookshelf, AHalfFilledShelfIsNotKeptAcrossVisits) {
  // Leaves book 3 in b1, books 1 and 2 in b3 and b4, and one object on the tray, so each zone has
  // something to lose.
  solve({3}, {1, 2}, {2});
  ASSERT_EQ(frameOf("b1"), 3);
  ASSERT_TRUE(game.closeZoom());
  ASSERT_TRUE(game.open(kShelf));
  EXPECT_EQ(zoom()->currentFrame(), 1);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(frameOf(n("b", k)), kBookEmpty);
    EXPECT_TRUE(game.reachable(at(n("d", k)))) << "book " << k << " lies loose again";
  }
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(frameOf(n("t", k)), kTrayEmpty);
  // Landing in b1 rather than b2 shows that the zone's filling starts over along with the
  // pictures.
  dragOnto("d3", "hit1");
  EXPECT_EQ(frameOf("b1"), 3) << "the first place of the zone is free again";
}

// After the puzzle: item 51 on the shelf, the drawer, the clue.
TEST_F(Bookshelf, TheScrubberThenTheDrawerGiveTheClue) {
  // The flag is set while the close-up is open, so it is closed and opened again to come up on the
  // solved stage.
  V::bookdone = true;
  ASSERT_TRUE(game.closeZoom());
  // Given in this order, the list reads 8, 51, as the newest item goes first.
  game.give(51);
  game.give(8);
  ASSERT_TRUE(game.open(kShelf));
  ASSERT_EQ(zoom()->currentFrame(), 2);
  struct Wrong {
    const char* what;
    int selected;  // 0: none
  };
  // The row with nothing selected has to come first, because the other one leaves item 8 selected.
  for (const Wrong& w : {Wrong{"nothing selected", 0}, Wrong{"another item", 8}}) {
    SCOPED_TRACE(w.what);
    if (w.selected) {
      ASSERT_TRUE(game.select(w.selected));
    }
    ASSERT_TRUE(game.click(at("ii")));
    EXPECT_FALSE(V::scr_hit);
    EXPECT_EQ(zoom()->currentFrame(), 2);
    EXPECT_EQ(game.level()->array, (std::vector<int>{8, 51}));
  }
  ASSERT_TRUE(game.select(51));
  ASSERT_TRUE(game.click(at("ii")));
  EXPECT_TRUE(V::scr_hit);
  EXPECT_EQ(game.level()->array, std::vector<int>{8});
  EXPECT_FALSE(game.level()->mouseEnabled) << "input off while it plays";
  // Waits for the animation to finish; input comes back with the stage that holds the drawer.
  game.settle();
  EXPECT_EQ(zoom()->currentFrame(), 13);
  EXPECT_TRUE(game.level()->mouseEnabled);
  ASSERT_TRUE(game.click(at("mm")));
  EXPECT_TRUE(V::door1);
  EXPECT_FALSE(game.level()->mouseEnabled);
  game.settle();
  EXPECT_EQ(zoom()->currentFrame(), 24);
  EXPECT_TRUE(game.level()->mouseEnabled);
  // The clue goes through a normal take, so time has to pass before the flag and the list are
  // checked. It joins as item 52, ahead of item 8.
  ASSERT_TRUE(game.press(at("clue1")));
  game.advanceMs(Hub1Driver::kTakeMs);
  EXPECT_TRUE(V::clue1_taken);
  EXPECT_EQ(game.level()->array, (std::vector<int>{52, 8}));
  ASSERT_TRUE(game.closeZoom());
  EXPECT_FALSE(game.clip(Hub1Driver::spot(kShelf))->buttonMode) << "inert once the clue is taken";
}

TEST_F(Bookshelf, AVisitOpensOnTheFirstStageNotDone) {
  struct Case {
    const char* what;
    // Pointers, so that the flags are set when a case runs and not when the table is built.
    std::vector<bool*> flags;
    int frame;
    std::string part;  // what waits there
  };
  const Case cases[] = {
      {"solved", {&V::bookdone}, 2, "ii"},
      {"scrubbed", {&V::bookdone, &V::scr_hit}, 13, "mm"},
      {"drawer open", {&V::bookdone, &V::scr_hit, &V::door1}, 24, "clue1"},
  };
  // Sample values for one book place and one tray place; each visit has to show them without a
  // puzzle having been played.
  V::frm1 = 4;
  V::grm3 = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Closed before the flags change, since the stage is chosen when the close-up opens. The flags
    // also pile up over the cases, as each row repeats those of the row before.
    ASSERT_TRUE(game.closeZoom());
    for (bool* flag : c.flags) *flag = true;
    ASSERT_TRUE(game.open(kShelf));
    EXPECT_EQ(zoom()->currentFrame(), c.frame);
    EXPECT_TRUE(game.level()->mouseEnabled) << "no animation";
    EXPECT_TRUE(game.reachable(at(c.part)));
    EXPECT_EQ(frameOf("b1"), 4) << "the saved arrangement";
    EXPECT_EQ(frameOf("t3"), 2);
  }
}

}  // namespace
}  // namespace vel::test
