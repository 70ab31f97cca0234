// A jewel's fall over holes and onto locks, the star jewel's win, and the nudge.
#include <gtest/gtest.h>

#include <algorithm>

#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "platform/presentation.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/Menu.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

// Column 0 of the fixture, bottom row first: its cell codes and its jewels ('.' none).
struct ColumnCase {
    const char* what;
    std::vector<int> codes;  // rows 0..8
    std::string jewels;      // rows 0..8
    std::string after;       // rows 0..8 once everything rests
};

TEST(FallingTest, JewelsFallOverHolesAndStopAboveLocks) {
    // Test that the fall pass drops each jewel to the lowest free cell above the next lock,
    // passing holes, and never moves a jewel on a lock.
    const ColumnCase cases[] = {
        {"into the gap", {1, 1, 1, 1, 1, 1, 1, 1, 1}, "0..12.3..", "0123....."},
        {"over a hole", {1, 0, 1, 1, 1, 1, 1, 1, 1}, "...45....", "4.5......"},
        {"onto a lock", {1, 1, 14, 1, 1, 1, 1, 1, 1}, "..3..4...", "..34....."},
        {"locked jewel stays", {1, 1, 24, 1, 1, 1, 1, 1, 1}, "..3......", "..3......"},
        {"hole at the bottom", {0, 1, 1, 1, 1, 1, 1, 1, 1}, "......5..", ".5......."},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame game;
        std::vector<std::string> rows(9, ".......");
        for (int y = 0; y < 9; ++y)
            rows[static_cast<std::size_t>(8 - y)][0] = c.jewels[static_cast<std::size_t>(y)];
        test::BuildBoard(game, rows);
        for (int y = 0; y < 9; ++y)
            CellScript::map[0][y] = c.codes[static_cast<std::size_t>(y)];
        GameEditor::DropAll();
        ASSERT_TRUE(test::UntilBoardRests(game));
        std::string after;
        for (int y = 0; y < 9; ++y) {
            const Ref<Jewel> j = test::JewelAt(0, y);
            after += j ? static_cast<char>('0' + j->type) : '.';
            if (j) {
                EXPECT_EQ(j->object().localPosition.y, static_cast<float>(y));
            }
        }
        EXPECT_EQ(after, c.after);
    }
}

TEST(FallingTest, AJewelLandingOnALockRunsNoMatchCheck) {
    // Test that of three same-colour jewels landing in a row, the one on a lock cell does
    // not look for runs, while its free neighbour does.
    test::TestGame game;
    test::BuildBoard(game, {".......", ".......", ".......", ".......", ".......", ".......",
                            ".......", ".......", "222...."});
    CellScript::map[0][0] = 14;
    for (int x = 0; x < 3; ++x) {
        Ref<Jewel> j = test::JewelAt(x, 0);
        j->object().localPosition.y = 2;
        j->baseY = 0;
    }
    ASSERT_TRUE(test::UntilBoardRests(game));
    game.Frames(2);
    EXPECT_EQ(test::JewelAt(0, 0)->listX.size(), 0);
    EXPECT_EQ(test::JewelAt(2, 0)->listX.size(), 0);  // its lock neighbour does not count
    CellScript::map[0][0] = 1;
    const Ref<Jewel> freed = test::JewelAt(0, 0);
    freed->JewelProcessing();
    game.Frames(1);
    EXPECT_EQ(freed->listX.size(), 3);
}

TEST(FallingTest, TheStarWinsOnlyWhenItEndsAMoveOnTheLowestCellOfItsColumn) {
    // Test that the star jewel calls the win when a fall or a sideways swap move ends on the
    // lowest cell of its column (holes below it do not count), and not when it rests higher.
    struct Case {
        const char* what;
        int bottomCode;  // code of row 0 in columns 0 and 1
        int fallTo;      // row the star falls to in column 0; -1 for a swap move instead
        bool wins;
    };
    const Case cases[] = {
        {"falls to row 0", 1, 0, true},
        {"falls to row 1 above a hole", 0, 1, true},
        {"stops on row 1 above a cell", 1, 1, false},
        {"slides onto row 0 of column 1", 1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame game;
        test::BuildBoard(game, {".......", ".......", ".......", ".......", ".......", ".......",
                                ".......", ".......", "S......"});
        CreateObject("top")->AddComponent<Menu>();
        CellScript::map[0][0] = CellScript::map[1][0] = c.bottomCode;
        Ref<Jewel> star = test::JewelAt(0, 0);
        if (c.fallTo >= 0) {
            star->object().localPosition.y = 4;
            star->baseY = static_cast<float>(c.fallTo);
        } else {
            star->PosMap = {1, 0};
            star->X = 1;
        }
        game.Frames(60);
        EXPECT_EQ(Menu::IsWin, c.wins);
    }
}

TEST(FallingTest, ANudgeLeansTowardThePartnerAndComesBack) {
    // Test that a nudge sets the state that points at the partner, and the rest state 0.2 s
    // later, and that a partner at the jewel's own position gives the rest state at once.
    struct Case {
        Vec2 partner;
        int state;
    };
    const Case cases[] = {{{4, 4}, 13}, {{2, 4}, 12}, {{3, 5}, 10}, {{3, 3}, 11}, {{3, 4}, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        test::TestGame game;
        test::BuildBoard(game, {".......", ".......", ".......", ".......", "...1...", ".......",
                                ".......", ".......", "......."});
        Ref<Jewel> j = test::JewelAt(3, 4);
        j->PlayMoveAnimation(c.partner);
        EXPECT_EQ(j->animator()->GetInteger("state"), c.state);
        game.Seconds(0.15);
        EXPECT_EQ(j->animator()->GetInteger("state"), c.state);
        game.Seconds(0.1);
        EXPECT_EQ(j->animator()->GetInteger("state"), 100);
        EXPECT_EQ(j->object().localPosition.x, 3);
    }
}

TEST(FallingTest, FallsAndGlidesRunAtTheirSpeedsAndSnapWithinTheirTolerance) {
    // Test that a falling jewel moves 10 cells a second and a gliding one 8, one step a frame
    // on the smoothed frame time, and that each is put exactly on its mark in the first frame
    // it starts within 0.15 of it (0.16 off takes one more step).
    struct Case {
        const char* what;
        bool fall;    // else a glide along x
        float start;  // distance from the mark, in cells
        float after;  // distance left after one frame
        bool arrived;
    };
    const Case cases[] = {
        {"a fall, one step", true, 2, 2 - 10 / 60.0f, false},
        {"a fall, 0.16 off", true, 0.16f, 0.16f - 10 / 60.0f, false},
        {"a fall, 0.15 off", true, 0.15f, 0, true},
        {"a glide, one step", false, 1, 1 - 8 / 60.0f, false},
        {"a glide, 0.16 off", false, 0.16f, 0.16f - 8 / 60.0f, false},
        {"a glide, 0.15 off", false, 0.15f, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame game;
        test::BuildBoard(game, {".......", ".......", ".......", ".......", ".......", ".......",
                                ".......", ".......", "3......"});
        game.Frames(2);  // the smoothed frame time settles on the step
        Jewel& j = *test::JewelAt(0, 0);
        Vec3& p = j.object().localPosition;
        // Toward the cell (0, 0): down onto it, or left along the row.
        float& moving = c.fall ? p.y : p.x;
        moving = c.start;
        (c.fall ? j.baseY : j.X) = 0;
        game.Frames(1);
        EXPECT_NEAR(moving, c.after, 1e-5f);
        EXPECT_EQ(c.fall ? j.baseY == -1 : j.X == -1, c.arrived);
        EXPECT_EQ(j.isMove, !c.arrived);
        if (!c.arrived) {
            ASSERT_TRUE(game.FramesUntil([&] { return !j.isMoving(); }, 60));
        }
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.y, 0.0f);
    }
}

TEST(FallingTest, AFallCancelsAPendingVerticalSwap) {
    // Test that a jewel that starts to fall while it still has a vertical swap target drops
    // that target and falls straight to its row, never rising toward the swap's cell.
    test::TestGame game;
    test::BuildBoard(game, {".......", ".......", ".......", ".......", ".......", "4......",
                            ".......", ".......", "......."});
    Ref<Jewel> j = test::JewelAt(0, 3);
    j->Y = 5;  // a swap with the jewel above, not yet glided
    JewelSpawn::JewelList[0][3] = nullptr;
    JewelSpawn::JewelList[0][1] = j;
    j->PosMap = {0, 1};
    j->baseY = 1;
    float highest = j->object().localPosition.y;
    ASSERT_TRUE(game.FramesUntil(
        [&] {
            highest = std::max(highest, j->object().localPosition.y);
            return !j->isMoving();
        },
        120));
    EXPECT_EQ(j->Y, -1);
    EXPECT_EQ(j->object().localPosition.y, 1.0f);
    EXPECT_EQ(highest, 3.0f);
}

}  // namespace
}  // namespace jc
