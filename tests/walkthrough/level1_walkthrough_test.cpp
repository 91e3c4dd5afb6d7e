// Level 1 played from the level select to its end page by a player's taps,
// presses, drags and waiting alone: every item taken, every lock and puzzle
// solved by its answer, the scenes walked with the arrows, the key turned.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "display/text_field.h"
#include "level1/tile_solver.h"
#include "level1/wheel_hand.h"
#include "levels/level1/l1_sliding_tile_puzzle.h"
#include "levels/level1/level1_clues.h"
#include "support/clue_reader.h"
#include "support/level_driver.h"
#include "support/walkthrough.h"

namespace vel::test {
namespace {

// The wait after each tapped tile in hub3Tiles. The moves are worked out in advance as one ordered
// list, so a tap that came before the last slide had ended would meet a board the list did not
// count on.
constexpr Clock::Ms kSlideMs = 450;
constexpr int kHoldFrames = 40;  // a dragged piece eases onto the pointer within this

using V = MyVar1;
using Walk = Walkthrough<LevelDriver<1>>;
constexpr Clock::Ms kStepMs = Walk::kStepMs;

// What the player has read off the clues so far, by the prop the answer opens:
// read where the clue shows, used where its lock is.
std::map<std::string, std::string>& notebook() {
  // The static lasts for the whole process, and readClue overwrites an entry when its clue is read
  // again. Looking up a prop that was not read creates an empty entry instead of failing here. The
  // user then gets no words, and the check on its lock's flag or on the number of words is what
  // fails.
  static std::map<std::string, std::string> read;
  return read;
}

// Finds the clue's row by the prop it opens, takes the text showing at this moment and files it
// under that prop. The clue has to be on screen when this is called, so callers first open the
// spot or panel and do whatever uncovers it.
void readClue(Walk& w, const std::string& prop) {
  notebook()[prop] = shownClue(w, clueFor(level1Clues(), prop));
  // An ASSERT returns from this function alone, which is why callers wrap readClue in
  // ASSERT_NO_FATAL_FAILURE: without that they would play on with an empty answer.
  ASSERT_FALSE(notebook()[prop].empty()) << "the clue for " << prop;
}

// Splits on runs of white space, so double or trailing blanks make no empty words, and an empty
// text gives an empty list. The order of the words is kept, since callers match word k to knob,
// drum or row k.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// The frame on which the clip at `path` shows `face` (a knob's colour, a
// tile's numeral), as its drawn face says; 0 when none does.
int frameShowing(Walk& w, const std::string& path, const std::string& face) {
  // The cast gives null both when nothing is found at the path and when what is found is not a
  // Clip. Either case ends as 0, which callers assert against.
  const auto* clip = dynamic_cast<const Clip*>(w.find(path));
  if (!clip) return 0;
  // Frames count from 1, which leaves 0 free to mean that no frame matches. The clip is not moved:
  // its timeline is looked up frame by frame, and the first frame with the wanted face wins.
  for (int f = 1; f <= clip->totalFrames(); ++f) {
    if (declaredArtAnswer(clip->timeline().lookAt(f).art) == face) return f;
  }
  return 0;
}

// A digit lock's answer frames as read: each drum shows its frame's number.
std::vector<int> digitsRead(const std::string& prop) {
  // Turns a note such as "3 1 4 2" into the frames {3, 1, 4, 2}, one for each drum from the first
  // on. std::stoi throws on a word that does not start with a number, so a note of colours or
  // numerals cannot be dialled by mistake.
  std::vector<int> frames;
  for (const std::string& digit : words(notebook()[prop])) frames.push_back(std::stoi(digit));
  return frames;
}

// ---- Hub 1 ("main")

void hub1First(Walk& w) {
  // The pattern of the item rounds: take what lies in the open, then open a spot, tap what covers
  // its item, take the item and close the spot again. The flag passed with a take or use is the
  // level's own record of that step.
  w.take(Walk::lying(1, "spoon"), V::spoon_taken);
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 2));  // the pot
  w.tap(Walk::in(1, 2, "cc"));
  w.tap(Walk::in(1, 2, "cc1"));
  w.take(Walk::in(1, 2, "lighter"), V::lighter_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 3));  // the mat
  w.tap(Walk::in(1, 3, "cc"));
  w.take(Walk::in(1, 3, "obj1"), V::obj1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
}

void lighterPanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(1, 9));
  w.tap(Walk::inPanel("ii"));
  w.take(Walk::inPanel("lighters"), V::lighters_taken);
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

// Needs nothing from the inventory. The clue is read while the spot is open and before any piece
// moves, and bookdone is checked only after all twelve drags.
void bookshelfPuzzle(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 1));
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L1BookshelfPuzzleCloseup"));  // every book on a shelf, every object on the tray
  const std::string shelf = Walk::spot(1, 1) + ".zoom.";
  // Books d1 and d2 belong on hit1 and d3 to d9 on hit2; the three objects f1 to f3 go to hit3 in
  // the next loop. Each drag is held for kHoldFrames because the piece trails the pointer, and a
  // release too early would leave it short of its place.
  for (int b = 1; b <= 9; ++b) {
    ASSERT_NO_FATAL_FAILURE(w.dragOnto(shelf + "d" + std::to_string(b), shelf + (b <= 2 ? "hit1" : "hit2"), kHoldFrames));
  }
  for (int f = 1; f <= 3; ++f) ASSERT_NO_FATAL_FAILURE(w.dragOnto(shelf + "f" + std::to_string(f), shelf + "hit3", kHoldFrames));
  ASSERT_TRUE(V::bookdone) << "every place filled";
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
}

// ---- Hub 2 ("f1")

void hub2First(Walk& w) {
  w.take(Walk::lying(2, "broom"), V::broom_taken);
  w.take(Walk::lying(2, "buget"), V::buget_taken);
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 3));  // the cupboard
  w.take(Walk::in(2, 3, "obj3"), V::obj3_taken);
  w.tap(Walk::in(2, 3, "cc"));
  w.take(Walk::in(2, 3, "tap"), V::tap_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 2));  // the chair
  w.tap(Walk::in(2, 2, "cc"));
  w.take(Walk::in(2, 2, "obj2"), V::obj2_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
}

// Both batteries have to come out before the panel is closed: item 17 is expected to be gone after
// the second one. They are what torchPanel later puts into the light.
void remotePanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(17, 4));
  w.tap(Walk::inPanel("w1"));
  w.take(Walk::inPanel("battery1"), V::battery1_taken);
  w.take(Walk::inPanel("battery2"), V::battery2_taken);
  ASSERT_FALSE(w.holds(17)) << "the remote leaves once both batteries are out";
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

// ---- Hub 3 ("f2")

void hub3First(Walk& w) {
  // Items taken here feed later visits: the shovel-like item 23 digs twice in hub 5, and the
  // trunk's handle is wanted by charmPanel. The broom used in the cupboard comes from hub2First,
  // so hub 2 has to be played before this.
  w.take(Walk::lying(3, "bowl"), V::bowl_taken);
  w.take(Walk::lying(3, "shavel"), V::shavel_taken);
  w.take(Walk::lying(3, "founal"), V::founal_taken);
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 2));  // the broom cupboard
  w.use(27, Walk::in(3, 2, "w1"), V::broom_hit);
  w.take(Walk::in(3, 2, "blade"), V::blade_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 5));  // the trunk
  w.tap(Walk::in(3, 5, "cc"));
  w.take(Walk::in(3, 5, "handle"), V::handle_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 5));
  w.take(Walk::in(3, 5, "opener"), V::opener_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
  // The table is worked in three visits. This one sets open1 and founal_hit,
  // hub3TableUpToTheCandles goes on from there, and hub3PowderAndTable ends it once the candles
  // are held.
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 4));  // the bowl and candle table, as far as it goes now
  w.tap(Walk::in(3, 4, "stage.cc"));
  ASSERT_TRUE(V::open1);
  w.use(21, Walk::in(3, 4, "stage.w2"), V::founal_hit);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
}

void charmPanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(2, 12));
  w.use(24, Walk::inPanel("w1"), V::handle_hit);
  w.take(Walk::inPanel("knifes"), V::knifes1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

// ---- Hub 4 ("f3")

void hub4First(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 3));  // the cutter box
  w.tap(Walk::in(4, 3, "cc"));
  w.take(Walk::in(4, 3, "cutter"), V::cutter_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 5));  // the covered light
  // Tapping d4 and d11 is enough to make the light takeable; no other cover is touched.
  w.tap(Walk::in(4, 5, "d4"));
  w.tap(Walk::in(4, 5, "d11"));
  w.take(Walk::in(4, 5, "holder.light"), V::light_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
}

// Both batteries are carried under the one item number 7, so the same use is made twice and told
// apart by its flag: battery1_hit after the first, battery2_hit after the second. battery_hit
// stands for the pair and is checked before the torch is taken.
void torchPanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(43, 10));
  w.tap(Walk::inPanel("cc"));
  w.use(7, Walk::inPanel("pp"), V::battery1_hit);
  w.use(7, Walk::inPanel("pp"), V::battery2_hit);
  ASSERT_TRUE(V::battery_hit);
  w.take(Walk::inPanel("torch1"), V::torch1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

// ---- Hub 5 ("f4")

void hub5First(Walk& w) {
  w.take(Walk::lying(5, "axe"), V::axe_taken);
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 1));  // the soft earth
  // Item 23 is used here and again at the earth by the wall, so it has to survive the first use.
  w.use(23, Walk::in(5, 1, "w1"), V::shavel1_hit);
  w.take(Walk::in(5, 1, "letter"), V::letter_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 3));  // the earth by the wall
  w.use(23, Walk::in(5, 3, "w1"), V::shavel2_hit);
  w.take(Walk::in(5, 3, "lock"), V::lock_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 4));  // the cabinet
  w.tap(Walk::in(5, 4, "cc"));
  w.take(Walk::in(5, 4, "scrub"), V::scrub_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 5));  // the knife box
  // The same target cc is met twice. Item 47 is used on it first, then the opener on w2, and only
  // then does a plain tap on cc lead to the knives. The opener comes out of the trunk in
  // hub3First.
  w.use(47, Walk::in(5, 5, "cc"), V::knifes);
  w.use(25, Walk::in(5, 5, "w2"), V::opener_hit);
  w.tap(Walk::in(5, 5, "cc"));
  w.take(Walk::in(5, 5, "knifes"), V::knifes_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 6));  // the nook
  w.tap(Walk::in(5, 6, "w1"));
  w.take(Walk::in(5, 6, "brush"), V::brush_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
}

// Joins the axe from hub5First with the blade from hub 3's broom cupboard. The axe blade it yields
// is item 42, which splits the logs in hubs 6 and 4.
void axePanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(45, 11));
  w.use(26, Walk::inPanel("w1"), V::blade_hit);
  w.take(Walk::inPanel("axeblade"), V::axeblade_taken);
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

// The first way into the last scene: the door opens on a tap and leads on on the next.
void passageDoor(Walk& w) {
  // Two taps on the same target do different things: the first sets dooropen, the second goes
  // through. Hub 2 is labelled f1, hub 3 f2 and so on, so arriving in hub 6 means the label f5.
  w.tap(Walk::lying(5, "door.cc"));
  ASSERT_TRUE(V::dooropen);
  ASSERT_TRUE(w.tapOn(Walk::lying(5, "door.cc"))) << "through the open door";
  ASSERT_EQ(w.level()->currentLabel(), "f5");
}

// ---- Hub 6 ("f5")

void hub6First(Walk& w) {
  w.take(Walk::lying(6, "plate"), V::plate_taken);
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 1));  // the log
  // Item 42 has one use on this log and one on the log in hub 4. This visit comes first, so the
  // item must still be held after it, and hub4Second checks that it is gone. Swapping the two
  // visits would break both checks.
  w.use(42, Walk::in(6, 1, "w1"), V::axeblade1_hit);
  ASSERT_TRUE(w.holds(42)) << "the axe blade is still wanted in hub 4";
  w.take(Walk::in(6, 1, "wood2"), V::wood2_taken);
  w.take(Walk::in(6, 1, "gan"), V::gan_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 5));  // the cabinet
  w.tap(Walk::in(6, 5, "cc"));
  w.take(Walk::in(6, 5, "soapbox"), V::soapbox_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 6));  // the torch bracket
  w.use(48, Walk::in(6, 6, "w2"), V::torch_hit);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
}

void soapPanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(49, 13));
  w.tap(Walk::inPanel("ii"));
  w.take(Walk::inPanel("soaps"), V::soaps_taken);
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

// ---- Second rounds

void hub4Second(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 1));  // the log
  w.use(42, Walk::in(4, 1, "w1"), V::axeblade_hit);
  ASSERT_FALSE(w.holds(42)) << "its last use";
  w.take(Walk::in(4, 1, "wood"), V::wood_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 2));  // the sack
  // The first of two uses of item 12. The other is on the parcel in hub2Second, which checks that
  // the item is gone afterwards, so this visit has to stay ahead of that one.
  w.use(12, Walk::in(4, 2, "w1"), V::knife2_hit);
  w.use(9, Walk::in(4, 2, "ii"), V::coffees_hit);
  w.take(Walk::in(4, 2, "coffee"), V::coffee_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
}

// One chain in which targets are used again: w1 takes the spoon and later the tap, w2 takes the
// oil and later the bucket and the soap. The cleaned spoon is taken out before the tap goes on,
// and the bucket follows once cc has been tapped. The order of the lines is therefore part of the
// solution.
void hub3Sink(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 3));
  w.use(3, Walk::in(3, 3, "stage.w1"), V::spoons_hit);
  w.use(33, Walk::in(3, 3, "stage.w2"), V::oil1_hit);
  w.use(34, Walk::in(3, 3, "stage.w3"), V::brush_hit);
  w.take(Walk::in(3, 3, "stage.spoon1"), V::spoon1_taken);
  w.use(18, Walk::in(3, 3, "stage.w1"), V::tap_hit);
  w.tap(Walk::in(3, 3, "stage.cc"));
  w.use(8, Walk::in(3, 3, "stage.w2"), V::buget_hit);
  w.use(35, Walk::in(3, 3, "stage.w2"), V::soap_hit);
  w.take(Walk::in(3, 3, "stage.buget1"), V::buget1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
}

// The oil was used once at the sink, so this second use is the one that takes item 33 away. The
// visit stops before the candles because they are still behind the candle lock in hub 5.
void hub3TableUpToTheCandles(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 4));
  w.use(33, Walk::in(3, 4, "stage.w3"), V::oil2_hit);
  ASSERT_FALSE(w.holds(33)) << "the oil's last use";
  w.tap(Walk::in(3, 4, "stage.mm"));
  w.tap(Walk::in(3, 4, "stage.mm1"));
  w.use(38, Walk::in(3, 4, "stage.tt"), V::lighter_hit);
  w.use(22, Walk::in(3, 4, "stage.ss"), V::bowl_hit);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
}

void bucketPanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(36, 7));
  w.use(46, Walk::inPanel("ii"), V::scarb_hit);
  w.take(Walk::inPanel("scarb1"), V::scarb1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

void hub2Second(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 6));  // the high shelf
  w.use(10, Walk::in(2, 6, "w1"), V::stick_hit);
  w.take(Walk::in(2, 6, "banana"), V::banana_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 5));  // the parcel
  w.use(12, Walk::in(2, 5, "w1"), V::knife1_hit);
  ASSERT_FALSE(w.holds(12)) << "the knives' last use";
  w.take(Walk::in(2, 5, "tape"), V::tape_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 4));  // the wall panel
  // The big spoon, item 14, has three uses: here, on the dials in hub 4 and on the wall panel in
  // hub 6. It is checked as held after the first two and as gone after the third, which fixes the
  // order of those visits.
  w.use(14, Walk::in(2, 4, "w1"), V::spoon1_hit);
  ASSERT_TRUE(w.holds(14)) << "the big spoon is wanted twice more";
  w.use(15, Walk::in(2, 4, "w2"), V::cutter_hit);
  w.take(Walk::in(2, 4, "fus"), V::fus_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
}

// One panel shows the turning directions of all four dials. Each is filed under its own prop,
// L1DialWheel1 to L1DialWheel4, and hub4Dials looks them up by the same names.
void bananaPanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(11, 5));
  ASSERT_TRUE(V::hint2);
  for (int k = 1; k <= 4; ++k) ASSERT_NO_FATAL_FAILURE(readClue(w, "L1DialWheel" + std::to_string(k)));
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

void bookshelfClue(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 1));
  w.use(51, Walk::in(1, 1, "ii"), V::scr_hit);
  w.tap(Walk::in(1, 1, "mm"));
  ASSERT_TRUE(V::door1);
  w.take(Walk::in(1, 1, "clue1"), V::clue1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
}

// The code for the candle lock shows only after the tap and a short wait. Reading at once would
// find no answer and fail in readClue.
void cluePanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(52, 3));
  w.tap(Walk::inPanel("w1"));
  ASSERT_TRUE(V::click3);
  w.advanceMs(400);  // the flour shows
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L1CandleCodeLockCloseup"));
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

void hub4Dials(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 4));
  w.use(14, Walk::in(4, 4, "w2"), V::spoon2_hit);
  // Opening a dial moves the closeup from frame 2 to frame 2 + k, so dial 3 stands on frame 5.
  // After dials 1 to 3 the spot is closed and opened again, which has to bring back frame 2. After
  // dial 4 it stays open, because the nut is taken from the same spot.
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("wheel " + std::to_string(k));
    if (k > 1) { ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 4)); }
    ASSERT_EQ(w.frameOf(Walk::zoom(4, 4)), 2) << "on the dials";
    ASSERT_TRUE(w.tapOn(Walk::in(4, 4, "d" + std::to_string(k)))) << "dial " << k;
    ASSERT_EQ(w.frameOf(Walk::zoom(4, 4)), 2 + k);
    WheelHand hand(w, k);
    hand.grab();
    const std::string turn = notebook()["L1DialWheel" + std::to_string(k)];
    // Any other text would silently count as anticlockwise in the next call, so the note is
    // checked to be one of the two words first.
    ASSERT_TRUE(turn == "clockwise" || turn == "anticlockwise") << turn;
    hand.sweepThroughMarks(turn == "clockwise");
    // The hand is kept still on the last mark for a moment before it lets go, and the longer wait
    // after the release gives the level time to act on the finished turn before the flags are
    // read.
    w.advanceMs(200);
    hand.release();
    w.advanceMs(kStepMs + Walk::kTakeMs);
    if (k < 4) { ASSERT_NO_FATAL_FAILURE(w.closeSpot(4)); }
  }
  ASSERT_TRUE(V::done5) << "all four dials open";
  ASSERT_TRUE(w.holds(14)) << "the big spoon handed back";
  w.take(Walk::in(4, 4, "nut"), V::nut_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
}

void hub5CandleLock(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 2));
  // The digits were read in cluePanel, in another hub, so that visit has to come first.
  w.dial(5, 2, "cc", digitsRead("L1CandleCodeLockCloseup"));
  ASSERT_TRUE(V::num6497) << "the candle lock open";
  w.take(Walk::in(5, 2, "candle1"), V::candle1_taken);
  w.take(Walk::in(5, 2, "candle2"), V::candle2_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
}

void hub6PanelAndFlaps(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 3));  // the wall panel
  w.use(16, Walk::in(6, 3, "w1"), V::wire_hit);
  w.use(13, Walk::in(6, 3, "w2"), V::tape_hit);
  w.tap(Walk::in(6, 3, "cc"));
  w.use(14, Walk::in(6, 3, "w3"), V::spoon3_hit);
  ASSERT_FALSE(w.holds(14)) << "the big spoon's last use";
  w.tap(Walk::in(6, 3, "mm"));
  ASSERT_TRUE(V::click2);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 2));  // the flaps: the table in hub 3 opened the first two
  w.tap(Walk::in(6, 2, "cc2"));
  ASSERT_TRUE(V::open4);
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L1ColorCodeLockCloseup"));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
}

// The powder box gathers items from four earlier visits: the nut from the dials, the coffee from
// the sack, the lock dug up in hub 5 and the plate from hub 6. Target w1 takes the nut first and
// the lock after the second tap, so the uses cannot be reordered freely.
void hub3PowderAndTable(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 6));  // the powder box
  w.use(28, Walk::in(3, 6, "w1"), V::nut_hit);
  w.tap(Walk::in(3, 6, "cc"));
  w.use(29, Walk::in(3, 6, "w2"), V::coffee_hit);
  w.tap(Walk::in(3, 6, "cc1"));
  w.use(30, Walk::in(3, 6, "w1"), V::lock_hit);
  w.use(31, Walk::in(3, 6, "w3"), V::plate_hit);
  w.take(Walk::in(3, 6, "powder"), V::powder_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 4));  // the table: the candles, the red bowl, the wood
  // The two candles share item number 5, like the batteries in torchPanel. The same use is made
  // twice, and the number leaves the inventory after the second.
  w.use(5, Walk::in(3, 4, "stage.pp"), V::candle1_hit);
  w.use(5, Walk::in(3, 4, "stage.pp"), V::candle2_hit);
  ASSERT_TRUE(V::candle_hit);
  ASSERT_FALSE(w.holds(5)) << "both candles placed";
  w.take(Walk::in(3, 4, "stage.redbowl"), V::redbowl_taken);
  w.use(40, Walk::in(3, 4, "stage.ii"), V::wood_hit);
  w.take(Walk::in(3, 4, "stage.wood1"), V::wood1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
}

void hub2ColourLock(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 1));
  w.tap(Walk::in(2, 1, "cc"));
  // Each knob turned on until it shows the colour of its mark behind the flaps.
  const std::vector<std::string> colours = words(notebook()["L1ColorCodeLockCloseup"]);
  std::vector<int> frames;
  for (std::size_t k = 0; k < colours.size(); ++k) {
    // Each knob is searched on its own clip, and 0 would mean a colour it cannot show. That has to
    // stop the test here, since a 0 would otherwise just add no taps in the loop below.
    frames.push_back(frameShowing(w, Walk::in(2, 1, "d" + std::to_string(k + 1)), colours[k]));
    ASSERT_GT(frames.back(), 0) << "no knob shows " << colours[k];
  }
  // The knobs start on frame 1 and go on one frame with each tap, so a colour on frame 3 needs two
  // taps and one on frame 1 needs none. The whole list is built first and then tapped knob by
  // knob.
  std::vector<std::string> steps;
  for (std::size_t k = 0; k < frames.size(); ++k)
    for (int f = 1; f < frames[k]; ++f) steps.push_back(Walk::in(2, 1, "d" + std::to_string(k + 1)));
  w.taps(steps);
  ASSERT_TRUE(V::colordone) << "the colour lock open";
  w.take(Walk::in(2, 1, "spary"), V::spary_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
}

// The powder comes from hub3PowderAndTable and the spray from behind the colour lock. The stamp
// code is readable only once the spray has been used and has settled.
void powderPanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(32, 6));
  w.use(19, Walk::inPanel("ii"), V::spary_hit);
  w.advanceMs(kStepMs);  // the spray settles
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L1StampCodeLockCloseup"));
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

void hub6StampLock(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 4));
  // The code has to be noted before this, in powderPanel, because the powder that carries it is
  // gone as soon as the lock opens.
  w.dial(6, 4, "cc", digitsRead("L1StampCodeLockCloseup"));
  ASSERT_TRUE(V::red) << "the stamp lock open";
  ASSERT_FALSE(w.holds(32)) << "the powder leaves as it opens";
  w.take(Walk::in(6, 4, "stamp"), V::stamp_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
}

// Needs the red bowl from the table and the stamp from the stamp lock, used in that order. The
// heart code can be read only after the tap that sets stampopen.
void letterPanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(44, 8));
  w.use(39, Walk::inPanel("ii"), V::redbowl_hit);
  w.use(50, Walk::inPanel("w2"), V::stamp_hit);
  w.tap(Walk::inPanel("cc"));
  ASSERT_TRUE(V::stampopen);
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L1HeartCodeLockCloseup"));
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

void hub1HeartLock(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 5));
  w.dial(1, 5, "cc", digitsRead("L1HeartCodeLockCloseup"));
  ASSERT_TRUE(V::heart) << "the heart lock open";
  w.take(Walk::in(1, 5, "piece1"), V::piece1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
}

void hub3Tiles(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 1));
  w.tap(Walk::in(3, 1, "cc"));
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L1SlidingTilePuzzleCloseup"));
  // The board as it is laid out, and the column the frame's marks ask for.
  Board board{};
  // Pieces are numbered m1 to m16 but the board is indexed from 0, so m1's frame goes into
  // board[0]. The frame tells which tile a piece shows.
  for (int k = 1; k <= 16; ++k) board[k - 1] = w.frameOf(Walk::in(3, 1, "m" + std::to_string(k)));
  std::array<int, 4> column{};
  const std::vector<std::string> numerals = words(notebook()["L1SlidingTilePuzzleCloseup"]);
  ASSERT_EQ(numerals.size(), column.size());
  for (std::size_t r = 0; r < column.size(); ++r) {
    // m4 serves as the sample for each of the four numerals. That works because frameShowing
    // searches the clip's timeline and does not depend on the frame the piece stands on.
    column[r] = frameShowing(w, Walk::in(3, 1, "m4"), numerals[r]);
    ASSERT_GT(column[r], 0) << "no tile shows " << numerals[r];
  }
  // The solver gets the laid-out board and the four wanted frames and gives back the numbers of
  // the pieces to tap, in order. A tap that misses ends the test at once, as later moves would no
  // longer fit the board.
  for (int k : solveTiles(board, column)) {
    ASSERT_TRUE(w.tapOn(Walk::in(3, 1, "m" + std::to_string(k)))) << "slide m" << k;
    w.advanceMs(kSlideMs);
  }
  w.advanceMs(kStepMs);
  ASSERT_TRUE(V::puzzle) << "the column stands";
  w.take(Walk::in(3, 1, "piece2"), V::piece2_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
}

// Brings the parts of the key together after the heart lock and the tiles have given up their
// pieces. The finished key is the item 6 that theExitDoor expects to find alone.
void keyPanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(4, 2));
  w.use(20, Walk::inPanel("w1"), V::keypiece_hit);
  w.use(41, Walk::inPanel("w2"), V::woodstick_hit);
  w.take(Walk::inPanel("key1"), V::key1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

void theExitDoor(Walk& w) {
  // Compares the whole inventory and not just the key: one item left over, or a second copy, fails
  // here. It shows that the visits before used up what they took.
  ASSERT_EQ(w.level()->array, std::vector<int>{6}) << "every other item used up or gone";
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 4));
  ASSERT_TRUE(w.selectOn(6)) << "select the key";
  ASSERT_TRUE(w.tapOn(Walk::in(1, 4, "w1"))) << "the key in the keyhole";
  ASSERT_TRUE(V::key_hit);
}

// One row of the walkthrough. The text names the visit in a failure's trace, and the function
// plays it once the player stands in the hub.
struct Visit {
  const char* what;
  int hub;  // walked to first
  std::function<void(Walk&)> play;
};

TEST(Level1Walkthrough, FromTheLevelSelectToTheEndPageByTapsAlone) {
  // The order of the rows carries the dependencies: each visit relies on items, flags or clues
  // from rows above it. Before moving a row, check which items its function uses and which answers
  // it looks up.
  const Visit visits[] = {
      {"hub 1: spoon, pot, mat", 1, hub1First},
      {"the lighter examined", 1, lighterPanel},
      {"hub 1: the bookshelf puzzle", 1, bookshelfPuzzle},
      {"hub 2: broom, bucket, cupboard, chair", 2, hub2First},
      {"the remote examined", 2, remotePanel},
      {"hub 3: lying items, broom cupboard, trunk, table's first steps", 3, hub3First},
      {"the charm examined", 3, charmPanel},
      {"hub 4: cutter box, covered light", 4, hub4First},
      {"the light examined", 4, torchPanel},
      {"hub 5: axe, earth, cabinet, knife box, nook", 5, hub5First},
      {"the axe examined", 5, axePanel},
      {"hub 5: through the passage door", 5, passageDoor},
      {"hub 6: plate, log, cabinet, torch bracket", 6, hub6First},
      {"the soap box examined", 6, soapPanel},
      {"hub 4: log and sack", 4, hub4Second},
      {"hub 3: the sink", 3, hub3Sink},
      {"hub 3: the table up to the candles", 3, hub3TableUpToTheCandles},
      {"the bucket of suds examined", 3, bucketPanel},
      {"hub 2: shelf, parcel, wall panel", 2, hub2Second},
      {"the banana examined", 2, bananaPanel},
      {"hub 1: the bookshelf's clue", 1, bookshelfClue},
      {"the clue examined", 1, cluePanel},
      {"hub 4: the four dials", 4, hub4Dials},
      {"hub 5: the candle lock", 5, hub5CandleLock},
      {"hub 6: wall panel and flaps", 6, hub6PanelAndFlaps},
      {"hub 3: powder box and the table's end", 3, hub3PowderAndTable},
      {"hub 2: the colour lock", 2, hub2ColourLock},
      {"the powder examined", 2, powderPanel},
      {"hub 6: the stamp lock", 6, hub6StampLock},
      {"the letter examined", 6, letterPanel},
      {"hub 1: the heart lock", 1, hub1HeartLock},
      {"hub 3: the sliding tiles", 3, hub3Tiles},
      {"the key piece examined", 3, keyPanel},
      {"hub 1: the exit door", 1, theExitDoor},
  };
  Walk w;
  ASSERT_NO_FATAL_FAILURE(w.play());
  // The trace adds the visit's name to a failure, and the two wrapped calls stop the loop at the
  // first visit that fails, so later visits do not bury the cause.
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.what);
    ASSERT_NO_FATAL_FAILURE(w.walkTo(v.hub));
    ASSERT_NO_FATAL_FAILURE(v.play(w));
  }
  // Turning the key does not show the end page at once. This plays on until it comes, within the
  // given limit, and returns the score that the page's total is then compared with.
  const int score = w.playToEndPage(200);
  LevelDocument& level = *w.level();
  ASSERT_EQ(level.currentLabel(), "finalpages") << "the door opens onto the end page";
  EXPECT_GT(score, 0);
  EXPECT_EQ(dynamic_cast<TextField*>(w.find("red.level.total_txt"))->text, std::to_string(score));
  EXPECT_TRUE(w.shell().state().LevelCompletbg);
  EXPECT_EQ(V::so().size(), 0u) << "the level's store cleared";
  // With the end page up nothing of the level may still be timed: both routine handles are empty
  // and the game time flag is down.
  EXPECT_FALSE(level.gid.running());
  EXPECT_FALSE(level.tInt.running());
  EXPECT_FALSE(level.gametimeStart);
}

}  // namespace
}  // namespace vel::test
