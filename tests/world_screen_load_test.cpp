// Creating the world screen: the first run seeds the save from the default table, the table is
// loaded into DataLoader::DataPlayer, and each world button shows its lock or its count; a
// damaged save is mended so that the worlds always show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frontend/GlobalConsts.h"
#include "platform/log.h"
#include "progress/DataLoader.h"
#include "progress/LevelDocument.h"
#include "tests/board_fixtures.h"
#include "tests/progress_fixture.h"

namespace jc {
namespace {

using test::Record;

// A game with the world screen registered, on the shipped assets unless told otherwise.
class WorldGame {
  public:
    explicit WorldGame(std::string assets = JC_SOURCE_ASSETS)
        : game({.registerGameScenes = false, .assets = std::move(assets)}) {
        test::RegisterProgressScenes(game);
    }
    void OpenWorldScreen() {
        game.Load(GlobalConsts::SCENE_WORD_SELECT);
        game.Frames(1);
    }
    std::string Stored(const char* key) { return game.store().GetString(key, "(absent)"); }
    void StoreTable(const std::vector<PlayerRef>& table) {
        game.store().SetString("DATA", WriteLevelDocument(table, "DATA"));
        game.store().SetString("FIRSTTIME", "False");
    }
    test::WorldButtonLook Look(int w) { return test::LookOfWorld(game, w); }
    void ExpectOnlyWorldOneOpenWithCount(const char* count) {
        const test::WorldButtonLook one = Look(1);
        EXPECT_FALSE(one.lockShown);
        EXPECT_TRUE(one.counterShown);
        EXPECT_EQ(one.counter, count);
        EXPECT_TRUE(one.tappable);
        for (int w : {2, 3}) {
            SCOPED_TRACE(w);
            const test::WorldButtonLook look = Look(w);
            EXPECT_TRUE(look.lockShown);
            EXPECT_FALSE(look.counterShown);
            EXPECT_FALSE(look.tappable);
        }
    }

    test::TestGame game;
};

class WorldScreenLoadTest : public ::testing::Test, public WorldGame {};

TEST_F(WorldScreenLoadTest, FirstRunSeedsTheSaveFromTheDefaultTable) {
    // Test that on a fresh install the world screen copies "WorldData" into "DATA" unchanged,
    // stores "False" under "FIRSTTIME", and shows world 1 open with "1/99" and worlds 2 and 3
    // locked and untappable.
    OpenWorldScreen();
    EXPECT_EQ(Stored("DATA"), test::DefaultTableText());
    EXPECT_EQ(Stored("FIRSTTIME"), "False");
    ExpectOnlyWorldOneOpenWithCount("1/99");
    ASSERT_EQ(DataLoader::DataPlayer.size(), 297u);
    EXPECT_EQ(DataLoader::DataPlayer[0]->Level, 1);
    EXPECT_EQ(DataLoader::DataPlayer[296]->Level, 297);
    EXPECT_FALSE(Log::Has(LogCode::LevelDataUnreadable));
}

TEST_F(WorldScreenLoadTest, LaterCreationsLoadTheSaveWithoutSeedingAgain) {
    // Test that once seeded, a later world screen loads the saved table as it now is (level
    // 100 open shows world 2 with "1/99"), not the default table again.
    OpenWorldScreen();
    std::vector<PlayerRef> table = ReadLevelDocument(Stored("DATA")).Maps;
    table[1]->UnLocked = true;
    table[99]->UnLocked = true;
    game.store().SetString("DATA", WriteLevelDocument(table, "DATA"));
    OpenWorldScreen();
    EXPECT_EQ(Stored("DATA"), WriteLevelDocument(table, "DATA"));
    EXPECT_EQ(Look(1).counter, "2/99");
    const test::WorldButtonLook two = Look(2);
    EXPECT_FALSE(two.lockShown);
    EXPECT_EQ(two.counter, "1/99");
    EXPECT_TRUE(two.tappable);
    EXPECT_TRUE(Look(3).lockShown);
    EXPECT_TRUE(DataLoader::DataPlayer[99]->UnLocked);
}

TEST_F(WorldScreenLoadTest, WorldOpensByItsFirstLevelAndCountsUnlockedLevels) {
    // Test that a world is open exactly when its first level is unlocked, whatever else is,
    // and that its counter counts unlocked levels, completed or not, up to 99.
    std::vector<PlayerRef> table = test::Table(297);
    for (int level : {1, 2, 3, 50, 99, 100})  // world 1: five; world 2: its first only
        table[static_cast<std::size_t>(level - 1)]->UnLocked = true;
    table[4]->Stars = 3;                          // a completed but locked level does not count
    for (int level = 200; level <= 297; ++level)  // world 3 all but its first
        table[static_cast<std::size_t>(level - 1)]->UnLocked = true;
    StoreTable(table);
    OpenWorldScreen();
    EXPECT_EQ(Look(1).counter, "5/99");
    EXPECT_EQ(Look(2).counter, "1/99");
    EXPECT_TRUE(Look(3).lockShown);
    EXPECT_FALSE(Look(3).tappable);
    EXPECT_EQ(DataLoader::UnlockCount(DataLoader::DataPlayer, 2), 98);

    for (const PlayerRef& record : table)
        record->UnLocked = true;
    StoreTable(table);
    OpenWorldScreen();
    for (int w = 1; w <= 3; ++w)
        EXPECT_EQ(Look(w).counter, "99/99");
}

TEST_F(WorldScreenLoadTest, TableKeepsTheFirst297RecordsAndTheSaveKeepsTheRest) {
    // Test that a saved table of more than 297 records gives a level table of the first 297
    // and leaves the saved text as it was.
    std::vector<PlayerRef> table = test::Table(300);
    table[297]->UnLocked = true;
    StoreTable(table);
    const std::string before = Stored("DATA");
    OpenWorldScreen();
    ASSERT_EQ(DataLoader::DataPlayer.size(), 297u);
    EXPECT_EQ(DataLoader::DataPlayer[296]->Name, "3-297");
    EXPECT_EQ(Stored("DATA"), before);
}

TEST(WorldScreenMendTest, UnreadableSaveIsSetAsideAndReseeded) {
    // Test that a "DATA" that is no level document (absent after seeding, empty, plain text, cut
    // off, another root, two roots, a table made larger than 16 MB, which is not parsed) is
    // copied to "DATA.unreadable" when it holds text (an empty one keeps the earlier copy), the
    // default table takes its place, E102 is logged once, and the worlds show.
    const std::string oversized = WriteLevelDocument(test::Table(297), "DATA") + "<!--" +
                                  std::string(kLargestLevelDocument, ' ') + "-->";
    const std::pair<const char*, const char*> cases[] = {
        {"absent", nullptr},
        {"empty", ""},
        {"text", "not a table"},
        {"cut off", "<WorldMap><Maps><Map Level=\"1\" Locked=\"true\" /><Map Lev"},
        {"other root", "<Maps><Map Level=\"1\" Locked=\"true\" /></Maps>"},
        {"two roots", "<WorldMap><Maps /></WorldMap><WorldMap><Maps /></WorldMap>"},
        {"over 16 MB", oversized.c_str()},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        WorldGame fresh;
        fresh.game.store().SetString("FIRSTTIME", "False");
        fresh.game.store().SetString("DATA.unreadable", "an earlier unreadable table");
        if (text) fresh.game.store().SetString("DATA", text);
        fresh.OpenWorldScreen();
        fresh.OpenWorldScreen();  // mended once, not again
        const bool hadText = text && *text;
        EXPECT_EQ(fresh.Stored("DATA.unreadable"), hadText ? text : "an earlier unreadable table");
        EXPECT_EQ(fresh.Stored("DATA"), test::DefaultTableText());
        EXPECT_EQ(fresh.Stored("FIRSTTIME"), "False");
        EXPECT_EQ(Log::Count(LogCode::LevelDataUnreadable), 1);
        for (const LogEntry& e : Log::Entries()) {
            if (e.code == LogCode::LevelDataUnreadable && text == oversized.c_str()) {
                EXPECT_NE(e.text.find(std::to_string(oversized.size()) + " bytes"),
                          std::string::npos)
                    << e.text;
            }
        }
        ASSERT_EQ(DataLoader::DataPlayer.size(), 297u);
        const test::WorldButtonLook one = fresh.Look(1);
        EXPECT_EQ(one.counter, "1/99");
        EXPECT_TRUE(one.tappable);
    }
}

TEST_F(WorldScreenLoadTest, MalformedValueInARecordIsNoUnreadableSave) {
    // Test that a bad value inside one record (Stars="x") loads that record without it, keeps
    // the save as it is, and logs E103 once, not E102.
    std::vector<PlayerRef> table = test::Table(297);
    table[1]->UnLocked = true;
    table[1]->HightScore = 4200;
    std::string text = WriteLevelDocument(table, "DATA");
    const std::string good = "Level=\"2\" Name=\"1-2\" Locked=\"true\" Stars=\"0\"";
    ASSERT_NE(text.find(good), std::string::npos);
    text.replace(text.find(good), good.size(),
                 "Level=\"2\" Name=\"1-2\" Locked=\"true\" Stars=\"x\"");
    game.store().SetString("DATA", text);
    game.store().SetString("FIRSTTIME", "False");
    OpenWorldScreen();
    EXPECT_EQ(Stored("DATA"), text);
    EXPECT_FALSE(game.store().HasKey("DATA.unreadable"));
    EXPECT_EQ(Log::Count(LogCode::LevelRecordMalformed), 1);
    EXPECT_FALSE(Log::Has(LogCode::LevelDataUnreadable));
    EXPECT_EQ(DataLoader::DataPlayer[1]->Stars, 0);
    EXPECT_EQ(DataLoader::DataPlayer[1]->HightScore, 4200);
    EXPECT_EQ(Look(1).counter, "2/99");
}

TEST_F(WorldScreenLoadTest, ShortTableIsCompletedFromTheDefaultTableAndWrittenBack) {
    // Test that a saved table of fewer than 297 records keeps its records, gets the missing
    // levels from "WorldData" by place, is written back at once, and E104 is logged once.
    std::vector<PlayerRef> table = {Record(1, "1-holes", true, 3, 90000),
                                    Record(2, "1-mixed", true, 2, 70000)};
    StoreTable(table);
    OpenWorldScreen();
    const std::vector<PlayerRef> defaults = ReadLevelDocument(test::DefaultTableText()).Maps;
    const std::vector<PlayerRef> saved = ReadLevelDocument(Stored("DATA")).Maps;
    ASSERT_EQ(saved.size(), 297u);
    EXPECT_EQ(saved[1]->HightScore, 70000);
    EXPECT_TRUE(saved[1]->UnLocked);
    for (std::size_t i = 2; i < 297; ++i) {
        EXPECT_EQ(saved[i]->Level, defaults[i]->Level);
        EXPECT_EQ(saved[i]->Name, defaults[i]->Name);
    }
    ASSERT_EQ(DataLoader::DataPlayer.size(), 297u);
    EXPECT_EQ(DataLoader::DataPlayer[0]->Stars, 3);
    EXPECT_EQ(DataLoader::DataPlayer[2]->Name, defaults[2]->Name);
    EXPECT_EQ(Look(1).counter, "2/99");
    EXPECT_EQ(Log::Count(LogCode::LevelTableCompleted), 1);
    EXPECT_FALSE(game.store().HasKey("DATA.unreadable"));
}

TEST(WorldScreenMendTest, FirstRunFlagThatIsNoBooleanLetsTheSaveDecide) {
    // Test that a "FIRSTTIME" other than "True"/"False" (in any case) keeps a save that reads
    // and stores "False", seeds when there is none, and mends one that does not read; and that
    // "TRUE" and "false" are read as booleans, the seeding of a "TRUE" keeping the progress of
    // a table that is already there (another copy of the game on the save seeded it and won).
    std::vector<PlayerRef> table = test::Table(297);
    table[1]->UnLocked = true;
    const std::string progress = WriteLevelDocument(table, "DATA");
    struct Case {
        const char* firstTime;
        const char* data;  // nullptr: none
        bool keepsData;
        bool logsUnreadable;
    };
    const Case cases[] = {
        {"yes", progress.c_str(), true, false},  {"", progress.c_str(), true, false},
        {"yes", nullptr, false, false},          {"yes", "not a table", false, true},
        {"TRUE", progress.c_str(), true, false}, {"false", progress.c_str(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.firstTime) + (c.data ? " with a save" : " without"));
        WorldGame fresh;
        fresh.game.store().SetString("FIRSTTIME", c.firstTime);
        if (c.data) fresh.game.store().SetString("DATA", c.data);
        fresh.OpenWorldScreen();
        EXPECT_EQ(fresh.Stored("DATA"), c.keepsData ? progress : test::DefaultTableText());
        EXPECT_EQ(fresh.Stored("FIRSTTIME"),
                  c.keepsData && std::string(c.firstTime) == "false" ? "false" : "False");
        EXPECT_EQ(Log::Has(LogCode::LevelDataUnreadable), c.logsUnreadable);
        EXPECT_EQ(fresh.Look(1).counter, c.keepsData ? "2/99" : "1/99");
    }
}

TEST(WorldScreenMendTest, MissingDefaultTableLeavesEveryWorldClosedAndTheSaveAlone) {
    // Test that without a "WorldData" asset a first run writes nothing and shows every world
    // locked over a table of 297 closed levels, and that an unreadable save is set aside but
    // not lost, with E102 logged once however often the world screen opens.
    test::TempAssets assets;
    {
        WorldGame world(assets.path());
        world.OpenWorldScreen();
        EXPECT_FALSE(world.game.store().HasKey("DATA"));
        EXPECT_FALSE(world.game.store().HasKey("FIRSTTIME"));
        ASSERT_EQ(DataLoader::DataPlayer.size(), 297u);
        EXPECT_EQ(DataLoader::DataPlayer[100]->Level, 101);
        for (int w = 1; w <= 3; ++w) {
            EXPECT_TRUE(world.Look(w).lockShown);
            EXPECT_FALSE(world.Look(w).tappable);
        }
        EXPECT_TRUE(Log::Has(LogCode::AssetMissing));
    }
    WorldGame world(assets.path());
    world.game.store().SetString("FIRSTTIME", "False");
    world.game.store().SetString("DATA", "not a table");
    world.OpenWorldScreen();
    world.OpenWorldScreen();
    EXPECT_EQ(world.Stored("DATA"), "not a table");
    EXPECT_EQ(world.Stored("DATA.unreadable"), "not a table");
    EXPECT_EQ(Log::Count(LogCode::LevelDataUnreadable), 1);
    EXPECT_EQ(DataLoader::DataPlayer.size(), 297u);
    EXPECT_FALSE(world.Look(1).tappable);
}

}  // namespace
}  // namespace jc
