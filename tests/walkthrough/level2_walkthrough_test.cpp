// Level 2 played from the level select to its end page by a player's taps,
// presses and waiting alone: every item taken and used, every lock, slot and
// puzzle worked by its answer, the scenes walked with the arrows, the game
// saved and the app started again twice on the way, the final key turned.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "display/text_field.h"
#include "level2/level2_driver.h"
#include "levels/level2/l2_cross_swap.h"
#include "levels/level2/level2_clues.h"
#include "support/clue_reader.h"
#include "support/app_run.h"
#include "support/walkthrough.h"

namespace vel::test {
namespace {

using V = MyVar2;
using Walk = Walkthrough<Level2Driver>;
// Waited after the last move of a puzzle and before its flag is checked, so the level has time to
// see that the puzzle is solved.
constexpr Clock::Ms kStepMs = Walk::kStepMs;

using Step = std::function<void(Walk&)>;

// What the player has read off the screen, by the prop the answer opens (and
// which of its clues, for an answer read in parts), kept until it is used.
std::map<std::string, std::vector<int>>& noted() {
  // These notes belong to the test and not to the game, so they outlast both restarts of the app.
  // The colour lock's answer is read before the first restart and dialled after it, and the
  // cross's marks are kept across both.
  static std::map<std::string, std::vector<int>> answers;
  return answers;
}

// Reading stops at the first word that is not a number: "4 2 x 7" gives {4, 2}. An empty text
// gives an empty list, which readClue reports as a failure.
std::vector<int> numbers(const std::string& words) {
  std::vector<int> out;
  std::istringstream in(words);
  for (int n; in >> n;) out.push_back(n);
  return out;
}

// Reads the clue of `prop` on the screen now (its `part`-th row, for an
// answer read in parts) and notes what it shows.
void readClue(Walk& w, const std::string& prop, int part = 0) {
  // After an earlier failure the screen may not be the one expected, so nothing is read and no
  // second, misleading error is added.
  if (Walk::failed()) return;
  const ClueRow* row = nullptr;
  int k = 0;
  // Counts only the rows of this prop, because k++ is reached only when the names match. Part 0
  // picks the first such row and part 1 the second, so the order of rows in level2Clues matters
  // for an answer in parts.
  for (const ClueRow& r : level2Clues())
    if (r.prop == prop && k++ == part) row = &r;
  ASSERT_TRUE(row) << "no clue for " << prop;
  std::string shown;
  // The qualifier picks the helper of vel::test, which fills in the text, and not this function of
  // the same name.
  ASSERT_TRUE(test::readClue(w, *row, shown));
  // Part 0 keeps the plain name and later parts get a suffix: the boat's two halves are filed as
  // "L2CalculatorPanel" and "L2CalculatorPanel#1". Anyone asking for a later part has to spell the
  // key the same way.
  const std::string key = prop + (part ? "#" + std::to_string(part) : "");
  noted()[key] = numbers(shown);
  ASSERT_FALSE(noted()[key].empty()) << "the clue of " << key << " shows no answer";
}

// Uses EXPECT because ASSERT can only return from a void function. When the answer is missing the
// test is marked as failed and an empty list comes back. That list is static, so the returned
// reference stays valid.
const std::vector<int>& answerOf(const std::string& prop) {
  static const std::vector<int> none;
  auto found = noted().find(prop);
  EXPECT_NE(found, noted().end()) << "the clue of " << prop << " was never read";
  return found == noted().end() ? none : found->second;
}

// Taps each button d<n> of a lock in the order read.
std::vector<std::string> pressOrder(int hub, int k, const std::vector<int>& order) {
  // An order of {2, 1, 3} becomes taps on d2, d1 and d3. The numbers are names of buttons and not
  // counts of taps.
  std::vector<std::string> taps;
  for (int n : order) taps.push_back(Walk::in(hub, k, "d" + std::to_string(n)));
  return taps;
}

// ---- Hub 1 ("main"): the plug opens the button panel

void hub1First(Walk& w) {
  w.take(Walk::lying(1, "plate"), V::plate_taken);
  w.take(Walk::lying(1, "axe"), V::axe_taken);
  w.take(Walk::lying(1, "obj1"), V::obj1_taken);
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 1));
  w.take(Walk::in(1, 1, "round1"), V::round1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 5));
  // The plug goes in before the clue is read, and the order noted here is pressed on the panel in
  // the same visit. The clue's spot is closed first, since the panel is a spot of its own.
  w.use(1, Walk::in(1, 5, "w1"), V::uli_hit);
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2ButtonOrderCloseup"));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 4));
  w.taps(pressOrder(1, 4, answerOf("L2ButtonOrderCloseup")));
  ASSERT_TRUE(V::countclick) << "the button panel's order";
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
}

// ---- Hub 2 ("f1"): what lies there, the plate and the first wheel

void hub2First(Walk& w) {
  w.take(Walk::lying(2, "calculator"), V::calculator_taken);
  w.take(Walk::lying(2, "wheel1"), V::wheel1_taken);
  w.take(Walk::lying(2, "round3"), V::round3_taken);
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 3));
  w.use(2, Walk::on(2, 3, "plate.w1"), V::plate_hit);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 4));
  // The first of four wheels, all set on the same target w1. Two more follow in hub2Second and the
  // last in hub2Third.
  w.use(14, Walk::in(2, 4, "w1"), V::wheel1_hit);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
}

// ---- Hub 3 ("f2"): the axe's first use, the cross's clue

void hub3First(Walk& w) {
  w.take(Walk::lying(3, "round8"), V::round8_taken);
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 3));
  // The axe's first use leaves it in the inventory. Its second use, in hub 4, takes it away, so
  // this visit has to come first.
  w.use(3, Walk::in(3, 3, "w1"), V::axe1_hit);
  w.take(Walk::in(3, 3, "pipe"), V::pipe_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 4));
  // Opening the spot is what sets this flag; nothing is tapped in between. The marks read here are
  // needed much later, in hub5CrossSwap.
  ASSERT_TRUE(V::done5) << "the cross's clue seen";
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2CrossSwapPuzzle"));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
}

// ---- Hub 4 ("f3"): the blade, a wheel, the wood, the stern's clue, the pipe socket, the lighter

void hub4First(Walk& w) {
  w.take(Walk::lying(4, "blade_pickup.blade"), V::blade_taken);
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 1));
  w.take(Walk::in(4, 1, "wheel4"), V::wheel4_taken);
  w.take(Walk::in(4, 1, "round12"), V::round12_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 2));
  w.use(3, Walk::in(4, 2, "w1"), V::axe_hit);
  ASSERT_FALSE(w.holds(3)) << "the axe's second use takes it";
  w.take(Walk::in(4, 2, "wood"), V::wood_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 3));
  ASSERT_TRUE(V::boat2) << "the stern's half of the number seen";
  // The second half of the boat's number is met before the first, which is read in hub 5. The
  // separate keys make the order of reading unimportant, and calculatorPanel puts the halves in
  // their proper order.
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2CalculatorPanel", 1));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 4));
  // The pipe was freed by the axe in hub3First. It has to be in the socket before tool6 and the
  // green piece are taken; the green piece is for the dial lock in hub 6.
  w.use(32, Walk::in(4, 4, "w1"), V::pipe_hit);
  w.take(Walk::in(4, 4, "tool6"), V::tool6_taken);
  w.take(Walk::in(4, 4, "green"), V::green_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 5));
  w.tap(Walk::in(4, 5, "w1"));
  w.take(Walk::in(4, 5, "lighter"), V::lighter_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
}

// ---- Hub 5 ("f4"): a token, the boat's name, the key from the wood; the calculator and the lighter examined

void hub5First(Walk& w) {
  w.take(Walk::lying(5, "round10"), V::round10_taken);
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 5));
  ASSERT_TRUE(V::boat1) << "the boat's name seen";
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2CalculatorPanel"));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 3));
  // The wood split in hub 4 gives up the key here, and the key opens the cabinet in hub6First.
  // This ties the three visits to their order.
  w.use(28, Walk::in(5, 3, "w1"), V::wood_hit);
  w.take(Walk::in(5, 3, "key1"), V::key1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
}

void calculatorPanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(15, 2));
  w.tap(Walk::inPanel("btn"));
  w.tap(Walk::inPanel("btn1"));
  std::vector<std::string> keys;
  // The halves are typed one after the other as a single number: {1, 2} and {3, 4} would press c1,
  // c2, c3, c4. Both notes have to exist by now, so the visits to the stern and to the boat's name
  // come first.
  for (const char* half : {"L2CalculatorPanel", "L2CalculatorPanel#1"})
    for (int digit : answerOf(half)) keys.push_back(Walk::inPanel("c" + std::to_string(digit)));
  w.taps(keys);
  ASSERT_TRUE(V::done7) << "the boat's number on the calculator";
  ASSERT_NO_FATAL_FAILURE(w.closePanel("dismiss"));
}

void lighterPanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(30, 4));
  w.tap(Walk::inPanel("cc"));
  w.take(Walk::inPanel("lighters"), V::lighters_taken);
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

// ---- Hub 6 ("f5"): a wheel, the tape measure and the scale, the cabinet, the switches, the token chest

void hub6First(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 2));
  w.take(Walk::in(6, 2, "wheel2"), V::wheel2_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 3));
  w.take(Walk::in(6, 3, "tape"), V::tape_taken);
  w.take(Walk::in(6, 3, "scale"), V::scale_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 4));
  w.use(23, Walk::in(6, 4, "w1"), V::key1_hit);
  // The list holds pointers to the flags, so each flag is looked at when its box is taken. Plain
  // bools would be copies made before any box was touched. The four boxes are laid in the slot in
  // hub2Second.
  for (auto [box, taken] : {std::pair{"box1", &V::box1_taken}, std::pair{"box2", &V::box2_taken},
                            std::pair{"box3", &V::box3_taken}, std::pair{"box4", &V::box4_taken}}) {
    w.take(Walk::in(6, 4, box), *taken);
  }
  w.take(Walk::in(6, 4, "tool4"), V::tool4_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 5));
  // Each switch is tapped once, and the colour lock's clue is read after all four have been lit.
  // The answer is used in hub 1, beyond the first restart.
  w.taps({Walk::in(6, 5, "d1"), Walk::in(6, 5, "d2"), Walk::in(6, 5, "d3"), Walk::in(6, 5, "d4")});
  ASSERT_TRUE(V::light1 && V::light2 && V::light3 && V::light4) << "every switch lit once";
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2ColorLockCloseup"));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 7));
  w.tap(Walk::in(6, 7, "cc"));
  w.take(Walk::in(6, 7, "round9"), V::round9_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
}

// The first visit after the app was started again. It can examine item 25 only if the inventory
// came back with the saved game.
void tapePanel(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(25, 3));
  w.tap(Walk::inPanel("cc"));
  w.take(Walk::inPanel("tapes"), V::tapes_taken);
  ASSERT_FALSE(w.holds(25)) << "the tape measure turned into its tape";
  ASSERT_NO_FATAL_FAILURE(w.closePanel());
}

// ---- Hub 1: the blade's rope, the colour lock

void hub1Second(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 6));
  w.use(6, Walk::in(1, 6, "w1"), V::blade_hit);
  w.take(Walk::in(1, 6, "round2"), V::round2_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 3));
  // The answer was noted before the restart and the lock is dialled in the resumed game, so the
  // code must not change when a saved game is loaded.
  ASSERT_NO_FATAL_FAILURE(w.dial(1, 3, "cc", answerOf("L2ColorLockCloseup")));
  ASSERT_TRUE(V::colordone) << "the colour lock";
  w.take(Walk::in(1, 3, "hammer"), V::hammer_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
}

// ---- Hub 2: the hammer's first use, the four boxes each laid once, the scale in each slot, two wheels

void hub2Second(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 2));
  w.use(4, Walk::in(2, 2, "w1"), V::hammer_hit);
  ASSERT_TRUE(w.holds(4)) << "the hammer is wanted again";
  w.take(Walk::in(2, 2, "battery"), V::battery_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));

  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 1));
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2ScissorsLockCloseup"));
  // Two sets of flags for the same boxes: done1 to done4 are checked when a box has been laid,
  // while box1_hit to box4_hit say that it is lying in the slot now and must fall again when the
  // box is taken back.
  bool* done[] = {&V::done1, &V::done2, &V::done3, &V::done4};
  bool* lying[] = {&V::box1_hit, &V::box2_hit, &V::box3_hit, &V::box4_hit};
  for (int n = 1; n <= 4; ++n) {
    // The boxes are items 10 to 13, so box n is item 9 + n. The slot holds one at a time, which is
    // why boxes 1 to 3 are taken out before the next is laid.
    w.use(9 + n, Walk::in(2, 1, "w1"), *done[n - 1]);
    if (n < 4) {  // the last box stays in the slot
      const std::string back = Walk::in(2, 1, "placement" + std::to_string(n) + ".boxs" + std::to_string(n));
      ASSERT_TRUE(w.take(back)) << "take box " << n << " back";
      ASSERT_FALSE(*lying[n - 1]);
    }
  }
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));

  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 3));
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2ScaleLockCloseup"));
  bool* marked[] = {&V::scale1_hit, &V::scale2_hit, &V::scale3_hit};
  // A single scale, item 26, is measured against three slots, so it has to be taken back each time
  // before the next slot can be tried. It must still be held at the end, because it leaves only
  // when the scale lock opens in hub 5.
  for (int n = 1; n <= 3; ++n) {
    const std::string slot = "slot" + std::to_string(n);
    w.use(26, Walk::on(2, 3, slot + ".w1"), *marked[n - 1]);
    ASSERT_TRUE(w.take(Walk::on(2, 3, slot + ".scale" + std::to_string(n)))) << "take the scale back";
  }
  ASSERT_TRUE(w.holds(26));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));

  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 4));
  w.use(16, Walk::in(2, 4, "w1"), V::wheel2_hit);
  // wheel3_hit is reached here although wheel3 is picked up only later, in hub5Second. The number
  // in a hit flag therefore does not say which wheel went in, so do not pair the hit flags with
  // the taken flags.
  w.use(17, Walk::in(2, 4, "w1"), V::wheel3_hit);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
}

// ---- Hub 3: the letter lock

void hub3Second(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 1));
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2LetterLockCloseup"));
  ASSERT_NO_FATAL_FAILURE(w.dial(3, 1, "cc", answerOf("L2LetterLockCloseup")));
  ASSERT_TRUE(V::letterdone) << "the letter lock";
  // Opening the letter lock takes the calculator away, so calculatorPanel has to be played before
  // this.
  ASSERT_FALSE(w.holds(15)) << "the calculator's work is done";
  w.take(Walk::in(3, 1, "tool1"), V::tool1_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
}

// ---- Hub 4: the hammer's second use, the scissors lock

void hub4Second(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 6));
  w.use(4, Walk::in(4, 6, "w1"), V::hammer1_hit);
  ASSERT_FALSE(w.holds(4));
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2LinePushPuzzle"));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 7));
  // Uses the answer read beside the boxes in hub2Second. Opening the lock clears whatever boxes
  // are still carried: 10 to 12 were taken back into the inventory, and 13 had stayed in the slot.
  ASSERT_NO_FATAL_FAILURE(w.dial(4, 7, "cc", answerOf("L2ScissorsLockCloseup")));
  ASSERT_TRUE(V::numdone) << "the scissors lock";
  for (int box = 10; box <= 13; ++box) ASSERT_FALSE(w.holds(box)) << "the boxes' work is done";
  w.take(Walk::in(4, 7, "sissor"), V::sissor_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
}

// ---- Hub 5: the charger, the battery, the scale lock

void hub5Second(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 4));
  // The scissors were won just before the second restart, so this use also depends on the
  // inventory having been saved. The same holds for the battery below and for the scale lock's
  // noted answer.
  w.use(27, Walk::in(5, 4, "w1"), V::sissor_hit);
  w.take(Walk::in(5, 4, "charger"), V::charger_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 6));
  w.use(19, Walk::in(5, 6, "w1"), V::battery_hit);
  w.take(Walk::in(5, 6, "wheel3"), V::wheel3_taken);
  w.take(Walk::in(5, 6, "round11"), V::round11_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 2));
  ASSERT_NO_FATAL_FAILURE(w.dial(5, 2, "cc", answerOf("L2ScaleLockCloseup")));
  ASSERT_TRUE(V::movedone) << "the scale lock";
  ASSERT_FALSE(w.holds(26));
  w.take(Walk::in(5, 2, "tool5"), V::tool5_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
}

// ---- Hub 1: the radio

void hub1Radio(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 2));
  w.use(8, Walk::in(1, 2, "w1"), V::radio_hit);
  w.use(9, Walk::in(1, 2, "w2"), V::tape_hit);
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2SequenceLockCloseup"));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
}

// ---- Hub 2: the last wheel and its tokens, the line push

void hub2Third(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 4));
  w.use(18, Walk::in(2, 4, "w1"), V::wheel4_hit);
  // One flag for the four wheels together. It has to stand before the tokens round4 to round7 are
  // taken from the same spot.
  ASSERT_TRUE(V::wheel_hit) << "every wheel in";
  for (auto [token, taken] : {std::pair{"round4", &V::round4_taken}, std::pair{"round5", &V::round5_taken},
                              std::pair{"round6", &V::round6_taken}, std::pair{"round7", &V::round7_taken}}) {
    w.take(Walk::in(2, 4, token), *taken);
  }
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
  // Eight tokens were gathered one at a time on the way, in hubs 1 to 6, and the wheels have just
  // given four more. A token missed in an earlier visit shows up here, well before the grid runs
  // short of them.
  ASSERT_EQ(V::IconCount, 12) << "every token held";

  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 5));
  w.tap(Walk::in(2, 5, "cc"));
  std::vector<std::string> pushes;
  // A fixed solution that starts from the puzzle's first layout, so it fits only if no piece has
  // been pushed before. L2 comes up three times because the line has to be moved again after
  // others have changed.
  for (const char* p : {"L1", "L2", "U2", "t2", "L2", "D1", "t3", "L2", "t4", "L1", "t1", "L1"}) {
    if (w.failed()) return;
    ASSERT_TRUE(w.tapOn(Walk::in(2, 5, std::string("puzzle.") + p))) << "push " << p;
    w.advanceMs(500);
  }
  w.advanceMs(kStepMs);
  ASSERT_TRUE(V::puzzle4) << "the line push";
  w.take(Walk::in(2, 5, "tool8"), V::tool8_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
}

// ---- Hub 3: the three-button sequence

void hub3Sequence(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 2));
  w.tap(Walk::in(3, 2, "cc"));
  w.taps(pressOrder(3, 2, answerOf("L2SequenceLockCloseup")));
  ASSERT_TRUE(V::countclick1) << "the three-button sequence";
  w.take(Walk::in(3, 2, "tool2"), V::tool2_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
}

// ---- Hub 5: the cross swap, its cover burnt by the lit lighter

void hub5CrossSwap(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(5, 1));
  w.use(31, Walk::in(5, 1, "w1"), V::lighter_hit);
  const std::pair<int, int> swaps[] = {{2, 3},   {5, 6},   {8, 9},   {9, 16},  {11, 12}, {12, 19},
                                       {15, 22}, {18, 25}, {23, 28}, {23, 24}, {30, 33}, {29, 30}};
  // The swaps are first played on a plain set of numbers, before a tile is touched. If the list
  // does not lead from the starting marks to the clue, that is reported here and not as a puzzle
  // that failed to open.
  std::set<int> marks(L2CrossSwapPuzzle::kStartMarks.begin(), L2CrossSwapPuzzle::kStartMarks.end());
  for (const auto& [a, b] : swaps) {
    // Both cells are looked at before either is erased. With a marked and b empty the mark moves
    // to b; with both marked each is erased and put back, so the set stays the same.
    const bool atA = marks.count(a), atB = marks.count(b);
    marks.erase(a), marks.erase(b);
    if (atA) marks.insert(b);
    if (atB) marks.insert(a);
  }
  const std::vector<int>& goal = answerOf("L2CrossSwapPuzzle");
  ASSERT_EQ(marks, std::set<int>(goal.begin(), goal.end())) << "the swaps lay the marks as the clue shows";
  for (const auto& [a, b] : swaps) {
    if (w.failed()) return;
    // A swap is two taps, one on each tile, and the wait comes after the pair so that one exchange
    // can end before the next begins.
    ASSERT_TRUE(w.tapOn(Walk::in(5, 1, "m" + std::to_string(a)))) << "tile " << a;
    ASSERT_TRUE(w.tapOn(Walk::in(5, 1, "m" + std::to_string(b)))) << "tile " << b;
    w.advanceMs(500);
  }
  w.advanceMs(kStepMs);
  ASSERT_TRUE(V::puzzle2) << "the cross swap";
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
}

// ---- Hub 6: the green piece in the dial lock, its first dial turned back to one mark and on to the other

void hub6DialLock(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 6));
  w.tap(Walk::in(6, 6, "cc"));
  // The green piece from the pipe socket in hub 4 has to be in place before the dial's clue is
  // read and its buttons are used.
  w.use(33, Walk::in(6, 6, "panel.w1"), V::star_hit);
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2DialPuzzle"));
  const std::vector<int>& marks = answerOf("L2DialPuzzle");  // back to the first, then on to the second
  ASSERT_EQ(marks.size(), 2u);
  std::vector<std::string> turns;
  constexpr int kNotches = 10;
  // The dial starts on notch 1 of ten. With marks 8 and 3 it goes back (1 - 8 + 10) % 10 = 3
  // notches, through 10 and 9 to 8, and then on (3 - 8 + 10) % 10 = 5 notches to 3. Adding
  // kNotches keeps the left side from going negative, where % would give a negative count.
  const int back = (1 - marks[0] + kNotches) % kNotches, on = (marks[1] - marks[0] + kNotches) % kNotches;
  turns.insert(turns.end(), back, "Bwd1");
  turns.insert(turns.end(), on, "Fwd1");
  for (const std::string& button : turns) {
    if (w.failed()) return;
    ASSERT_TRUE(w.tapOn(Walk::in(6, 6, "panel.puzzle." + button))) << button;
    w.advanceFrames(6);  // the dial turns to its next notch
  }
  w.advanceMs(kStepMs);
  ASSERT_TRUE(V::puzzle1) << "the dial lock";
  w.take(Walk::in(6, 6, "tool3"), V::tool3_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
}

// ---- Hub 2: the twelve tokens laid in the grid, swapped onto the loop, the loop traced

void hub2TokenGrid(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 6));
  const std::string grid = Walk::in(2, 6, "puzzle.");
  // The twelve tokens share item number 5, so the item is selected afresh for each socket. It
  // stays in the inventory until the last one is laid.
  for (int socket = 1; socket <= 12; ++socket) {
    if (w.failed()) return;
    ASSERT_TRUE(w.selectOn(5)) << "select a token";
    ASSERT_TRUE(w.tapOn(grid + "hit" + std::to_string(socket))) << "socket " << socket;
  }
  w.advanceMs(kStepMs);
  ASSERT_FALSE(w.holds(5)) << "every token laid";
  ASSERT_NO_FATAL_FAILURE(readClue(w, "L2TokenGridPuzzle"));
  // Seven swaps move tokens from the cells where they were laid to cells on the loop. Cells 3, 7,
  // 9, 11 and 12 are in no pair and are left as they are.
  const std::pair<int, int> ontoLoop[] = {{1, 14}, {2, 15}, {4, 17}, {5, 19}, {6, 22}, {8, 23}, {10, 24}};
  for (const auto& [a, b] : ontoLoop) {
    if (w.failed()) return;
    ASSERT_TRUE(w.tapOn(grid + "m" + std::to_string(a))) << "cell " << a;
    ASSERT_TRUE(w.tapOn(grid + "m" + std::to_string(b))) << "cell " << b;
    w.advanceMs(500);
  }
  // The cells are tapped in the order the clue gives them, because the loop is traced as a path.
  // The swaps have to be finished first.
  for (int cell : answerOf("L2TokenGridPuzzle")) {
    if (w.failed()) return;
    ASSERT_TRUE(w.tapOn(grid + "m" + std::to_string(cell))) << "trace through cell " << cell;
  }
  w.advanceMs(kStepMs);
  ASSERT_TRUE(V::puzzle3) << "the token grid";
  w.take(Walk::in(2, 6, "tool7"), V::tool7_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
}

// ---- Hub 3: the tool rack. Hub 6: the door

void hub3ToolRack(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 5));
  bool* hung[] = {&V::tool1_hit, &V::tool2_hit, &V::tool3_hit, &V::tool4_hit,
                  &V::tool5_hit, &V::tool6_hit, &V::tool7_hit, &V::tool8_hit};
  // The item numbers have gaps, so they are listed and not worked out as for the boxes. The two
  // arrays run in step: item 20 goes with tool1_hit and item 36 with tool8_hit. All eight tools
  // are needed before the final key can be taken.
  const int tools[] = {20, 21, 22, 24, 29, 34, 35, 36};
  for (int t = 0; t < 8; ++t) w.use(tools[t], Walk::in(3, 5, "w1"), *hung[t]);
  ASSERT_TRUE(V::tool_hit) << "every tool hung";
  w.take(Walk::in(3, 5, "finalkey"), V::finalkey_taken);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
}

void theExitDoor(Walk& w) {
  // The whole inventory is compared, so one item left unused fails the test here. It also shows
  // that nothing used up before a restart came back with the saved game.
  ASSERT_EQ(w.level()->array, std::vector<int>{37}) << "every other item used up or gone";
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 1));
  // The keyhole's cc is tapped before the key is tried on w1.
  w.tap(Walk::in(6, 1, "keyhole.cc"));
  ASSERT_TRUE(w.selectOn(37)) << "select the final key";
  ASSERT_TRUE(w.tapOn(Walk::in(6, 1, "keyhole.w1"))) << "the key in the keyhole";
  ASSERT_TRUE(V::finalkey_hit);
}

enum class Restart { None, ByExitDialog, ByBackground };

// One row of the walkthrough: either a visit to play or a restart. A restart row has no function
// to play, and its hub is just a note of where the player stands, because the loop handles the row
// before it would walk anywhere.
struct Visit {
  const char* what;
  int hub;  // walked to first
  Step play;
  Restart restart = Restart::None;  // instead of playing: saved, the app started again, resumed on `resumesOn`
  const char* resumesOn = nullptr;
};

TEST(Level2Walkthrough, FromTheLevelSelectToTheEndPageByTapsAlone) {
  // The order of the rows is the order of dependence: items, flags and noted answers come from
  // rows above. The restarts are placed between visits, with items in hand and answers noted that
  // are needed afterwards. f5 is the label of hub 6 and f3 that of hub 4, where the player is
  // standing each time.
  const Visit visits[] = {
      {"hub 1: what lies there, the token box, the plug, the button panel", 1, hub1First},
      {"hub 2: what lies there, the plate, the first wheel", 2, hub2First},
      {"hub 3: a token, the axe on the pipes, the cross's clue", 3, hub3First},
      {"hub 4: blade, wheel, wood, the stern, the pipe socket, the lighter", 4, hub4First},
      {"hub 5: a token, the boat's name, the key", 5, hub5First},
      {"the calculator examined", 5, calculatorPanel},
      {"the lighter examined", 5, lighterPanel},
      {"hub 6: wheel, tape measure and scale, cabinet, switches, token chest", 6, hub6First},
      {"saved on the exit dialog, the app started again", 6, nullptr, Restart::ByExitDialog, "f5"},
      {"the tape measure examined", 6, tapePanel},
      {"hub 1: the rope, the colour lock", 1, hub1Second},
      {"hub 2: hammer, boxes, scale slots, two wheels", 2, hub2Second},
      {"hub 3: the letter lock", 3, hub3Second},
      {"hub 4: the cracked wall, the scissors lock", 4, hub4Second},
      {"saved by the background, the app started again", 4, nullptr, Restart::ByBackground, "f3"},
      {"hub 5: charger, battery, the scale lock", 5, hub5Second},
      {"hub 1: the radio", 1, hub1Radio},
      {"hub 2: the last wheel and its tokens, the line push", 2, hub2Third},
      {"hub 3: the three-button sequence", 3, hub3Sequence},
      {"hub 5: the cross swap", 5, hub5CrossSwap},
      {"hub 6: the dial lock", 6, hub6DialLock},
      {"hub 2: the token grid", 2, hub2TokenGrid},
      {"hub 3: the tool rack", 3, hub3ToolRack},
      {"hub 6: the exit door", 6, theExitDoor},
  };
  AppRun<Walk> w;
  ASSERT_NO_FATAL_FAILURE(w->play());
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.what);
    if (v.restart == Restart::ByExitDialog) {
      // The game is saved and left, the app is started again, and the game has to come back on the
      // label given in the row. The visits after this go on in the resumed game.
      ASSERT_NO_FATAL_FAILURE(w->saveAndQuit());
      w.restart();
      ASSERT_NO_FATAL_FAILURE(w->resumeAfterRestart(v.resumesOn));
      continue;
    }
    if (v.restart == Restart::ByBackground) {
      ASSERT_NO_FATAL_FAILURE(w.restartFromBackground(v.resumesOn));
      continue;
    }
    ASSERT_NO_FATAL_FAILURE(w->walkTo(v.hub));
    // The game is asked for anew on each visit and no reference is kept in the loop, since a
    // restart may come between two rows.
    ASSERT_NO_FATAL_FAILURE(v.play(w.game()));
  }
  const int score = w->playToEndPage(200);
  LevelDocument& level = *w->level();
  ASSERT_EQ(level.currentLabel(), "finalpages") << "the door opens onto the end page";
  EXPECT_GT(score, 0);
  // The page shows the score it was entered with, a second's points at most past the frame before.
  const int shown = std::stoi(dynamic_cast<TextField*>(w->find("red.level.total_txt"))->text);
  EXPECT_GE(shown, score);
  // The level may score once more between the last reading of the score and the page's opening, so
  // a range is checked: with a score of 5000 the page may show from 5000 to 5007.
  EXPECT_LE(shown, score + 7);
  EXPECT_TRUE(w->shell().state().LevelCompletbg);
  EXPECT_EQ(V::so().size(), 0u) << "the level's store cleared";
  EXPECT_FALSE(level.gametimeStart);
}

}  // namespace
}  // namespace vel::test
