// Cell layers, lock and ice marks, and the board's slide-in.
#include <gtest/gtest.h>

#include "clearing/Jewel.h"
#include "frontend/Sound.h"
#include "platform/presentation.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Process.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

// A campaign map of holes with the given codes in the bottom row.
std::string BottomRow(const std::vector<int>& codes) {
    std::vector<std::vector<int>> rows(9, std::vector<int>(7, 0));
    for (std::size_t i = 0; i < codes.size(); ++i)
        rows[8][i] = codes[i];
    return test::MapText(rows);
}

TEST(CellsTest, ClearsPeelLayersInOrderAndTheLastCellAsksForTheStar) {
    // Test that each clear on a cell plays the clip of the layer it takes off, that a cell
    // counts as cleared once, and that clearing the last campaign cell requests the star.
    struct Case {
        int code;
        std::vector<std::string> clips;
    };
    const Case cases[] = {
        {1, {"graytotranf"}},
        {3, {"redtoblue", "bluetogray", "graytotranf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        test::TempAssets assets;
        assets.WriteMap("1-one", BottomRow({c.code}));
        test::TestGame game({.assets = assets.path()});
        test::StartPlay(game, 1, "1-one");
        game.Frames(1);
        ASSERT_EQ(MapLoader::CellNotEmpty, 1);
        Ref<Cell> cell = CellScript::Cells[0][0];
        Ref<AnimationPlayer> player = cell->GetComponent<AnimationPlayer>();
        for (std::size_t i = 0; i < c.clips.size(); ++i) {
            EXPECT_FALSE(Process::showstar);
            cell->playAnimation();
            EXPECT_EQ(player->current(), c.clips[i]);
        }
        EXPECT_EQ(cell->Type, 0);
        EXPECT_EQ(MapLoader::CellNotEmpty, 0);
        EXPECT_TRUE(MapLoader::Starwin);
        EXPECT_TRUE(Process::showstar);
        Process::showstar = false;
        cell->playAnimation();  // already cleared: counted once only
        EXPECT_EQ(MapLoader::CellNotEmpty, 0);
        EXPECT_FALSE(Process::showstar);
    }
}

TEST(CellsTest, BreakingALockOrIceKeepsTheBaseLayersAndFreesTheJewel) {
    // Test that breaking a lock (24) or ice (35) leaves the tens digit as code in the cell and
    // the map, plays the matching cue, lets the mark play out for 0.5 s, starts the freed
    // jewel's match check, and that a second break does nothing.
    struct Case {
        int code;
        int base;
        const char* cue;
        const char* other;
    };
    const Case cases[] = {{24, 2, "Sound/lockcash", "Sound/icecash"},
                          {35, 3, "Sound/icecash", "Sound/lockcash"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        test::TempAssets assets;
        assets.WriteMap("2-fx", BottomRow({c.code, 1, 1}));
        test::TestGame game({.assets = assets.path()});
        Sound::isSound = true;
        test::StartPlay(game, 1, "2-fx");
        ASSERT_TRUE(test::UntilBoardRests(game));
        Ref<Cell> cell = CellScript::Cells[0][0];
        Ref<SceneObject> mark = cell->object().Child(0);
        ASSERT_TRUE(mark);
        EXPECT_FALSE(mark->GetComponent<Animator>()->enabled());
        Ref<Jewel> freed = JewelSpawn::JewelList[0][0];
        ASSERT_TRUE(freed);
        // Give the freed jewel a stale run and no real one: its match check, once it runs,
        // replaces the stale run with none (a real run would clear it, and its clear takes
        // the breaking mark with it).
        JewelSpawn::JewelList[1][0]->type = (freed->type + 1) % 6;
        for (int x = 0; x < 3; ++x)
            freed->listX.push_back({static_cast<float>(x), 0});

        cell->RemoveCellEffect();
        EXPECT_EQ(cell->Type, c.base);
        EXPECT_EQ(CellScript::map[0][0], c.base);
        EXPECT_TRUE(mark->GetComponent<Animator>()->enabled());
        EXPECT_EQ(game.audio().CountPlayed(c.cue), 1);
        EXPECT_EQ(game.audio().CountPlayed(c.other), 0);
        game.Frames(1);
        EXPECT_EQ(freed->listX.size(), 0);  // its match check ran
        game.Seconds(0.4);
        EXPECT_TRUE(mark);
        game.Seconds(0.2);
        EXPECT_FALSE(mark);

        cell->RemoveCellEffect();
        EXPECT_EQ(cell->Type, c.base);
        EXPECT_EQ(game.audio().CountPlayed(c.cue), 1);
    }
}

TEST(CellsTest, TheBoardSlidesInAfterOneAndAHalfSecondsAndStopsOnItsMark) {
    // Test that the board root stays put for 1.5 s, then moves left at 8 units per second and
    // ends exactly at x = -2.87; and that a root already left of that snaps there at once.
    test::TempAssets assets;
    assets.WriteMap("classic", test::UniformMap(1));
    for (float start : {4.6f, -5.0f}) {
        SCOPED_TRACE(start);
        test::TestGame game({.assets = assets.path()});
        test::StartPlay(game, 0, "classic");
        Ref<SceneObject> board = Find("Board");
        board->localPosition.x = start;
        game.Seconds(1.45);
        EXPECT_EQ(board->localPosition.x, start);
        EXPECT_TRUE(CellScript::movedone);
        game.Seconds(0.1);
        if (start > 0) {
            EXPECT_FALSE(CellScript::movedone);
            EXPECT_NEAR(board->localPosition.x, start - 8 * (0.05f - 1 / 60.0f), 0.15f);
        } else {
            EXPECT_TRUE(CellScript::movedone);
            EXPECT_FLOAT_EQ(board->localPosition.x, -2.87f);
        }
        game.Seconds(1.2);
        EXPECT_TRUE(CellScript::movedone);
        EXPECT_FLOAT_EQ(board->localPosition.x, -2.87f);
    }
}

TEST(CellsTest, TheBoardSlidesEightUnitsASecondAndStopsExactlyOnItsMark) {
    // Test that once the slide-in starts the board root moves 8 units a second to the left,
    // one step a frame on the smoothed frame time, and that the step that passes x = -2.87
    // is followed by the snap onto it.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 0, test::Codes(1), {});
    Ref<SceneObject> board = Find("Board");
    board->localPosition.x = 0;
    CellScript::movedone = false;
    game.Frames(1);
    EXPECT_NEAR(board->localPosition.x, -8 / 60.0f, 1e-5f);
    board->localPosition.x = -2.87f + 0.1f;
    game.Frames(1);
    EXPECT_NEAR(board->localPosition.x, -2.87f + 0.1f - 8 / 60.0f, 1e-5f);
    EXPECT_FALSE(CellScript::movedone);
    game.Frames(1);
    EXPECT_EQ(board->localPosition.x, -2.87f);
    EXPECT_TRUE(CellScript::movedone);
}

}  // namespace
}  // namespace jc
