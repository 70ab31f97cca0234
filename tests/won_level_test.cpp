// Taking "next" after a won campaign level: the level keeps its best score and stars in the
// table and the save, the next level opens and starts at once, and the save never holds half
// of it.
#include <gtest/gtest.h>

#include <optional>

#include "app/options.h"
#include "app/run.h"
#include "frontend/GlobalConsts.h"
#include "platform/log.h"
#include "platform/presentation.h"
#include "play/MapLoader.h"
#include "progress/DataLoader.h"
#include "progress/LevelDocument.h"
#include "progress/StoredLevelTable.h"
#include "progress/WonLevel.h"
#include "tests/board_fixtures.h"
#include "tests/progress_fixture.h"

namespace jc {
namespace {

class WonLevelTest : public ::testing::Test {
  protected:
    WonLevelTest() : game({.registerGameScenes = false}) {
        test::RegisterProgressScenes(game);
        OpenWorldScreen();
    }
    void OpenWorldScreen() {
        game.Load(GlobalConsts::SCENE_WORD_SELECT);
        game.Frames(1);
    }
    // As the level screen starts a level: the table's own record becomes the played one.
    void Play(int level) {
        MapLoader::StartCampaign(DataLoader::DataPlayer[static_cast<std::size_t>(level - 1)]);
    }
    // As "next" on the win panel records the win, then the frame in which the scene changes.
    void TakeNext(std::int64_t score, int stars) {
        RecordWonLevel(MapLoader::MapPlayer, score, stars);
        game.Frames(1);
    }
    std::vector<PlayerRef> Saved() {
        return ReadLevelDocument(game.store().GetString("DATA", "")).Maps;
    }
    Player SavedLevel(int level) { return *Saved().at(static_cast<std::size_t>(level - 1)); }

    test::TestGame game;
};

TEST_F(WonLevelTest, NextOnLevel98SavesItOpensLevel99AndStartsIt) {
    // Test that "next" on level 98 raises its best score and stars in the save and the table,
    // unlocks level 99 in both, and starts level 99 on a record that holds the same values as
    // the table's entry but is not the same object.
    Play(98);
    const PlayerRef won = MapLoader::MapPlayer;
    TakeNext(81000, 3);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
    const Player saved98 = SavedLevel(98);
    EXPECT_EQ(saved98.HightScore, 81000);
    EXPECT_EQ(saved98.Stars, 3);
    EXPECT_TRUE(SavedLevel(99).UnLocked);
    EXPECT_EQ(DataLoader::DataPlayer[97], won);
    EXPECT_EQ(won->HightScore, 81000);
    EXPECT_TRUE(DataLoader::DataPlayer[98]->UnLocked);

    const PlayerRef next = MapLoader::MapPlayer;
    const PlayerRef entry = DataLoader::DataPlayer[98];
    EXPECT_EQ(next->Level, 99);
    EXPECT_NE(next, entry);
    EXPECT_EQ(next->Name, entry->Name);
    EXPECT_EQ(next->UnLocked, entry->UnLocked);
    EXPECT_EQ(next->Stars, entry->Stars);
    EXPECT_EQ(next->HightScore, entry->HightScore);
    EXPECT_EQ(Saved().size(), 297u);
}

TEST_F(WonLevelTest, WinningLevel99OpensWorld2WithCountOne) {
    // Test that after "next" on level 99 the world screen shows world 2 open with "1/99".
    Play(99);
    TakeNext(60000, 1);
    OpenWorldScreen();
    const test::WorldButtonLook two = test::LookOfWorld(game, 2);
    EXPECT_FALSE(two.lockShown);
    EXPECT_EQ(two.counter, "1/99");
    EXPECT_TRUE(two.tappable);
    EXPECT_EQ(test::LookOfWorld(game, 1).counter, "1/99");
}

TEST_F(WonLevelTest, LowerReplayKeepsTheBestScoreAndStars) {
    // Test that winning a level again with a lower score and fewer stars leaves its best score
    // and stars as they were, in the table and in the save, and still opens the next level.
    Play(5);
    TakeNext(90000, 3);
    Play(5);
    TakeNext(20000, 1);
    EXPECT_EQ(SavedLevel(5).HightScore, 90000);
    EXPECT_EQ(SavedLevel(5).Stars, 3);
    EXPECT_EQ(DataLoader::DataPlayer[4]->HightScore, 90000);
    EXPECT_EQ(DataLoader::DataPlayer[4]->Stars, 3);
    EXPECT_EQ(MapLoader::MapPlayer->Level, 6);
    // A better score with fewer stars raises the score alone.
    Play(5);
    TakeNext(95000, 2);
    EXPECT_EQ(SavedLevel(5).HightScore, 95000);
    EXPECT_EQ(SavedLevel(5).Stars, 3);
}

TEST_F(WonLevelTest, SuccessiveWinsAreAllKept) {
    // Test that winning level 5 and then, straight on, level 6 leaves both results in the save,
    // and that the second win puts the record it was played on into the table.
    Play(5);
    TakeNext(70000, 2);
    const PlayerRef six = MapLoader::MapPlayer;
    TakeNext(85000, 3);
    EXPECT_EQ(SavedLevel(5).HightScore, 70000);
    EXPECT_EQ(SavedLevel(5).Stars, 2);
    EXPECT_EQ(SavedLevel(6).HightScore, 85000);
    EXPECT_EQ(SavedLevel(6).Stars, 3);
    EXPECT_TRUE(SavedLevel(7).UnLocked);
    EXPECT_EQ(DataLoader::DataPlayer[5], six);
    EXPECT_EQ(MapLoader::MapPlayer->Level, 7);
}

TEST_F(WonLevelTest, NextOnTheLastLevelRecordsNothingAndGoesHome) {
    // Test that "next" on level 297 leaves the save as it was and the record unchanged, and
    // loads the home screen.
    Play(297);
    const std::string before = game.store().GetString("DATA", "");
    const PlayerRef last = MapLoader::MapPlayer;
    TakeNext(99000, 3);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_HOME);
    EXPECT_EQ(game.store().GetString("DATA", ""), before);
    EXPECT_EQ(MapLoader::MapPlayer, last);
    EXPECT_EQ(last->HightScore, 0);
    EXPECT_EQ(last->Stars, 0);
}

TEST_F(WonLevelTest, RecordsPastTheTableSurviveAWin) {
    // Test that a save of 300 records keeps the three past the table when a win rewrites it.
    std::vector<PlayerRef> table = Saved();
    for (int level = 298; level <= 300; ++level)
        table.push_back(test::Record(level, "extra", level == 299, 2, level));
    const std::string text = WriteLevelDocument(table, "DATA");
    game.store().SetString("DATA", text);
    OpenWorldScreen();
    Play(10);
    TakeNext(65000, 2);
    const std::vector<PlayerRef> saved = Saved();
    ASSERT_EQ(saved.size(), 300u);
    for (std::size_t i = 297; i < 300; ++i) {
        EXPECT_EQ(saved[i]->Name, "extra");
        EXPECT_EQ(saved[i]->UnLocked, i == 298);
        EXPECT_EQ(saved[i]->HightScore, static_cast<std::int64_t>(i + 1));
    }
    EXPECT_EQ(saved[9]->HightScore, 65000);
}

TEST_F(WonLevelTest, WinWhoseSaveWasDamagedMeanwhileIsStillRecorded) {
    // Test that a win finding the save unreadable sets it aside, reseeds it, records the win
    // on the fresh table and opens the next level, as the world screen would mend it.
    Play(3);
    game.store().SetString("DATA", "damaged");
    TakeNext(62000, 2);
    EXPECT_EQ(game.store().GetString("DATA.unreadable", ""), "damaged");
    EXPECT_EQ(Log::Count(LogCode::LevelDataUnreadable), 1);
    EXPECT_EQ(SavedLevel(3).HightScore, 62000);
    EXPECT_TRUE(SavedLevel(4).UnLocked);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
}

TEST_F(WonLevelTest, LevelNumberWithoutAPlaceInTheTableRecordsNothing) {
    // Test that a record whose level number has no place in the table (a Map without a Level
    // loads as 0; one past the end) records nothing, goes home and logs E103 once per number.
    for (const int level : {0, -3, 298}) {
        SCOPED_TRACE(level);
        const std::string before = game.store().GetString("DATA", "");
        MapLoader::StartCampaign(test::Record(level, "1-holes", true, 0, 0));
        TakeNext(70000, 2);
        EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_HOME);
        EXPECT_EQ(game.store().GetString("DATA", ""), before);
    }
    EXPECT_EQ(Log::Count(LogCode::LevelRecordMalformed), 3);
}

TEST(WonLevelFirstRunTest, AWinOnAFreshSaveSeedsTheTableSilentlyAndALostTableIsSaid) {
    // Test that a level played straight from the command line on a save that has never seen
    // the world screen records its win on a freshly seeded table without a word, while a table
    // gone from a save that was seeded before is reported (E102) and reseeded all the same.
    for (const bool seededBefore : {false, true}) {
        SCOPED_TRACE(seededBefore);
        test::TestGame game({.registerGameScenes = false});
        test::RegisterProgressScenes(game);
        if (seededBefore) game.store().SetString("FIRSTTIME", "False");
        MapLoader::StartCampaign("1-001", 1);
        RecordWonLevel(MapLoader::MapPlayer, 70000, 2);
        game.Frames(1);
        EXPECT_EQ(Log::Count(LogCode::LevelDataUnreadable), seededBefore ? 1 : 0);
        const std::vector<PlayerRef> saved =
            ReadLevelDocument(game.store().GetString("DATA", "")).Maps;
        ASSERT_EQ(saved.size(), 297u);
        EXPECT_EQ(saved[0]->HightScore, 70000);
        EXPECT_TRUE(saved[1]->UnLocked);
    }
}

TEST(WonLevelFromTheCommandLineTest, AStartByMapAndLevelPlaysTheStoredRecordAndNeverLowersIt) {
    // Test that a start with --map and --level naming a level of the save plays that level's
    // stored record (its best on the header) and that "next" after a poorer play keeps its
    // best and stars; that level 1's own map alone does not lower level 1 either; and that a
    // map the save does not hold at that number records nothing and goes home.
    struct Case {
        const char* what;
        const char* map;
        std::optional<int> level;
        int stored;    // the level stored with 3 stars and 999999
        bool records;  // "next" writes the save and plays the following level
    };
    const Case cases[] = {
        {"map and level of the save", "1-005", 5, 5, true},
        {"level 1's own map alone", "1-001", std::nullopt, 1, true},
        {"a lone map that is not level 1's", "1-005", std::nullopt, 1, false},
        {"a map the save has not at that number", "1-mixed", 5, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestGame game;
        std::vector<PlayerRef> table = LoadLevelTable();
        Player& kept = *table.at(static_cast<std::size_t>(c.stored - 1));
        kept.Stars = 3;
        kept.HightScore = 999999;
        game.store().SetString("DATA", WriteLevelDocument(table, "DATA"));
        const std::string before = game.store().GetString("DATA", "");
        Options options;
        options.map = c.map;
        options.level = c.level;
        LoadStartScene(game.engine(), options);
        game.Frames(1);
        if (c.level && c.records) {
            EXPECT_EQ(Find("BestScore")->GetComponent<Text>()->text, "999999");
        }
        RecordWonLevel(MapLoader::MapPlayer, 117180, 2);
        game.Frames(1);
        const Player saved = *ReadLevelDocument(game.store().GetString("DATA", ""))
                                  .Maps.at(static_cast<std::size_t>(c.stored - 1));
        EXPECT_EQ(saved.HightScore, 999999);
        EXPECT_EQ(saved.Stars, 3);
        EXPECT_EQ(saved.Name, kept.Name);
        if (c.records) {
            EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
            EXPECT_EQ(MapLoader::MapPlayer->Level, c.stored + 1);
        } else {
            EXPECT_TRUE(game.store().GetString("DATA", "") == before) << "the save changed";
            EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_HOME);
        }
    }
}

TEST(WonLevelWithoutDefaultTableTest, WinWithNoNextLevelAnywhereRecordsNothing) {
    // Test that winning the last level of a ten-level save, with no default table to complete
    // it from, leaves the save as it was and goes home instead of opening a level that has no
    // record.
    test::TempAssets assets;
    test::TestGame game({.registerGameScenes = false, .assets = assets.path()});
    test::RegisterProgressScenes(game);
    game.store().SetString("DATA", WriteLevelDocument(test::Table(10), "DATA"));
    game.store().SetString("FIRSTTIME", "False");
    game.Load(GlobalConsts::SCENE_WORD_SELECT);
    game.Frames(1);
    const std::string before = game.store().GetString("DATA", "");
    MapLoader::StartCampaign(DataLoader::DataPlayer[9]);
    RecordWonLevel(MapLoader::MapPlayer, 70000, 2);
    game.Frames(1);
    EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_HOME);
    EXPECT_EQ(game.store().GetString("DATA", ""), before);
    EXPECT_EQ(MapLoader::MapPlayer->Level, 10);
}

}  // namespace
}  // namespace jc
