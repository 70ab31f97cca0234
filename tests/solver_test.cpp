// The solver bot's choices on boards laid by hand, where the move finder's first move (at the
// left edge) does nothing for the level and another move does: the solver plays the other one,
// through the pointer, as a player would.
#include <gtest/gtest.h>

#include "board/JewelCodes.h"
#include "clearing/Cell.h"
#include "play/BoardQuiet.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "tests/board_fixtures.h"
#include "tools/players/bot.h"

namespace jc {
namespace {

// Six colours that line up nothing, with two moves planted: the finder's, a column of 2 at the
// bottom left, and another at the right or in the middle.
const std::vector<std::string> kIceBoard = {
    "0123450", "3450123", "0123450", "3450123", "0123440",
    "3450124", "0223454", "2450123", "2123450",
};
const std::vector<std::string> kStarBoard = {
    "012S450", "3450123", "0123450", "3450123", "0143450",
    "3454123", "0223450", "2450123", "2123450",
};

// Plays until the bot has pressed one pair and the board is quiet again.
void OneMove(test::TestGame& game, Bot& bot) {
    while (bot.counts().moves < 1 && bot.counts().frames < 600)
        ASSERT_TRUE(bot.Step());
    ASSERT_EQ(bot.counts().moves, 1);
    game.Frames(2);
    while (!IsBoardQuiet() && bot.counts().frames < 1200)
        game.Frames(1);
}

bool LeftColumnUntouched() {
    const Jewel* a = test::JewelAt(0, 0).get();
    const Jewel* b = test::JewelAt(0, 1).get();
    return a && b && a->type == 2 && b->type == 2;
}

TEST(SolverTest, BreaksTheIceRatherThanPlayTheFindersMoveOnPlainCells) {
    // Test that in the clearing stage the solver plays the move beside an iced cell, breaking
    // the ice, where the move finder's move would clear plain cells at the left edge.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    std::vector<std::vector<int>> codes = test::Codes(1);
    codes[8 - 5][6] = 15;  // ice on (6, 5)
    test::StartPlayBoard(game, assets, 1, codes, kIceBoard);
    Bot bot(game.engine(), game.backend(), Bot::Style::Solver);
    OneMove(game, bot);
    EXPECT_EQ(CellScript::map[6][5], 1) << "the ice is broken";
    EXPECT_TRUE(LeftColumnUntouched());
}

TEST(SolverTest, BringsTheStarDownRatherThanPlayTheFindersMove) {
    // Test that in the star stage the solver plays a move that clears a jewel below the star,
    // which comes down a row, where the move finder's move would clear jewels in another column.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 1, test::Codes(1), kStarBoard);
    // Every cell cleared already, the star on the top cell of column 3.
    for (const auto& column : CellScript::Cells)
        for (const Ref<Cell>& ref : column)
            if (Cell* c = ref.get()) {
                c->Type = 0;
                c->isEmpty = true;
            }
    MapLoader::CellNotEmpty = 0;
    MapLoader::Starwin = true;
    MapLoader::starwin = test::JewelAt(3, 8);
    Bot bot(game.engine(), game.backend(), Bot::Style::Solver);
    OneMove(game, bot);
    ASSERT_TRUE(MapLoader::starwin);
    EXPECT_EQ(MapLoader::starwin->PosMap, (Vec2{3, 7}));
    EXPECT_TRUE(LeftColumnUntouched());
}

}  // namespace
}  // namespace jc
