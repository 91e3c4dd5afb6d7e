#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "props/clue_table.h"
#include "support/game_driver.h"

namespace vel::test {

// The row of `table` for the prop that checks the answer; fails the test when
// the table has none.
const ClueRow& clueFor(const std::vector<ClueRow>& table, const std::string& prop);

// What the clue shows on screen now, read as a player would: its text, or the
// answer its drawn art declares. Fails when the clue is not on the stage and
// shown (an instance of the row's symbol on the row's frame, the child and
// every ancestor visible and not transparent, its box on the screen).
::testing::AssertionResult readClue(GameDriver& driver, const ClueRow& row, std::string& shown);
// The same, failing the running test and returning "" when it is not shown.
std::string shownClue(GameDriver& driver, const ClueRow& row);

}  // namespace vel::test
