// The star stage of a campaign level: when the star jewel is placed and where, the retry on an
// empty top cell, what it is made from, the flying star, a rebuild, and the win it brings.
#include <gtest/gtest.h>

#include <set>

#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "platform/presentation.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Menu.h"
#include "play/Process.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

Process& TheProcess() {
    return *Find("Screen")->GetComponent<Process>();
}

// Cell codes with cells (one layer) in the given columns only, every row.
std::vector<std::vector<int>> ColumnsOnly(std::initializer_list<int> columns) {
    std::vector<std::vector<int>> codes = test::Codes(0);
    for (auto& row : codes)
        for (const int x : columns)
            row[static_cast<std::size_t>(x)] = 1;
    return codes;
}

// Jewel rows for ColumnsOnly: two colours stacked in turn, which line up nothing.
std::vector<std::string> StackedColumns(std::initializer_list<int> columns) {
    std::vector<std::string> rows(kRows, std::string(kColumns, '.'));
    for (int y = 0; y < kRows; ++y)
        for (const int x : columns)
            rows[static_cast<std::size_t>(kRows - 1 - y)][static_cast<std::size_t>(x)] =
                y % 2 ? '1' : '2';
    return rows;
}

int Children(const SceneObject& o) {
    int n = 0;
    for (int i = 0; i < o.childCount(); ++i)
        n += o.Child(i)->isDestroyPending() ? 0 : 1;
    return n;
}

TEST(StarObjectiveTest, TheStarComesWithTheRefillAfterTheLastCellAndWinsOnTheBottom) {
    // Test that clearing the last cells asks for the star but places none until the drop and
    // refill that follow, that the star is then made one frame later from a refill jewel still
    // falling in, with the input lock held in between, and that its landing on the bottom row
    // wins the level.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    std::vector<std::vector<int>> codes = test::Codes(0);
    codes[8][2] = codes[8][3] = codes[8][4] = 1;  // row 0, columns 2 to 4
    test::StartPlayBoard(game, assets, 1, codes, {"..000.."}, /*refill=*/true);
    ASSERT_EQ(MapLoader::CellNotEmpty, 3);
    test::JewelAt(3, 0)->JewelProcessing();
    ASSERT_TRUE(game.FramesUntil([] { return MapLoader::Starwin; }, 10));
    EXPECT_TRUE(Process::showstar);

    // The settle delay runs out, the refill drops in and the placement starts.
    ASSERT_TRUE(game.FramesUntil([] { return test::JewelCount() == 3; }, 60));
    EXPECT_FALSE(MapLoader::starwin);
    EXPECT_TRUE(GameEditor::down);
    game.Frames(1);
    const Ref<Jewel> star = MapLoader::starwin;
    ASSERT_TRUE(star);
    EXPECT_FALSE(GameEditor::down);
    EXPECT_EQ(star->type, 99);
    EXPECT_EQ(star->PowerUp, 99);
    EXPECT_EQ(star->PosMap.y, 0);
    EXPECT_GT(star->object().localPosition.y, 5) << "made while still falling in";
    EXPECT_FALSE(star->sprite()->enabled());
    EXPECT_TRUE(Find("FlyingStar(Clone)"));

    ASSERT_TRUE(game.FramesUntil([] { return Menu::IsWin; }, 120));
    EXPECT_EQ(star->object().localPosition.y, 0);
}

TEST(StarObjectiveTest, AColumnWithoutCellsIsNeverChosen) {
    // Test that the star goes on the top cell of a column that has cells, on either of the
    // two such columns over a few seeds, never on another.
    std::set<int> columns;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        test::TempAssets assets;
        test::TestGame game({.seed = seed, .assets = assets.path()});
        test::StartPlayBoard(game, assets, 1, ColumnsOnly({1, 5}), StackedColumns({1, 5}));
        Process::showstar = true;
        TheProcess().ShowStar();
        game.Frames(2);
        ASSERT_TRUE(MapLoader::starwin);
        columns.insert(static_cast<int>(MapLoader::starwin->PosMap.x));
        EXPECT_EQ(MapLoader::starwin->PosMap.y, 8);
    }
    EXPECT_EQ(columns, (std::set<int>{1, 5}));
}

TEST(StarObjectiveTest, AnEmptyTopCellMakesThePlacementTryAgainNextFrameWithTheLockHeld) {
    // Test that a column whose top cell is empty when the star is made sends the placement
    // back to choose again one frame later, with the input lock held until the star is on the
    // other column's top cell.
    int retried = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        test::TempAssets assets;
        test::TestGame game({.seed = seed, .assets = assets.path()});
        std::vector<std::string> rows = StackedColumns({0, 6});
        rows[0][0] = '.';  // column 0's top cell stays empty: refills are off
        test::StartPlayBoard(game, assets, 1, ColumnsOnly({0, 6}), rows);
        Process::showstar = true;
        TheProcess().ShowStar();
        int frames = 0;
        while (!MapLoader::starwin && frames < 60) {
            EXPECT_TRUE(GameEditor::down);
            game.Frames(1);
            ++frames;
        }
        ASSERT_TRUE(MapLoader::starwin);
        EXPECT_EQ(MapLoader::starwin->PosMap, (Vec2{6, 8}));
        EXPECT_FALSE(GameEditor::down);
        retried += frames > 1 ? 1 : 0;
    }
    EXPECT_GT(retried, 0);
}

TEST(StarObjectiveTest, APowerUpBecomesTheStarWithoutItsMarkAndTheFlyingStarGoesAt2Point24s) {
    // Test that a bomb on the top cell becomes the star jewel with the star mark alone on it,
    // its shine still off, and that the flying star follows it and is gone 2.24 s after it was
    // made, when the shine starts.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    test::StartPlayBoard(game, assets, 1, ColumnsOnly({3}), StackedColumns({3}));
    Destroy(test::JewelAt(3, 8)->gameObject());
    const Ref<Jewel> bomb = test::PlaceJewel(3, 8, 4, /*powerUp=*/1);
    game.Frames(1);
    Process::showstar = true;
    TheProcess().ShowStar();
    game.Frames(1);
    ASSERT_TRUE(MapLoader::starwin == bomb);
    EXPECT_EQ(bomb->PowerUp, 99);
    const Ref<SceneObject> flying = Find("FlyingStar(Clone)");
    ASSERT_TRUE(flying);
    const double made = Time::time();
    game.Frames(1);
    const SceneObject& render = *bomb->render();
    ASSERT_EQ(Children(render), 1);
    const Ref<SceneObject> mark = render.FindChild("StarWin(Clone)");
    ASSERT_TRUE(mark);
    const Ref<Animator> shine = mark->Child(0)->GetComponent<Animator>();
    EXPECT_FALSE(shine->enabled());

    game.FramesUntil([&] { return Time::time() >= made + 2.2; });
    ASSERT_TRUE(flying);
    EXPECT_NEAR(flying->position().x, bomb->object().position().x, 0.01f);
    EXPECT_NEAR(flying->position().y, bomb->object().position().y, 0.01f);
    EXPECT_FALSE(shine->enabled());
    // Its routine starts with its first frame, the one after it was made.
    game.FramesUntil([&] { return Time::time() >= made + 2.24 + 2 / 60.0; });
    EXPECT_FALSE(flying);
    EXPECT_TRUE(shine->enabled());
}

TEST(StarObjectiveTest, ARebuildForLackOfMovesKeepsTheStarWhereItIs) {
    // Test that the star jewel on a board without moves is made again on its cell, with its
    // mark shining, when the board is rebuilt, while every other jewel is new.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    // Refills on: the move search runs only on a live board.
    test::StartPlayBoard(game, assets, 1, test::Codes(1), test::NoMoveRows(), /*refill=*/true);
    Process::showstar = true;
    TheProcess().ShowStar();
    game.Frames(2);
    const Ref<Jewel> star = MapLoader::starwin;
    ASSERT_TRUE(star);
    const Vec2 at = star->PosMap;
    const Ref<Jewel> other = test::JewelAt(at.x == 0 ? 1 : 0, 0);
    ASSERT_TRUE(game.FramesUntil([] { return static_cast<bool>(Find("NoMove(Clone)")); },
                                 test::FramesIn(15)));
    game.Seconds(2.6);
    const Ref<Jewel> again = MapLoader::starwin;
    ASSERT_TRUE(again);
    EXPECT_FALSE(star);
    EXPECT_FALSE(other);
    EXPECT_EQ(again->PosMap, at);
    EXPECT_EQ(again->type, 99);
    const Ref<SceneObject> mark = again->render()->FindChild("StarWin(Clone)");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->Child(0)->GetComponent<Animator>()->enabled());
}

TEST(StarObjectiveTest, TheStarSwappedSidewaysOntoTheLowestCellWins) {
    // Test that swapping the star sideways by pointer into a column whose lowest cell (above a
    // hole) is the star's new row wins the level when the glide ends.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    std::vector<std::vector<int>> codes = test::Codes(1);
    codes[8][3] = 0;  // column 3 has no cell on row 0
    test::StartPlayBoard(game, assets, 1, codes, {"..4....", "..4....", "..S4...", "..1...."});
    game.PressAt(test::BoardPoint(2, 1));
    game.ReleaseAt(test::BoardPoint(2, 1));
    game.Frames(1);
    game.PressAt(test::BoardPoint(3, 1));
    game.ReleaseAt(test::BoardPoint(3, 1));
    game.Frames(1);
    EXPECT_FALSE(Menu::IsWin) << "not before the glide ends";
    ASSERT_TRUE(game.FramesUntil([] { return Menu::IsWin; }, 30));
    EXPECT_EQ(MapLoader::starwin->object().localPosition.x, 3);
}

TEST(StarObjectiveTest, AStarAskedForOnTheLastLevelPlayedIsNotMadeOnTheNext) {
    // Test that a star request left by the last play screen (its last cell cleared just before
    // the player left it) makes no star at the first drop of the next level.
    test::TempAssets assets;
    test::TestGame game({.assets = assets.path()});
    Process::showstar = true;
    test::StartPlayBoard(game, assets, 1, test::Codes(1), {"0001234"}, /*refill=*/true);
    test::JewelAt(1, 0)->JewelProcessing();
    game.Seconds(1.5);
    EXPECT_GT(MapLoader::CellNotEmpty, 0);
    EXPECT_FALSE(MapLoader::starwin);
}

}  // namespace
}  // namespace jc
