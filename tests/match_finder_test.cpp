// The match finder: row and column runs through a position, in ascending order, and which
// neighbours may take part.
#include <gtest/gtest.h>

#include "clearing/Jewel.h"
#include "clearing/JewelController.h"
#include "play/CellScript.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

PosList Line(std::initializer_list<Vec2> cells) {
    PosList out;
    for (Vec2 c : cells)
        out.push_back(c);
    return out;
}

std::string Show(const PosList& l) {
    std::string s;
    for (Vec2 p : l)
        s += "(" + std::to_string(static_cast<int>(p.x)) + "," +
             std::to_string(static_cast<int>(p.y)) + ")";
    return s;
}

TEST(MatchFinderTest, RunsComeBackInAscendingOrderWithTheAskedPositionInside) {
    // Test that a row or column run is found from any of its positions, listed from the left
    // or the bottom, that one neighbour is not a run, and that the star never matches.
    test::TestGame game;
    test::BuildBoard(game, {"S......",  // row 8
                            "3......",  // row 7
                            "4......",  // row 6
                            "1......",  // row 5
                            "2225141",  // row 4
                            "1.3....",  // row 3
                            "1.3....",  // row 2
                            "..3....",  // row 1
                            "......."});
    struct Case {
        const char* what;
        bool row;
        int type, x, y;
        PosList expected;
    };
    const Case cases[] = {
        {"asked in the middle", true, 2, 1, 4, Line({{0, 4}, {1, 4}, {2, 4}})},
        {"asked at the right end", true, 2, 2, 4, Line({{0, 4}, {1, 4}, {2, 4}})},
        {"asked at the left end", true, 2, 0, 4, Line({{0, 4}, {1, 4}, {2, 4}})},
        {"one neighbour each side", true, 1, 5, 4, Line({{4, 4}, {5, 4}, {6, 4}})},
        {"asked position not tested", true, 2, 3, 4, Line({{0, 4}, {1, 4}, {2, 4}, {3, 4}})},
        {"one neighbour only", true, 5, 4, 4, {}},
        {"column from the bottom", false, 3, 2, 1, Line({{2, 1}, {2, 2}, {2, 3}})},
        {"column both sides", false, 1, 0, 4, Line({{0, 2}, {0, 3}, {0, 4}, {0, 5}})},
        {"the star jewel never matches", false, 99, 0, 8, {}},
        {"row through a column run", true, 1, 0, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PosList got = c.row ? JewelController::RowChecker(c.type, c.y, c.x)
                                  : JewelController::ColumnChecker(c.type, c.x, c.y);
        EXPECT_EQ(Show(got), Show(c.expected));
    }
}

TEST(MatchFinderTest, LockedIcedMovingOrClearingNeighboursEndTheScan) {
    // Test that a neighbour on a lock or ice cell, one still moving, or one being cleared
    // stops the scan on its side, so the run there is not found.
    struct Case {
        const char* what;
        int code;  // cell code of (1, 0)
        bool moving, clearing;
        bool found;
    };
    const Case cases[] = {
        {"plain", 1, false, false, true},         {"lock", 14, false, false, false},
        {"ice", 25, false, false, false},         {"moving", 1, true, false, false},
        {"being cleared", 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame game;
        test::BuildBoard(game, {".......", ".......", ".......", ".......", ".......", ".......",
                                ".......", ".......", "444...."});
        CellScript::map[1][0] = c.code;
        test::JewelAt(1, 0)->isMove = c.moving;
        test::JewelAt(1, 0)->isDestroy = c.clearing;
        EXPECT_EQ(JewelController::RowChecker(4, 0, 2).size(), c.found ? 3 : 0);
        EXPECT_EQ(JewelController::RightChecker(4, 0, 0).size(), c.found ? 2 : 0);
    }
}

}  // namespace
}  // namespace jc
