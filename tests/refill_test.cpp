// The drop timer and the refill: after a clear has settled, jewels drop into the gaps and new
// ones fall in from above, never below a lock; clock jewels only in the campaign.
#include <gtest/gtest.h>

#include <map>

#include "clearing/Jewel.h"
#include "play/BoardText.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/Process.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

// Starts a game on `map` and waits until the first fill and its cascades have settled.
void Settle(test::TestGame& game, int mode, const char* name) {
    test::StartPlay(game, mode, name);
    ASSERT_TRUE(test::UntilBoardQuiet(game));
}

bool ColumnFull(int x) {
    for (int y = 0; y < kRows; ++y)
        if (CellScript::map[x][y] > 0 && !JewelSpawn::JewelList[x][y]) return false;
    return true;
}

TEST(RefillTest, EmptiedCellsRefillFromHeightElevenUpAndLandInOrder) {
    // Test that clearing rows 2 to 4 of a column drops the jewels above by three rows after
    // the 0.45 s settle delay, and creates three new jewels at heights 11, 12 and 13 that
    // land on rows 6, 7 and 8 together.
    test::TempAssets assets;
    assets.WriteMap("classic", test::UniformMap(1));
    test::TestGame game({.assets = assets.path()});
    Settle(game, 0, "classic");
    Ref<Jewel> above = JewelSpawn::JewelList[3][6];
    for (int y = 2; y <= 4; ++y)
        JewelSpawn::JewelList[3][y]->Destroying();
    EXPECT_FLOAT_EQ(Process::DropTimer, 0.45f);
    game.Seconds(0.4);
    EXPECT_EQ(above->PosMap.y, 6);
    ASSERT_TRUE(game.FramesUntil([&] { return above->PosMap.y != 6; }, 10));
    EXPECT_EQ(above->PosMap.y, 3);
    std::map<int, Ref<Jewel>> fresh;
    for (int y = 6; y <= 8; ++y) {
        fresh[y] = JewelSpawn::JewelList[3][y];
        ASSERT_TRUE(fresh[y]);
        EXPECT_EQ(fresh[y]->object().localPosition.y, 5.0f + y);
        EXPECT_TRUE(fresh[y]->isMove);
    }
    EXPECT_EQ(JewelSpawn::posX[3], 3);
    EXPECT_EQ(JewelSpawn::posX[2], 0);
    std::map<int, std::int64_t> landedAt;
    ASSERT_TRUE(game.FramesUntil(
        [&] {
            for (auto& [row, j] : fresh)
                if (j->baseY == -1) landedAt.emplace(row, Time::frameCount());
            return landedAt.size() == 3;
        },
        120));
    EXPECT_EQ(landedAt[6], landedAt[8]);
    EXPECT_EQ(landedAt[7], landedAt[8]);
    for (int y = 6; y <= 8; ++y)
        EXPECT_EQ(fresh[y]->object().localPosition.y, static_cast<float>(y));
    EXPECT_EQ(above->object().localPosition.y, 3.0f);
}

TEST(RefillTest, RefillsStopAboveALockUntilItBreaks) {
    // Test that a column with a lock in row 5 is refilled only above the lock, that a column
    // with a lock in row 0 is refilled down to row 1, and that once the lock breaks the next
    // drop and refill fill every cell of the column.
    std::vector<std::vector<int>> rows(9, std::vector<int>(7, 1));
    rows[8 - 5][1] = 14;
    rows[8 - 0][4] = 24;
    test::TempAssets assets;
    assets.WriteMap("2-lock", test::MapText(rows));
    test::TestGame game({.assets = assets.path()});
    Settle(game, 1, "2-lock");
    ASSERT_FALSE(ColumnFull(1));
    Ref<Process> process = Find("Screen")->GetComponent<Process>();
    // The cells are emptied by hand, not by clears, which would break the locks next to them.
    auto empty = [](int x, int y) {
        Destroy(JewelSpawn::JewelList[x][y]->gameObject());
        JewelSpawn::JewelList[x][y] = nullptr;
    };
    // What a drop and refill decide shows in the grid in the frame they run.
    auto untilDropped = [&] {
        Process::DropTimer = 0.45f;
        return game.FramesUntil([&] { return Process::DropTimer <= 0 && process->isdroped; });
    };
    Ref<Jewel> locked = JewelSpawn::JewelList[1][5];
    locked->type = 7;  // a colour of its own: once freed it can only fall
    Ref<Jewel> onLockRow0 = JewelSpawn::JewelList[4][0];
    empty(1, 7);
    for (int y = 1; y <= 3; ++y)
        empty(4, y);
    ASSERT_TRUE(untilDropped());
    for (int y = 0; y < 5; ++y)
        EXPECT_FALSE(JewelSpawn::JewelList[1][y]) << "row " << y;
    EXPECT_TRUE(JewelSpawn::JewelList[1][7]);
    EXPECT_TRUE(JewelSpawn::JewelList[1][5] == locked);
    EXPECT_TRUE(ColumnFull(4));
    EXPECT_TRUE(JewelSpawn::JewelList[4][0] == onLockRow0);

    CellScript::Cells[1][5]->RemoveCellEffect();
    ASSERT_TRUE(untilDropped());
    EXPECT_TRUE(ColumnFull(1));
    EXPECT_TRUE(JewelSpawn::JewelList[1][0] == locked);  // the freed jewel fell to the bottom
}

TEST(RefillTest, ClockJewelsComeOnlyInTheCampaign) {
    // Test that refill jewels sometimes carry the clock mark and power-up 4 in the campaign
    // and never in classic.
    test::TempAssets assets;
    assets.WriteMap("classic", test::UniformMap(1));
    assets.WriteMap("1-full", test::UniformMap(1));
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        test::TestGame game({.assets = assets.path()});
        Settle(game, mode, mode ? "1-full" : "classic");
        Ref<JewelSpawn> spawn = Find("Screen")->GetComponent<JewelSpawn>();
        int clocks = 0, marked = 0;
        for (int round = 0; round < 10; ++round) {
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 7; ++x)
                    JewelSpawn::JewelList[x][y] = nullptr;
            spawn->SpawnJe();
            for (const auto& column : JewelSpawn::JewelList)
                for (const Ref<Jewel>& j : column) {
                    clocks += j->PowerUp == 4;
                    marked += j->render()->childCount() == 1 &&
                              j->render()->Child(0)->name() == "Clock(Clone)";
                }
        }
        if (mode == 1) {
            EXPECT_GT(clocks, 0);
            EXPECT_EQ(marked, clocks);
        } else {
            EXPECT_EQ(clocks, 0);
            EXPECT_EQ(marked, 0);
        }
    }
}

TEST(RefillTest, AColumnWithTwoLocksRefillsOnlyAboveTheHigherOne) {
    // Test that a column locked in rows 6 and 2 gets jewels only in rows 8 to 6 at the first
    // fill, is refilled only above row 6, never between the locks or below them, and that once
    // the higher lock breaks the refill reaches down to row 3 and still not past the lower one.
    std::vector<std::vector<int>> rows(9, std::vector<int>(7, 1));
    rows[8 - 6][1] = 14;
    rows[8 - 2][1] = 24;
    test::TempAssets assets;
    assets.WriteMap("2-locks2", test::MapText(rows));
    test::TestGame game({.assets = assets.path()});
    Settle(game, 1, "2-locks2");
    const auto column = [] {
        std::string c;
        for (int y = 0; y < kRows; ++y)
            c += JewelSpawn::JewelList[1][y] ? 'J' : '.';
        return c;
    };
    EXPECT_EQ(column(), "......JJJ");
    Ref<Process> process = Find("Screen")->GetComponent<Process>();
    const auto dropAndRefill = [&] {
        Process::DropTimer = 0.45f;
        ASSERT_TRUE(game.FramesUntil([&] { return Process::DropTimer <= 0 && process->isdroped; }));
        ASSERT_TRUE(test::UntilBoardRests(game));
    };
    // Emptied by hand, not by a clear, which would break the lock beside it.
    Destroy(JewelSpawn::JewelList[1][8]->gameObject());
    JewelSpawn::JewelList[1][8] = nullptr;
    dropAndRefill();
    EXPECT_EQ(column(), "......JJJ");

    CellScript::Cells[1][6]->RemoveCellEffect();
    dropAndRefill();
    EXPECT_EQ(column(), "...JJJJJJ");
}

}  // namespace
}  // namespace jc
