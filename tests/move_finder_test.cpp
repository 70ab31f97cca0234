// The move finder: which pattern it finds first, the order of the two cells of its answer,
// and the jewels it cannot see.
#include <gtest/gtest.h>

#include <array>

#include "clearing/Jewel.h"
#include "platform/random.h"
#include "play/CellScript.h"
#include "play/Supporter.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

// A board of `rows` (top row first, padded with no jewels), with the cell at `iced` under ice.
struct Case {
    // Goes to SCOPED_TRACE, so a failed check inside the shared loop says which board it came
    // from.
    const char* what;
    // The index runs against y: rows[i] holds y = 8 - i, and the character's place in the string
    // is x. In the first case "....1.." is rows[3], so its jewel stands at (4,5), and "..110.." is
    // rows[4], so its last jewel stands at (4,4).
    std::vector<std::string> rows;  // rows 8 down to 0
    // The order of the two cells is part of the answer: "(4,4)(4,5)" and "(4,5)(4,4)" name the
    // same swap, but only the one written here passes.
    std::string expected;           // "(x,y)(x,y)" or "none"
    // A negative x means no ice. Cases that leave this field out get the default, and the loop
    // tests x before using it as an index.
    Vec2 iced{-1, -1};
};

// Coordinates are kept as floats in Vec2, so they are cut to whole numbers before printing;
// otherwise std::to_string would give "4.000000". Two calls joined together make the form the
// tables use, such as "(4,4)(4,5)".
std::string Cell(Vec2 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + "," +
           std::to_string(static_cast<int>(p.y)) + ")";
}

// Runs the search as the game would ask for it, through MoveSupportGameObject, and checks both
// forms of its answer: the cells in Result and the jewels returned. In the diagonal case the 2 at
// (3,4) has a 2 at each lower corner, (2,3) and (4,3), so swapping it with the 3 at (3,3) makes
// three in a row; the moving jewel is named first there, while the pair patterns name the gap
// first.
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
        // Declared inside the loop, so the game of one case is gone before the next case creates
        // its own.
        test::TestGame game;
        test::BuildBoard(game, c.rows);
        // The ice code goes in after the board is built and before the finder looks at it. The
        // guard keeps the default of -1 from being used as an array index. Ice is the sole
        // difference in its case: the same rows without it appear in the pattern table below and
        // answer "(4,4)(4,5)", while with 25 at map[4][4] the gap cell is unusable and the answer
        // is "none".
        if (c.iced.x >= 0)
            CellScript::map[static_cast<int>(c.iced.x)][static_cast<int>(c.iced.y)] = 25;
        // A new finder for each case, so a Result left by an earlier board cannot pass for this
        // one's answer.
        Supporter finder;
        // The call leaves the two cells in finder.Result and returns the jewels standing on them,
        // in the same order.
        const auto jewels = finder.MoveSupportGameObject();
        // Boards without a move are checked apart, because their jewel references are empty and
        // the position checks further down would dereference them.
        if (std::string(c.expected) == "none") {
            EXPECT_TRUE(Supporter::IsNone(finder.Result));
            EXPECT_FALSE(jewels[0]);
            EXPECT_FALSE(jewels[1]);
            continue;
        }
        EXPECT_EQ(Cell(finder.Result[0]) + Cell(finder.Result[1]), c.expected);
        // ASSERT rather than EXPECT, since the last check reads PosMap through both references. A
        // failure here ends the whole test, leaving the later cases unrun.
        ASSERT_TRUE(jewels[0]);
        ASSERT_TRUE(jewels[1]);
        // Ties the returned jewels to the cells: a finder that found the right cells but returned
        // the jewels in the other order would pass the check on Result and fail here.
        EXPECT_EQ(Cell(jewels[0]->PosMap) + Cell(jewels[1]->PosMap), c.expected);
    }
}

// Which of the finder's operations a row of the pattern table asks, and with what: the whole
// search, or one operation on its own where the search would meet an earlier pattern first.
enum class Ask { Search, positionChecker, YChecker, XChecker };

// One row of the table: a board, the codes laid over it, the operation to run and the pair it must
// answer. The rows share one loop, so adding a pattern or a tie-break needs a new row and no new
// code.
struct PatternCase {
    const char* what;
    std::vector<std::string> rows;          // rows 8 down to 0: a colour digit, B, or '.'
    // Each entry is written to CellScript::map[x][y] once the board stands, so {4, 3, 14} puts
    // code 14 on the jewel at (4,3). Empty for boards without locks or ice.
    std::vector<std::array<int, 3>> codes;  // x, y and the lock or ice code of that cell
    // Search is the usual choice. The single operations serve tie-breaks that the whole search
    // would not reach, because it stops at the first cell that gives a move.
    Ask ask;
    // Left as zeros for Search, which takes no arguments, and the last two stay zero for
    // positionChecker. For YChecker, {3, 4, 2, 4} means the jewel at (3,4) with its partner v at
    // (2,4), so the gap looked at is the next cell along, (1,4).
    std::array<int, 4> args;  // positionChecker: x, y; YChecker and XChecker: x, y, v.x, v.y
    const char* expected;     // "(x,y)(x,y)" or "none"
};

// The tie-breaks put two answers on one board and expect the one that is tried first. Some must
// bypass the search: in "row pair to the left: below before above" the scan comes to (2,4) before
// (3,4), and the corners (1,3) and (1,5) already give (2,4) a diagonal move into (1,4). YChecker
// called directly with the pair (3,4) and (2,4) still shows which source wins, (1,3) below or
// (1,5) above.
TEST(MoveFinderTest, EveryPatternAndTieBreakAnswersItsPair) {
    // Test that each pattern of the finder, and each order in which it tries sources, sides,
    // corners, neighbours and cells, gives the pair the rules name, and that locked and iced
    // jewels neither complete nor fill a pattern.
    const PatternCase cases[] = {
        {"row pair to the right: the jewel below the gap cell",
         {".......", ".......", ".......", ".......", "..110..", "....1..", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(4,4)(4,3)"},
        {"row pair to the right: the jewel above the gap cell",
         {".......", ".......", ".......", "....1..", "..110..", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(4,4)(4,5)"},
        {"row pair to the right: below before above",
         {".......", ".......", ".......", "....1..", "..110..", "....1..", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(4,4)(4,3)"},
        {"row pair to the right: one further on",
         {".......", ".......", ".......", ".......", "..1101.", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(4,4)(5,4)"},
        {"row pair to the right: above before one further on",
         {".......", ".......", ".......", "....1..", "..1101.", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(4,4)(4,5)"},
        {"row pair to the left: the jewel below the gap cell",
         {".......", ".......", ".......", ".......", ".011...", ".1.....", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(1,4)(1,3)"},
        {"row pair to the left: the jewel above the gap cell",
         {".......", ".......", ".......", ".1.....", ".011...", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(1,4)(1,5)"},
        {"row pair to the left: one further on",
         {".......", ".......", ".......", ".......", "1011...", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(1,4)(0,4)"},
        {"row pair to the left: below before above",
         {".......", ".......", ".......", ".1.....", ".011...", ".1.....", ".......", ".......",
          "......."},
         {},
         Ask::YChecker,
         {3, 4, 2, 4},
         "(1,4)(1,3)"},
        {"row pair to the left: above before one further on",
         {".......", ".......", ".......", ".1.....", "1011...", ".......", ".......", ".......",
          "......."},
         {},
         Ask::YChecker,
         {3, 4, 2, 4},
         "(1,4)(1,5)"},
        {"row pair to the right with no jewel in the gap cell",
         {".......", ".......", ".......", "....1..", "..11...", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "none"},
        {"row pair to the left with no jewel in the gap cell",
         {".......", ".......", ".......", ".......", "..11...", ".1.....", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "none"},
        {"column pair upward: the jewel left of the gap cell",
         {".......", ".......", ".......", ".......", "..10...", "...1...", "...1...", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(2,4)"},
        {"column pair upward: the jewel right of the gap cell",
         {".......", ".......", ".......", ".......", "...01..", "...1...", "...1...", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(4,4)"},
        {"column pair upward: left before right",
         {".......", ".......", ".......", ".......", "..101..", "...1...", "...1...", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(2,4)"},
        {"column pair upward: one further on",
         {".......", ".......", ".......", "...1...", "...0...", "...1...", "...1...", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(3,5)"},
        {"column pair upward: right before one further on",
         {".......", ".......", ".......", "...1...", "...01..", "...1...", "...1...", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(4,4)"},
        {"column pair downward: the jewel left of the gap cell",
         {".......", ".......", "...1...", "...1...", "..10...", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(2,4)"},
        {"column pair downward: the jewel right of the gap cell",
         {".......", ".......", "...1...", "...1...", "...01..", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(4,4)"},
        {"column pair downward: one further on",
         {".......", ".......", "...1...", "...1...", "...0...", "...1...", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(3,3)"},
        {"column pair downward: right before one further on",
         {".......", ".......", "...1...", "...1...", "...01..", "...1...", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(4,4)"},
        {"column pair downward: left before right",
         {".......", ".......", "...1...", "...1...", "..101..", ".......", ".......", ".......",
          "......."},
         {},
         Ask::XChecker,
         {3, 6, 3, 5},
         "(3,4)(2,4)"},
        {"column pair upward with no jewel in the gap cell",
         {".......", ".......", ".......", ".......", "..1....", "...1...", "...1...", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "none"},
        {"column pair downward with no jewel in the gap cell",
         {".......", ".......", "...1...", "...1...", "..1....", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "none"},
        {"diagonal corners below: the gap under the jewel",
         {".......", ".......", ".......", ".......", "...2...", "..232..", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(3,3)"},
        {"diagonal corners on the left: the gap beside it",
         {".......", ".......", ".......", "..2....", "..32...", "..2....", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(2,4)"},
        {"diagonal corners on the right",
         {".......", ".......", ".......", "....2..", "...23..", "....2..", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(4,4)"},
        {"diagonal corners above",
         {".......", ".......", ".......", "..232..", "...2...", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(3,5)"},
        {"diagonal corners: below before left",
         {".......", ".......", ".......", "..2....", "..32...", "..232..", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(3,3)"},
        {"diagonal corners: left before right, a gap without a jewel passed over",
         {".......", ".......", ".......", "..232..", "..323..", "..2.2..", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(2,4)"},
        {"diagonal corners: right before above",
         {".......", ".......", ".......", "..232..", "...23..", "....2..", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(4,4)"},
        {"diagonal corners opposite each other",
         {".......", ".......", ".......", "....2..", "...2...", "..2....", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "none"},
        {"a pair's pattern before the diagonal one",
         {".......", ".......", ".......", ".1.....", ".0110..", ".1..1..", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(4,4)(4,3)"},
        {"the left neighbour's pattern before the right one's",
         {".......", ".......", ".......", ".......", ".01110.", ".1...1.", ".......", ".......",
          "......."},
         {},
         Ask::positionChecker,
         {3, 4},
         "(1,4)(1,3)"},
        {"colour bomb: x+1 first",
         {".......", ".......", ".......", "...5...", "..3B4..", "...5...", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(4,4)"},
        {"colour bomb: x-1 when x+1 has no jewel",
         {".......", ".......", ".......", "...5...", "..3B...", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(2,4)"},
        {"colour bomb: y+1 when no jewel beside it",
         {".......", ".......", ".......", "...5...", "...B...", "...4...", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(3,5)"},
        {"colour bomb: y-1 last",
         {".......", ".......", ".......", ".......", "...B...", "...4...", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(3,3)"},
        {"colour bomb: its empty neighbours count as pairs too",
         {".......", ".......", ".......", ".......", "..B.0..", "....B..", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(4,4)(4,3)"},
        {"a lone colour bomb",
         {".......", ".......", ".......", ".......", "...B...", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "none"},
        {"a colour bomb beside the star alone: the board refuses that swap",
         {".......", ".......", ".......", ".......", "...BS..", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "none"},
        {"a colour bomb passes over the star to its next neighbour",
         {".......", ".......", ".......", "...S...", "..2BS..", ".......", ".......", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,4)(2,4)"},
        {"a locked jewel does not complete a row",
         {".......", ".......", ".......", ".......", "..110..", "....1..", ".......", ".......",
          "......."},
         {{4, 3, 14}},
         Ask::Search,
         {},
         "none"},
        {"a jewel in ice does not make a pair",
         {".......", ".......", ".......", ".......", "..110..", "....1..", ".......", ".......",
          "......."},
         {{3, 4, 25}},
         Ask::Search,
         {},
         "none"},
        {"a locked gap cell is no gap",
         {".......", ".......", ".......", ".......", "..110..", "....1..", ".......", ".......",
          "......."},
         {{4, 4, 14}},
         Ask::Search,
         {},
         "none"},
        {"a locked diagonal corner",
         {".......", ".......", ".......", ".......", "...2...", "..232..", ".......", ".......",
          "......."},
         {{4, 3, 34}},
         Ask::Search,
         {},
         "none"},
        {"a colour bomb beside locked jewels only",
         {".......", ".......", ".......", ".......", "..0B0..", ".......", ".......", ".......",
          "......."},
         {{2, 4, 14}, {4, 4, 15}},
         Ask::Search,
         {},
         "none"},
        {"columns are scanned from the left",
         {".......", ".B0....", ".......", ".......", ".......", ".......", ".......", ".......",
          "..B0..."},
         {},
         Ask::Search,
         {},
         "(1,7)(2,7)"},
        {"a column is scanned from the bottom",
         {".......", ".......", "...B0..", ".......", ".......", ".......", "...B0..", ".......",
          "......."},
         {},
         Ask::Search,
         {},
         "(3,2)(4,2)"},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame game;
        test::BuildBoard(game, c.rows);
        // The codes must follow BuildBoard, which needs to have set up the board first, and come
        // before the finder is asked, or the locked and iced rows would be searched as plain
        // boards and find moves.
        for (const auto& [x, y, code] : c.codes)
            CellScript::map[x][y] = code;
        Supporter finder;
        // The branches below bring their different kinds of answer into this one form, two cells,
        // so that a single comparison at the end serves them.
        std::array<Vec2, 2> got{};
        const auto [x, y, vx, vy] = c.args;
        // The checkers take the partner cell as a Vec2, hence the conversion to float. For the
        // other two operations v is (0,0) and goes unused.
        const Vec2 v{static_cast<float>(vx), static_cast<float>(vy)};
        // There is no default branch: a new value of Ask needs its own case, or got would stay at
        // two zero cells and be compared as if it were an answer.
        switch (c.ask) {
            case Ask::Search:
                // The returned jewels are dropped here, as the first test already checks them
                // against Result.
                finder.MoveSupportGameObject();
                got = finder.Result;
                break;
            case Ask::positionChecker:
                // positionChecker works on the finder's own grid, virtualjewel, not on the scene's
                // jewels. Called without the full search, it needs that grid filled from the board
                // first; the same holds for the two checkers below.
                finder.SetVirtualJewel();
                // A checker returns a Move, four numbers in a row; Cells turns it into the two
                // positions that Result would hold.
                got = Supporter::Cells(finder.positionChecker(x, y));
                break;
            case Ask::YChecker:
                finder.SetVirtualJewel();
                // Mind the order: the partner v comes first, then the jewel's own x and y, whereas
                // args lists x and y first.
                got = Supporter::Cells(finder.YChecker(v, x, y));
                break;
            case Ask::XChecker:
                finder.SetVirtualJewel();
                got = Supporter::Cells(finder.XChecker(v, x, y));
                break;
        }
        // "none" stands in for the cells when there is no move, so rows with and without an answer
        // go through the same comparison of strings. The std::string operand makes this a
        // comparison of the text, not of pointers.
        EXPECT_EQ(Supporter::IsNone(got) ? "none" : Cell(got[0]) + Cell(got[1]), c.expected);
    }
}

// This outcome differs from "none". Boards that answer "none" have usable jewels without a move,
// and give back empty references; here there is no usable cell to try, so the finder returns a
// real jewel, twice. Code that asks the finder for a hint has to expect both outcomes.
TEST(MoveFinderTest, WithNoUsableJewelTheJewelAtTheCornerComesBackTwice) {
    // Test that when every jewel stands under lock or ice, the finder keeps its starting
    // answer and returns the jewel at (0, 0) for both cells.
    test::TestGame game;
    // The three jewels at (0,0), (1,0) and (0,1) share a colour, and the last argument, 15, is the
    // code they stand under. A jewel at (0,0) is needed for the checks below: without one, an
    // empty reference compared with another empty one would prove nothing.
    test::BuildBoard(game,
                     {".......", ".......", ".......", ".......", ".......", ".......", ".......",
                      "1......", "11....."},
                     15);
    // The finder must be new, because the test is about the value Result has before a search has
    // changed it.
    Supporter finder;
    const auto jewels = finder.MoveSupportGameObject();
    EXPECT_EQ(Cell(finder.Result[0]) + Cell(finder.Result[1]), "(0,0)(0,0)");
    // Compares the references themselves, so it must be the very jewel on the board and not
    // another of the same colour.
    EXPECT_TRUE(jewels[0] == test::JewelAt(0, 0));
    EXPECT_TRUE(jewels[1] == test::JewelAt(0, 0));
}

// Holds Search against a plain model of it: walk the cells in scan order, ask positionChecker
// about each usable one and stop at the first move. Both sides rely on positionChecker, so this
// test covers the scan, its order and the cells it passes over; the pattern table above covers the
// patterns themselves.
TEST(MoveFinderTest, TheFullSearchAgreesWithTryingEveryCellInScanOrder) {
    // Test that the search answers, on many random boards with colour bombs, star jewels,
    // gaps and iced cells, exactly what trying every usable cell in scan order answers,
    // none included.
    test::TestGame game;
    // Nine rows of seven cells without jewels. The random boards are never placed in the scene;
    // they are written straight into the finder's grid, which saves building 3000 boards.
    test::BuildBoard(game, std::vector<std::string>(9, "......."));
    // A fixed seed gives the same boards in each run, so the board number in a failure message is
    // enough to find that board again.
    RandomGenerator rng(5);
    // One finder serves the whole run. That works because the loops below write each of the 63
    // cells anew for every board, leaving nothing of the previous one in the grid.
    Supporter finder;
    int moves = 0, nones = 0;
    for (int board = 0; board < 3000; ++board) {
        // Goes through 3 to 7 colours in turn: board 0 has 3, board 4 has 7, board 5 has 3 again.
        // Few colours make moves common and many make them rare, so that both kinds of board turn
        // up.
        const int colours = 3 + board % 5;
        for (int x = 0; x < 7; ++x)
            for (int y = 0; y < 9; ++y) {
                // Low draws give the special cells: 0 to 2 a cell without a usable jewel (-1, for
                // gaps and ice alike), 3 the value 9 and 4 the value 99. The rest become a colour
                // by remainder: a draw of 12 is colour 0 with 3 colours and colour 5 with 7.
                // Colours stay at 6 or below, so they cannot collide with 9 or 99.
                const int r = rng.Range(0, 40);
                finder.virtualjewel[x][y] = r < 3 ? -1 : r == 3 ? 9 : r == 4 ? 99 : r % colours;
            }
        // Four zeros are the finder's starting answer, the one the test before this sees on a
        // board without a usable jewel. If the loops skip every cell, this is what Search must
        // return too.
        Supporter::Move expected = {0, 0, 0, 0};
        // Columns from the left and each column from the bottom, the order the last two rows of
        // the pattern table pin down. Swapping the two loops would choose another move on boards
        // that have several.
        for (int x = 0; x < 7; ++x) {
            bool done = false;
            for (int y = 0; y < 9 && !done; ++y) {
                // Skipped cells must leave expected as it was, since the answer on a board without
                // moves is that of the last usable cell tried.
                if (finder.virtualjewel[x][y] < 0) continue;
                expected = finder.positionChecker(x, y);
                // Ends the inner loop at the first move, through its condition, so that a later
                // cell cannot overwrite the answer.
                done = !Supporter::IsNone(expected);
            }
            // The inner loop's end leaves just that column; without this break the next column
            // would replace the move already found.
            if (done) break;
        }
        // Search is called directly because the grid is already filled. MoveSupportGameObject
        // answers for the jewels in the scene, and the scene here is empty.
        const Supporter::Move got = finder.Search();
        // Stops at the first board that differs, as one wrong rule would probably fail on many of
        // the 3000.
        ASSERT_TRUE(got == expected) << "board " << board;
        (Supporter::IsNone(got) ? nones : moves) += 1;
    }
    // Makes sure the comparison met both outcomes. Were the draws changed so that each board had a
    // move, or none had, the loop would still pass while testing half of what it claims.
    EXPECT_GT(nones, 0);
    EXPECT_GT(moves, 0);
}

}  // namespace
}  // namespace jc
