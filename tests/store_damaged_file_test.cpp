// A save file that is not a database, or one cut short: the game says so once, plays on with
// its progress in memory and never writes to the file, which stays as it was for whoever
// wants to mend it. An empty file is a new save.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "frontend/GlobalConsts.h"
#include "platform/log.h"
#include "play/MapLoader.h"
#include "progress/DataLoader.h"
#include "tests/progress_fixture.h"
#include "tests/store_fixture.h"

namespace jc {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPage = 4096;  // SQLite's page size for a new file

struct Damage {
    const char* name;
    // The damaged file's bytes, from those of a whole save.
    std::string (*make)(const std::string& save);
};

const Damage kDamages[] = {
    {"NotADatabase",
     [](const std::string&) {
         return std::string("Progress of Jewel Cascade: level 12, three stars.\n");
     }},
    {"CutInsideTheHeader", [](const std::string& save) { return save.substr(0, 50); }},
    {"CutInsideTheFirstPage", [](const std::string& save) { return save.substr(0, 1000); }},
    {"CutAtAPageBoundary", [](const std::string& save) { return save.substr(0, 2 * kPage); }},
    {"CutInsideTheLastPage",
     [](const std::string& save) { return save.substr(0, save.size() - 100); }},
    {"APageOfZeros",
     [](const std::string& save) {
         std::string damaged = save;
         damaged.replace(2 * kPage, kPage, kPage, '\0');
         return damaged;
     }},
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class StoreDamagedFileTest : public ::testing::TestWithParam<Damage> {
  protected:
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
    }
};

TEST_P(StoreDamagedFileTest, GameSaysSoOncePlaysOnInMemoryAndLeavesTheFileAsItIs) {
    // Test that a save file that is not a database, or is cut inside its header, inside a
    // page or at a page boundary, or has a page of zeros, is reported once (E100, one line
    // whatever SQLite's check found), that the
    // game then plays on from the default table with its wins and settings kept in memory, and
    // that the file is byte for byte what it was, with no journal beside it.
    test::SaveFolder folder;
    const fs::path file = folder.file();
    test::MakeSave(file);
    const std::string save = test::FileBytes(file);
    ASSERT_GT(save.size(), 3 * kPage) << "the save is too small for every damage";
    const std::string damaged = GetParam().make(save);
    test::WriteBytes(file, damaged);
    Log::Clear();
    {
        test::SavedGame game(file);
        EXPECT_FALSE(game.store().isPersistent());
        EXPECT_EQ(Log::Count(LogCode::StoreUnavailable), 1);
        for (const LogEntry& e : Log::Entries())
            EXPECT_EQ(e.text.find('\n'), std::string::npos) << e.text;
        game.OpenWorldScreen();
        ASSERT_EQ(DataLoader::DataPlayer.size(), static_cast<std::size_t>(Campaign::kLevels));
        EXPECT_TRUE(DataLoader::DataPlayer[0]->UnLocked);
        game.WinLevel(1, 60000, 2);
        EXPECT_EQ(game.engine().sceneName(), GlobalConsts::SCENE_PLAY);
        EXPECT_EQ(MapLoader::MapPlayer->Level, 2);
        game.store().SetString("music", "OFF");
        EXPECT_EQ(game.StoredLevel(1).HightScore, 60000);
    }
    EXPECT_EQ(Log::Count(LogCode::StoreUnavailable), 1);
    EXPECT_FALSE(Log::Has(LogCode::StoreWriteFailed));
    EXPECT_TRUE(test::FileBytes(file) == damaged) << "the damaged file was written to";
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
}

INSTANTIATE_TEST_SUITE_P(Damages, StoreDamagedFileTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreEmptyFileTest, EmptyFileIsANewSave) {
    // Test that an empty save file (made by hand, or left by a copy that never finished) opens
    // as a new save without a word, and that the first world screen's table is kept in it.
    Log::Clear();
    Log::SetEcho(false);
    test::SaveFolder folder;
    const fs::path file = folder.file();
    test::WriteBytes(file, "");
    {
        test::SavedGame game(file);
        EXPECT_TRUE(game.store().isPersistent());
        game.OpenWorldScreen();
    }
    EXPECT_FALSE(Log::Has(LogCode::StoreUnavailable));
    EXPECT_FALSE(Log::Has(LogCode::StoreWriteFailed));
    EXPECT_EQ(test::IntegrityCheck(file), "ok");
    EXPECT_TRUE(test::StoredText(file, "DATA") == test::DefaultTableText());
    EXPECT_EQ(test::StoredText(file, "FIRSTTIME"), "False");
}

}  // namespace
}  // namespace jc
