// Level 3 played from the level select to its end page by a player's taps,
// presses, drags and waiting alone: every item taken and used, every lock and
// puzzle solved by the answer its clue shows on screen, read when it shows, the scenes walked with the arrows, the game
// saved from the home dialog and resumed after an app restart at two points,
// and only the final key left in the bar at the door.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "display/text_field.h"
#include "engine/inventory/held_list.h"
#include "level3/level3_driver.h"
#include "levels/level3/l3_drag_clear.h"
#include "levels/level3/level3_clues.h"
#include "support/app_run.h"
#include "support/clue_reader.h"
#include "support/walkthrough.h"

namespace vel::test {
namespace {

constexpr int kHoldFrames = 60;  // a dragged piece reaches the bin within this

using V = MyVar3;
using Walk = Walkthrough<Level3Driver>;
constexpr Clock::Ms kStepMs = Walk::kStepMs;

// What the player has read off the clues, by the thing that shows it; kept
// over the app's restarts as a player keeps it in mind.
std::map<std::string, std::vector<int>>& notes() {
  static std::map<std::string, std::vector<int>> read;
  return read;
}

// Reads the clue that `symbol` shows now, as a player would, into the notes.
void read(Walk& w, const std::string& symbol) {
  for (const ClueRow& row : level3Clues()) {
    if (row.symbol != symbol) continue;
    std::stringstream words(shownClue(w, row));
    std::vector<int>& numbers = notes()[symbol];
    numbers.clear();
    for (int n; words >> n;) numbers.push_back(n);
    ASSERT_FALSE(numbers.empty()) << "the clue on " << symbol << " shows no numbers";
    return;
  }
  FAIL() << "no clue shows on " << symbol;
}

std::vector<int> noted(const std::string& symbol) { return notes()[symbol]; }

// A dial lock: its cover, each dial tapped onto its answer, the opening waited out.
void dials(Walk& w, int hub, int spot, const std::vector<int>& answer) {
  ASSERT_NO_FATAL_FAILURE(w.dial(hub, spot, "mc", answer));
  ASSERT_EQ(w.clip(Walk::zoom(hub, spot) + ".zoom")->currentLabel(), "end") << "the lock opened";
}

// ---- What lies about, the clues and the first close-ups

void firstLook(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::lying(1, "sets"), V::sets_taken));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 1));  // the wall note
  ASSERT_TRUE(V::seen_1);
  ASSERT_NO_FATAL_FAILURE(read(w, "L3ClueSpot1"));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 2));  // the flap
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(1, 2, "mc")));
  ASSERT_TRUE(V::open17);
  ASSERT_NO_FATAL_FAILURE(read(w, "L3FlapClueCloseup"));  // the map's route, scratched behind it
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(1, 3));  // the screw box, opened for later
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(1, 3, "mc")));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(2));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::lying(2, "non"), V::non_taken));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::lying(2, "cotton"), V::cotton_taken));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 4));  // the pinned note
  ASSERT_TRUE(V::seen_2);
  ASSERT_NO_FATAL_FAILURE(read(w, "L3ClueSpot2"));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(3));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::lying(3, "bruss"), V::bruss_taken));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 2));  // dial lock B, from the two clues
  std::vector<int> lockB = noted("L3ClueSpot1");  // its first two dials, then its last two
  for (int n : noted("L3ClueSpot2")) lockB.push_back(n);
  ASSERT_NO_FATAL_FAILURE(dials(w, 3, 2, lockB));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(3, 2, "pt1"), V::torch_taken));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(3, 2, "pt2"), V::liq_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(3, 3));  // the rubble over the lever
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(3, 3, "mc")));
  for (int k = L3DragClearCloseup::kPieces; k >= 1; --k) {
    ASSERT_NO_FATAL_FAILURE(w.dragOnto(Walk::in(3, 3, "p" + std::to_string(k)), Walk::in(3, 3, "hit1"), kHoldFrames));
  }
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(3, 3, "pt1"), V::liver_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(4));
  for (auto [name, taken] : {std::pair{"stone", &V::stone_taken}, std::pair{"pipe", &V::pipe_taken},
                             std::pair{"wire", &V::wire_taken}, std::pair{"lader", &V::lader_taken}}) {
    ASSERT_NO_FATAL_FAILURE(w.take(Walk::lying(4, name), *taken));
  }

  ASSERT_NO_FATAL_FAILURE(w.walkTo(5));
  for (auto [name, taken] : {std::pair{"matchbox", &V::matchbox_taken}, std::pair{"needle", &V::needle_taken},
                             std::pair{"saw", &V::saw_taken}}) {
    ASSERT_NO_FATAL_FAILURE(w.take(Walk::lying(5, name), *taken));
  }
  ASSERT_NO_FATAL_FAILURE(w.useIn(5, 5, 9, "mc", V::liver_hitted));  // the lever in its slot
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(5, 5, "mc1")));
  ASSERT_TRUE(V::open4);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
  ASSERT_NO_FATAL_FAILURE(w.useIn(5, 4, 8, "mc", V::pipe_hitted));  // the pipe joint
  ASSERT_NO_FATAL_FAILURE(w.use(5, Walk::in(5, 4, "mc1"), V::non_hitted));
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(5, 4, "mc2")));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(5, 4, "pt1"), V::cool_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(6));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::lying(6, "rcs"), V::rcs_taken));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 1));  // the pump stand
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(6, 1, "mc")));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(6, 1, "pt1"), V::pump_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 4));  // the bookcase
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(6, 4, "pt1"), V::src1_taken));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(6, 4, "pt2"), V::src2_taken));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(6, 4, "pt3"), V::book_taken));
  ASSERT_EQ(V::srcCount, 2);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
  ASSERT_NO_FATAL_FAILURE(w.useIn(6, 3, 11, "mc", V::torch_hitted));  // the torch holder; the torch stays
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(6, 3, "pt1"), V::hammer_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
}

void firstPanels(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.examine(6, 2));  // the matchbox
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::inPanel("mc")));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::inPanel("pt1"), V::matchstick_taken));
  ASSERT_NO_FATAL_FAILURE(w.dismissPanel());
  ASSERT_NO_FATAL_FAILURE(w.examine(12, 3));  // the liquid
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::inPanel("mc")));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::inPanel("pt1"), V::gel_taken));
  ASSERT_NO_FATAL_FAILURE(w.dismissPanel());
  ASSERT_NO_FATAL_FAILURE(w.examine(22, 5));  // the book
  for (const char* page : {"mc", "mc1", "mc2", "mc3"}) ASSERT_NO_FATAL_FAILURE(w.tap(Walk::inPanel(page)));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::inPanel("pt1"), V::flower_taken));
  ASSERT_NO_FATAL_FAILURE(w.dismissPanel());
  ASSERT_NO_FATAL_FAILURE(w.examine(11, 10));  // the used torch
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::inPanel("mc")));
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::inPanel("mc1")));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::inPanel("pt1"), V::battery_taken));
  ASSERT_NO_FATAL_FAILURE(w.dismissPanel());
}

// ---- The screw box and the tools

void screwBoxAndTools(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.walkTo(5));
  ASSERT_NO_FATAL_FAILURE(w.useIn(5, 1, 25, "mc", V::rcs_hitted));  // the toolbox
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(5, 1, "pt1"), V::driver_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(1));
  ASSERT_NO_FATAL_FAILURE(w.useIn(1, 3, 21, "mc1", V::src1_hitted));
  ASSERT_NO_FATAL_FAILURE(w.use(21, Walk::in(1, 3, "mc1"), V::src2_hitted));
  ASSERT_FALSE(w.holds(21)) << "both screws used";
  ASSERT_NO_FATAL_FAILURE(w.use(26, Walk::in(1, 3, "mc2"), V::drive_hitted));
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(1, 3, "mc3")));
  ASSERT_TRUE(V::open22);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
  ASSERT_NO_FATAL_FAILURE(w.useIn(1, 5, 14, "mc", V::hammer_hitted));  // the coin box
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(1, 5, "pt1"), V::coin_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(4));
  ASSERT_NO_FATAL_FAILURE(w.useIn(4, 5, 15, "mc", V::coin_hitted));  // the coin slot
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(4, 5, "pt1"), V::krosin_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
}

// ---- The burner rig, the ladder and the gear

void burnerRigAndLadder(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.walkTo(2));
  ASSERT_NO_FATAL_FAILURE(w.useIn(2, 3, 4, "mc", V::pump_hitted));
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(2, 3, "mc1")));
  ASSERT_NO_FATAL_FAILURE(w.use(16, Walk::in(2, 3, "mc2"), V::krosin_hitted));
  ASSERT_TRUE(w.holds(16)) << "the kerosene is wanted again at the stove";
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(2, 3, "mc3")));
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(2, 3, "mc4")));
  ASSERT_NO_FATAL_FAILURE(w.use(7, Walk::in(2, 3, "mc5"), V::fire_hitted));
  ASSERT_TRUE(w.holds(7)) << "the matchstick too";
  ASSERT_NO_FATAL_FAILURE(w.use(10, Walk::in(2, 3, "mc6"), V::rrr_hitted));
  ASSERT_NO_FATAL_FAILURE(w.use(13, Walk::in(2, 3, "mc7"), V::gel_hitted));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(2, 3, "pt1"), V::water_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));

  ASSERT_NO_FATAL_FAILURE(w.use(42, Walk::hub(2) + ".ladder.mc", V::lader_hitted));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 1));  // the high shelf
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::on(2, 1, "gear.pt1"), V::gear_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));

  ASSERT_NO_FATAL_FAILURE(w.examine(17, 4));  // the water, and the brush dipped in it
  ASSERT_NO_FATAL_FAILURE(w.use(18, Walk::inPanel("mc"), V::oil_hitted));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::inPanel("pt1"), V::bruss1_taken));
  ASSERT_NO_FATAL_FAILURE(w.dismissPanel());
}

// ---- The device, the saw and the stove

void deviceSawAndStove(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.walkTo(4));
  ASSERT_NO_FATAL_FAILURE(w.useIn(4, 1, 19, "mc", V::bruss1_hitted));  // the dusty plate
  ASSERT_NO_FATAL_FAILURE(read(w, "L3Bruss1ClueCloseup"));  // the watch's order under the dust
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(3));
  ASSERT_NO_FATAL_FAILURE(w.useIn(3, 4, 1, "mc", V::stone_hitted));  // the glass case
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(3, 4, "pt1"), V::glass_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
  ASSERT_NO_FATAL_FAILURE(w.walkTo(4));
  ASSERT_NO_FATAL_FAILURE(w.useIn(4, 6, 2, "mc", V::glass_hitted));  // the frame
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(4, 6, "pt1"), V::tab_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(3));
  ASSERT_NO_FATAL_FAILURE(w.useIn(3, 6, 27, "mc", V::needle_hitted));  // the device
  ASSERT_NO_FATAL_FAILURE(w.use(28, Walk::in(3, 6, "mc1"), V::wire_hitted));
  ASSERT_NO_FATAL_FAILURE(w.use(29, Walk::in(3, 6, "mc2"), V::battery_hitted));
  ASSERT_NO_FATAL_FAILURE(w.use(3, Walk::in(3, 6, "mc3"), V::tab_hitted));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(3, 6, "pt1"), V::fit_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
  ASSERT_NO_FATAL_FAILURE(w.useIn(3, 1, 36, "mc", V::saw_hitted));  // the rope: the zoom closes by itself
  ASSERT_EQ(w.zoomFrame(3, 1), 1);
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::on(3, 1, "view.pt1"), V::red_taken));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(4));
  ASSERT_NO_FATAL_FAILURE(w.useIn(4, 7, 30, "mc", V::fit_hitted));  // the fitting
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(4, 7, "pt1"), V::key_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
  ASSERT_NO_FATAL_FAILURE(w.walkTo(3));
  ASSERT_NO_FATAL_FAILURE(w.useIn(3, 5, 31, "mc", V::key_hitted));  // the locked case
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(3, 5, "pt1"), V::cut_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(3));
  ASSERT_NO_FATAL_FAILURE(w.walkTo(5));
  ASSERT_NO_FATAL_FAILURE(w.useIn(5, 3, 32, "mc", V::cut_hitted));  // the steel bars
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(5, 3, "pt1"), V::steel_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(4));
  ASSERT_NO_FATAL_FAILURE(w.useIn(4, 4, 16, "mc", V::krosin1_hitted));  // the stove: second uses
  ASSERT_NO_FATAL_FAILURE(w.use(7, Walk::in(4, 4, "mc1"), V::fire1_hitted));
  ASSERT_FALSE(w.holds(16));
  ASSERT_FALSE(w.holds(7));
  ASSERT_NO_FATAL_FAILURE(w.use(34, Walk::in(4, 4, "mc6"), V::sets_hitted));
  ASSERT_NO_FATAL_FAILURE(w.use(33, Walk::in(4, 4, "mc7"), V::steel_hitted));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(4, 4, "pt1"), V::hot_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));
}

// ---- The map, the iron and the last clues

void mapIronAndClues(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.walkTo(6));
  ASSERT_NO_FATAL_FAILURE(w.useIn(6, 2, 37, "mc", V::red_hitted));  // the map frame
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(6, 2, "pt1"), V::map_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));
  ASSERT_NO_FATAL_FAILURE(w.examine(38, 6));  // the map: the route scratched behind the flap
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::inPanel("mc")));
  for (int k : noted("L3FlapClueCloseup")) ASSERT_TRUE(w.tapOn(Walk::inPanel("m" + std::to_string(k)))) << k;
  w.advanceMs(kStepMs);
  ASSERT_TRUE(V::puzzlesolved3);
  ASSERT_NO_FATAL_FAILURE(read(w, "L3TwelvePointSequence"));  // the code at the route's end
  ASSERT_NO_FATAL_FAILURE(w.dismissPanel());

  ASSERT_NO_FATAL_FAILURE(w.walkTo(2));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 6));  // dial lock A
  ASSERT_NO_FATAL_FAILURE(dials(w, 2, 6, noted("L3TwelvePointSequence")));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(2, 6, "pt1"), V::iron_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));
  ASSERT_FALSE(w.holds(38)) << "the map went with the lock";

  ASSERT_NO_FATAL_FAILURE(w.examine(39, 7));  // the iron, heated
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::inPanel("mc")));
  ASSERT_NO_FATAL_FAILURE(w.use(35, Walk::inPanel("mc1"), V::blue1_hitted));
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::inPanel("mc2")));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::inPanel("pt1"), V::iron1_taken));
  ASSERT_NO_FATAL_FAILURE(w.dismissPanel());

  ASSERT_NO_FATAL_FAILURE(w.walkTo(4));
  ASSERT_NO_FATAL_FAILURE(w.useIn(4, 3, 24, "mc", V::cotton_hitted));  // the clue board
  ASSERT_NO_FATAL_FAILURE(w.use(23, Walk::in(4, 3, "mc1"), V::flower_hitted));
  ASSERT_NO_FATAL_FAILURE(w.use(40, Walk::in(4, 3, "mc2"), V::iron1_hitted));
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(4, 3, "mc3")));
  ASSERT_NO_FATAL_FAILURE(read(w, "L3Seen3ClueCloseup"));
  ASSERT_TRUE(V::seen_3);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(6));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 6));  // dial lock D, from the board
  ASSERT_NO_FATAL_FAILURE(dials(w, 6, 6, noted("L3Seen3ClueCloseup")));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(6, 6, "pt1"), V::pees2_taken));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(6, 6, "pt2"), V::nife_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(5));
  ASSERT_NO_FATAL_FAILURE(w.useIn(5, 2, 41, "mc", V::nife_hitted));  // the marked panel
  ASSERT_NO_FATAL_FAILURE(read(w, "L3NifeClueCloseup"));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(5));
  ASSERT_NO_FATAL_FAILURE(w.walkTo(6));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 7));  // dial lock C, from the panel
  ASSERT_NO_FATAL_FAILURE(dials(w, 6, 7, noted("L3NifeClueCloseup")));
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(6, 7, "pt1"), V::remote_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(6));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(1));
  ASSERT_NO_FATAL_FAILURE(w.useIn(1, 4, 44, "mc", V::remote_hitted));  // the remote slot
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(1));
}

// ---- The watch, the gear, the button panel and the door

void watchGearPanelAndDoor(Walk& w) {
  ASSERT_NO_FATAL_FAILURE(w.walkTo(2));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 5));  // the watch, from the dusty plate's clue
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(2, 5, "mc")));
  for (int k : noted("L3Bruss1ClueCloseup")) {
    ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(2, 5, "m" + std::to_string(k))));
  }
  ASSERT_TRUE(V::puzzlesolved2);
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(2, 5, "pt1"), V::pees1_taken));
  ASSERT_EQ(V::peesCount, 2);
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(4));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(4, 2));  // the gears
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(4, 2, "mc")));
  ASSERT_NO_FATAL_FAILURE(w.use(20, Walk::in(4, 2, "mc1"), V::pees1_hitted));
  ASSERT_NO_FATAL_FAILURE(w.use(20, Walk::in(4, 2, "mc1"), V::pees2_hitted));
  ASSERT_NO_FATAL_FAILURE(w.use(43, Walk::in(4, 2, "mc2"), V::gear_hitted));
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(4, 2, "mc3")));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(4));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(2));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(2, 7));  // the button panel, opened by the remote
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(2, 7, "mc")));
  ASSERT_NO_FATAL_FAILURE(read(w, "L3SevenButtonOrderCloseup"));  // the order beside the buttons
  for (int k : noted("L3SevenButtonOrderCloseup")) {
    ASSERT_TRUE(w.tapOn(Walk::in(2, 7, "p" + std::to_string(k)))) << "button " << k;
  }
  w.advanceMs(kStepMs);
  ASSERT_NO_FATAL_FAILURE(w.take(Walk::in(2, 7, "pt1"), V::finalkey_taken));
  ASSERT_NO_FATAL_FAILURE(w.closeSpot(2));

  ASSERT_NO_FATAL_FAILURE(w.walkTo(6));
  ASSERT_EQ(HeldList(V::array).size(), 1) << "every other item used up or gone";
  ASSERT_TRUE(w.holds(45));
  ASSERT_NO_FATAL_FAILURE(w.openSpot(6, 5));  // the exit door
  ASSERT_NO_FATAL_FAILURE(w.tap(Walk::in(6, 5, "mc1")));
  ASSERT_TRUE(w.selectOn(45)) << "select the final key";
  ASSERT_TRUE(w.tapOn(Walk::in(6, 5, "mc"))) << "the key in the keyhole";
  ASSERT_TRUE(V::finalkey_hitted);
}

struct Visit {
  const char* what;
  std::function<void(Walk&)> play;
  const char* savedOn = nullptr;  // saved from the home dialog afterwards, and resumed after a restart
};

TEST(Level3Walkthrough, FromTheLevelSelectToTheEndPageByTapsAlone) {
  const Visit visits[] = {
      {"what lies about, the clues and the first close-ups", firstLook},
      {"the matchbox, liquid, book and torch examined", firstPanels, "f5"},
      {"the screw box and the tools", screwBoxAndTools},
      {"the burner rig, the ladder and the gear", burnerRigAndLadder},
      {"the device, the saw and the stove", deviceSawAndStove, "f3"},
      {"the map, the iron and the last clues", mapIronAndClues},
      {"the watch, the gear, the button panel and the door", watchGearPanelAndDoor},
  };
  notes().clear();
  AppRun<Walk> w;
  ASSERT_NO_FATAL_FAILURE(w->play());
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.what);
    ASSERT_NO_FATAL_FAILURE(v.play(w.game()));
    if (!v.savedOn) continue;
    ASSERT_EQ(w->level()->currentLabel(), v.savedOn);
    ASSERT_NO_FATAL_FAILURE(w->saveFromHome());
    w.restart();  // the app starts again: the statics are fresh until the resume
    ASSERT_NO_FATAL_FAILURE(w->resumeAfterRestart(v.savedOn));
  }
  const int score = w->playToEndPage(600);
  LevelDocument& level = *w->level();
  ASSERT_EQ(level.currentLabel(), "finalpages") << "the door opens onto the end page";
  EXPECT_GT(score, 0);
  EXPECT_EQ(dynamic_cast<TextField*>(w->find("red.level.total_txt"))->text, std::to_string(score));
  EXPECT_TRUE(w->shell().state().LevelCompletbg);
  EXPECT_EQ(V::so().size(), 0u) << "the level's store cleared";
  EXPECT_FALSE(level.gametimeStart);
}

}  // namespace
}  // namespace vel::test
