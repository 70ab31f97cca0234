// The first fill: when it comes, how the jewels fall in, where locks stop it, the star jewel
// kept through a rebuild, and rebuilding until the board has a move.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "clearing/Jewel.h"
#include "input/Touch.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "platform/random.h"
#include "play/BoardText.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "play/Supporter.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

bool HasMove() {
    Supporter finder;
    return finder.MoveSupportGameObject()[0] ? true : false;
}

TEST(FirstFillTest, EveryJewelStartsElevenRowsUpAt3Point3SecondsAndAllLandTogether) {
    // Test that no jewel exists before 3.3 s, that the fill then puts one jewel 11 rows above
    // every cell, and that all of them come to rest on their own cells in one and the same
    // frame, with hit boxes off while falling.
    test::TempAssets assets;
    assets.WriteMap("classic", test::UniformMap(1));
    test::TestGame game({.assets = assets.path()});
    test::StartPlay(game, 0, "classic");
    game.Seconds(3.28);
    EXPECT_EQ(test::JewelCount(), 0);
    ASSERT_TRUE(game.FramesUntil([] { return test::JewelCount() > 0; }, 10));
    EXPECT_NEAR(Time::time(), 3.3, 0.04);
    ASSERT_EQ(test::JewelCount(), 63);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 9; ++y) {
            const Jewel& j = *JewelSpawn::JewelList[x][y];
            EXPECT_EQ(j.object().localPosition.y, y + 11.0f);
            EXPECT_EQ(j.object().localPosition.x, static_cast<float>(x));
            EXPECT_EQ(j.baseY, static_cast<float>(y));
        }
    game.Frames(2);
    EXPECT_FALSE(JewelSpawn::JewelList[3][3]->hitBox()->enabled());
    EXPECT_EQ(Touch::supportTime, 3);

    std::map<std::uint64_t, std::int64_t> landedAt;  // jewel -> frame of its landing
    ASSERT_TRUE(game.FramesUntil(
        [&] {
            for (const auto& column : JewelSpawn::JewelList)
                for (const Ref<Jewel>& j : column)
                    if (j->baseY == -1) landedAt.emplace(j->serial(), Time::frameCount());
            return landedAt.size() == 63;
        },
        200));
    std::set<std::int64_t> frames;
    for (const auto& [jewel, frame] : landedAt)
        frames.insert(frame);
    EXPECT_EQ(frames.size(), 1u);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 9; ++y) {
            const Jewel& j = *JewelSpawn::JewelList[x][y];
            EXPECT_EQ(j.object().localPosition.y, static_cast<float>(y));
            EXPECT_EQ(j.animator()->GetInteger("state"), 103);
            EXPECT_TRUE(j.hitBox()->enabled());
        }
}

TEST(FirstFillTest, ColoursAndBoardsFollowTheModeAndTheSeed) {
    // Test that campaign boards use six colours and classic boards seven, and that the same
    // seed gives the same board while another seed gives another.
    test::TempAssets assets;
    assets.WriteMap("classic", test::UniformMap(1));
    assets.WriteMap("1-full", test::UniformMap(1));
    auto board = [&](int mode, std::uint64_t seed, std::set<int>& colours) {
        test::TestGame game({.seed = seed, .assets = assets.path()});
        test::StartPlay(game, mode, mode ? "1-full" : "classic");
        EXPECT_TRUE(test::UntilBoardRests(game));
        for (const auto& column : JewelSpawn::JewelList)
            for (const Ref<Jewel>& j : column)
                colours.insert(j->type);
        return BoardText();
    };
    std::set<int> campaign, classic, ignored;
    for (std::uint64_t seed : {1, 2, 3}) {
        board(1, seed, campaign);
        board(0, seed, classic);
    }
    EXPECT_EQ(campaign, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(classic, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(board(0, 7, ignored), board(0, 7, ignored));
    EXPECT_NE(board(0, 7, ignored), board(0, 8, ignored));
}

TEST(FirstFillTest, ALockStopsTheFillOfItsColumn) {
    // Test that a column gets jewels from the top down to its topmost lock (the lock's cell
    // included) and none below it, and that holes get none.
    std::vector<std::vector<int>> rows(9, std::vector<int>(7, 1));
    rows[8 - 5][1] = 14;  // column 1: lock in row 5
    rows[8 - 2][1] = 24;  // a second lock lower down changes nothing
    rows[8 - 0][2] = 34;  // column 2: lock in row 0 only
    rows[8 - 4][3] = 0;   // column 3: a hole
    test::TempAssets assets;
    assets.WriteMap("2-locks", test::MapText(rows));
    test::TestGame game({.assets = assets.path()});
    test::StartPlay(game, 1, "2-locks");
    ASSERT_TRUE(test::UntilBoardRests(game));
    const std::string text = BoardText();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1)
        lines.push_back(text.substr(at, 7));
    for (int y = 0; y < 9; ++y) {
        const char c1 = lines[static_cast<std::size_t>(8 - y)][1];
        EXPECT_EQ(c1 == '.', y < 5) << "column 1 row " << y;
        EXPECT_NE(lines[static_cast<std::size_t>(8 - y)][2], '.') << "column 2 row " << y;
    }
    EXPECT_EQ(lines[4][3], '#');
    EXPECT_EQ(test::JewelCount(), 63 - 5 - 1);
}

TEST(FirstFillTest, ARebuildKeepsTheStarJewelWhereItWas) {
    // Test that rebuilding a campaign board with the star jewel on it brings the star jewel
    // back at its position, with its mark shining and no jewel sprite, and new jewels elsewhere.
    test::TempAssets assets;
    assets.WriteMap("1-full", test::UniformMap(1));
    test::TestGame game({.assets = assets.path()});
    test::StartPlay(game, 1, "1-full");
    ASSERT_TRUE(test::UntilBoardQuiet(game));
    Ref<Jewel> old = JewelSpawn::JewelList[4][8];
    old->type = 99;
    old->PowerUp = 99;
    MapLoader::starwin = old;
    const std::string before = BoardText();

    JewelSpawn::isRespawn = true;
    game.Frames(1);
    EXPECT_FALSE(old);
    Ref<Jewel> star = JewelSpawn::JewelList[4][8];
    ASSERT_TRUE(star);
    EXPECT_TRUE(MapLoader::starwin == star);
    EXPECT_EQ(star->type, 99);
    EXPECT_EQ(star->PowerUp, 99);
    EXPECT_EQ(star->sprite()->sprite, "");
    ASSERT_EQ(star->render()->childCount(), 1);
    Ref<SceneObject> mark = star->render()->Child(0);
    EXPECT_EQ(mark->name(), "StarWin(Clone)");
    EXPECT_TRUE(mark->Child(0)->GetComponent<Animator>()->enabled());
    ASSERT_TRUE(test::UntilBoardRests(game));
    EXPECT_EQ(BoardText()[4], 'S');
    EXPECT_NE(BoardText(), before);
    EXPECT_EQ(test::JewelCount(), 63);
}

TEST(FirstFillTest, ABoardWithoutAMoveIsDrawnAgainAndAHopelessMapGivesUp) {
    // Test that on a small map, where most random boards have no move, every first fill ends
    // on a board with a move and makes only its own jewels; and that a map on which no move
    // can exist stops after the bounded number of tries, logs it and keeps its last board.
    std::vector<std::vector<int>> rows(9, std::vector<int>(7, 0));
    for (int x = 0; x < 4; ++x)
        rows[8][x] = 1;
    test::TempAssets assets;
    assets.WriteMap("1-row4", test::MapText(rows));
    rows[8][2] = rows[8][3] = 0;
    assets.WriteMap("1-pair", test::MapText(rows));
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        test::TestGame game({.seed = seed, .assets = assets.path()});
        test::StartPlay(game, 1, "1-row4");
        game.Seconds(3.4);
        EXPECT_TRUE(HasMove()) << "seed " << seed;
        int objects = 0;
        game.engine().ForEachObject([&](SceneObject& o) { objects += o.name() == "Jewel(Clone)"; });
        EXPECT_EQ(objects, 4);
    }
    test::TestGame game({.assets = assets.path()});
    test::StartPlay(game, 1, "1-pair");
    game.Seconds(3.4);
    EXPECT_EQ(Log::Count(LogCode::BoardNoMove), 1);
    EXPECT_EQ(test::JewelCount(), 2);
    ASSERT_TRUE(test::UntilBoardRests(game));
}

TEST(FirstFillTest, AHopelessMapKeepsItsThousandthBoard) {
    // Test that on a map where no move can ever exist the first fill draws exactly 1,000
    // boards and keeps the last: the two jewels shown are the colours of the 1,000th draw,
    // which differ from the 999th and the 1,001st for this seed.
    std::vector<std::vector<int>> rows(9, std::vector<int>(7, 0));
    rows[0][0] = rows[0][1] = 1;  // two cells side by side in the top row
    test::TempAssets assets;
    assets.WriteMap("1-pair", test::MapText(rows));
    constexpr std::uint64_t kSeed = 5;
    // The same generator, drawing each board's two colours in the fill's order.
    RandomGenerator same(kSeed);
    std::vector<std::pair<int, int>> boards;
    for (int i = 0; i < 1001; ++i) {
        const int left = same.Range(0, 6);
        boards.emplace_back(left, same.Range(0, 6));
    }
    ASSERT_NE(boards[999], boards[998]);
    ASSERT_NE(boards[999], boards[1000]);
    test::TestGame game({.seed = kSeed, .assets = assets.path()});
    test::StartPlay(game, 1, "1-pair");
    ASSERT_TRUE(test::UntilBoardRests(game));
    EXPECT_EQ(Log::Count(LogCode::BoardNoMove), 1);
    EXPECT_EQ(std::pair(test::JewelAt(0, 8)->type, test::JewelAt(1, 8)->type), boards[999]);
}

}  // namespace
}  // namespace jc
