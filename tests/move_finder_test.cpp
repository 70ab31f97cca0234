// The move finder: which pattern it finds first, the order of the two cells of its answer,
// and the jewels it cannot see.
#include <gtest/gtest.h>

#include "clearing/Jewel.h"
#include "input/Supporter.h"
#include "platform/random.h"
#include "play/CellScript.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

// A board of `rows` (top row first, padded with no jewels), with the cell at `iced` under ice.
struct Case {
    const char* what;
    std::vector<std::string> rows;  // rows 8 down to 0
    std::string expected;           // "(x,y)(x,y)" or "none"
    Vec2 iced{-1, -1};
};

std::string Cell(Vec2 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + "," +
           std::to_string(static_cast<int>(p.y)) + ")";
}

TEST(MoveFinderTest, PatternsAreTriedInOrderAndTheAnswerNamesTheGapFirst) {
    // Test that the finder answers with the gap cell and the jewel to move into it for row
    // and column pairs (below before above, beside before one further on), the jewel and the
    // gap for a diagonal pattern, the colour bomb first for a colour bomb, and none otherwise.
    const Case cases[] = {
        {"row pair, jewel above the gap",
         {".......", ".......", ".......", "....1..", "..110..", "....2..", ".......", ".......",
          "......."},
         "(4,4)(4,5)"},
        {"row pair, below before above",
         {".......", ".......", ".......", "....1..", "..110..", "....1..", ".......", ".......",
          "......."},
         "(4,4)(4,3)"},
        {"row pair, one further on",
         {".......", ".......", ".......", ".......", "..1101.", ".......", ".......", ".......",
          "......."},
         "(4,4)(5,4)"},
        {"row pair with an empty gap cell",
         {".......", ".......", ".......", "....1..", "..11...", ".......", ".......", ".......",
          "......."},
         "none"},
        {"row pair with the gap cell under ice",
         {".......", ".......", ".......", "....1..", "..110..", ".......", ".......", ".......",
          "......."},
         "none",
         {4, 4}},
        {"column pair, jewel left of the gap",
         {".......", ".......", ".......", ".......", "..10...", "...1...", "...1...", ".......",
          "......."},
         "(3,4)(2,4)"},
        {"diagonal corners on one side",
         {".......", ".......", ".......", ".......", "...2...", "..232..", ".......", ".......",
          "......."},
         "(3,4)(3,3)"},
        {"diagonal corners opposite each other",
         {".......", ".......", ".......", "....2..", "...2...", "..2....", ".......", ".......",
          "......."},
         "none"},
        {"colour bomb, right before left",
         {".......", ".......", ".......", ".......", "..3B4..", ".......", ".......", ".......",
          "......."},
         "(3,4)(4,4)"},
        {"colour bomb with only vertical neighbours",
         {".......", ".......", ".......", "...5...", "...B...", "...4...", ".......", ".......",
          "......."},
         "(3,4)(3,5)"},
        {"the earliest cell in scan order decides",
         {".......", ".......", ".......", ".......", ".......", ".......", "......B", "0300..4",
          "......."},
         "(1,1)(0,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame game;
        test::BuildBoard(game, c.rows);
        if (c.iced.x >= 0)
            CellScript::map[static_cast<int>(c.iced.x)][static_cast<int>(c.iced.y)] = 25;
        Supporter finder;
        const auto jewels = finder.MoveSupportGameObject();
        if (std::string(c.expected) == "none") {
            EXPECT_TRUE(Supporter::IsNone(finder.Result));
            EXPECT_FALSE(jewels[0]);
            EXPECT_FALSE(jewels[1]);
            continue;
        }
        EXPECT_EQ(Cell(finder.Result[0]) + Cell(finder.Result[1]), c.expected);
        ASSERT_TRUE(jewels[0]);
        ASSERT_TRUE(jewels[1]);
        EXPECT_EQ(Cell(jewels[0]->PosMap) + Cell(jewels[1]->PosMap), c.expected);
    }
}

TEST(MoveFinderTest, WithNoUsableJewelTheJewelAtTheCornerComesBackTwice) {
    // Test that when every jewel stands under lock or ice, the finder keeps its starting
    // answer and returns the jewel at (0, 0) for both cells.
    test::TestGame game;
    test::BuildBoard(game,
                     {".......", ".......", ".......", ".......", ".......", ".......", ".......",
                      "1......", "11....."},
                     15);
    Supporter finder;
    const auto jewels = finder.MoveSupportGameObject();
    EXPECT_EQ(Cell(finder.Result[0]) + Cell(finder.Result[1]), "(0,0)(0,0)");
    EXPECT_TRUE(jewels[0] == test::JewelAt(0, 0));
    EXPECT_TRUE(jewels[1] == test::JewelAt(0, 0));
}

TEST(MoveFinderTest, TheFullSearchAgreesWithTryingEveryCellInScanOrder) {
    // Test that the search answers, on many random boards with colour bombs, star jewels,
    // gaps and iced cells, exactly what trying every usable cell in scan order answers,
    // none included.
    test::TestGame game;
    test::BuildBoard(game, std::vector<std::string>(9, "......."));
    RandomGenerator rng(5);
    Supporter finder;
    int moves = 0, nones = 0;
    for (int board = 0; board < 3000; ++board) {
        const int colours = 3 + board % 5;
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 9; ++y) {
                const int r = rng.Range(0, 40);
                finder.virtualjewel[x][y] = r < 3 ? -1 : r == 3 ? 9 : r == 4 ? 99 : r % colours;
            }
        Supporter::Move expected = {0, 0, 0, 0};
        for (int x = 0; x < 7; ++x) {
            bool done = false;
            for (int y = 0; y < 9 && !done; ++y) {
                if (finder.virtualjewel[x][y] < 0) continue;
                expected = finder.positionChecker(x, y);
                done = !Supporter::IsNone(expected);
            }
            if (done) break;
        }
        const Supporter::Move got = finder.Search();
        ASSERT_TRUE(got == expected) << "board " << board;
        (Supporter::IsNone(got) ? nones : moves) += 1;
    }
    EXPECT_GT(nones, 0);
    EXPECT_GT(moves, 0);
}

}  // namespace
}  // namespace jc
