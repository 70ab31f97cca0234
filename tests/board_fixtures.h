// Helpers for board tests: level maps written to a scratch assets folder, the play screen
// started on one of them the way the level screen or the home menu starts it, and small
// boards of jewels laid out by hand for the finders.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/Board.h"
#include "clearing/Jewel.h"
#include "tests/harness.h"
#include "tests/temp_assets.h"

namespace jc::test {

// Nine lines of seven tab-separated codes, top row first, each line ended by a line feed.
std::string MapText(const std::vector<std::vector<int>>& rowsTopFirst);
// A map of one code everywhere.
std::string UniformMap(int code);

// Sets the game up as the level screen (campaign) or the home menu (classic) does and loads
// the play screen.
void StartPlay(TestGame& game, int mode, const std::string& mapName, int level = 1);

// Frames until every jewel of the board rests (none falling), at most `maxFrames`.
bool UntilBoardRests(TestGame& game, int maxFrames = 1200);
// Frames until the board has jewels and is quiet: every cascade has ended.
bool UntilBoardQuiet(TestGame& game, int maxFrames = 6000);
int JewelCount();

// A fixture board: cell codes everywhere `code`, and the board's letters (board/BoardLetters.h)
// in `rowsTopFirst`: a jewel of a colour, a colour bomb or the star jewel resting at its
// position, a cell without one, or a hole.
void BuildBoard(TestGame& game, const std::vector<std::string>& rowsTopFirst, int code = 1);
Ref<Jewel> JewelAt(int x, int y);

// The real play screen with its start routine held back, so nothing falls in: the cells of
// `codes` (nine rows of seven, top row first) are built, the drop timer and the combo clock
// run, the board root sits in its final place, and the jewels of `jewels` (rows top first,
// as for BuildBoard; fewer rows fill the bottom of the board) are laid on it by hand from the
// scene's jewel template. Refills stay off unless `refill`.
void StartPlayBoard(TestGame& game, TempAssets& assets, int mode,
                    const std::vector<std::vector<int>>& codes,
                    const std::vector<std::string>& jewels, bool refill = false);
// A jewel made from the scene's template and laid at rest on (x, y): 0..6 a colour, 9 a colour
// bomb, 99 the star jewel, with their marks.
Ref<Jewel> PlaceJewel(int x, int y, int type, int powerUp = 0);
// Jewel rows (top first, as for StartPlayBoard) of six colours laid so that no swap lines up
// three: colour (x + 3 y) % 6.
std::vector<std::string> NoMoveRows();
// Nine rows of seven of one code.
std::vector<std::vector<int>> Codes(int code);
// The world point at the centre of board position (x, y).
Vec2 BoardPoint(int x, int y);

}  // namespace jc::test
