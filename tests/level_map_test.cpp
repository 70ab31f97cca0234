// Reading level maps into the board, and what a broken map leaves on the play screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "clearing/GameEditor.h"
#include "platform/log.h"
#include "play/BoardText.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"
#include "tests/board_fixtures.h"

namespace jc {
namespace {

using test::MapText;

// A first line of 0 1 2 3 14 25 35 (the 1 written with a plus sign), then eight lines of 1, the
// last value a signed hole.
std::string FirstLineMap(const std::string& sep, const std::string& eol, const std::string& tail) {
    const char* first[7] = {"0", "+1", "2", "3", "14", "25", "35"};
    std::string text;
    for (int i = 0; i < 7; ++i)
        text += (i ? sep : "") + std::string(first[i]);
    text += eol;
    for (int r = 1; r < 9; ++r) {
        for (int i = 0; i < 7; ++i)
            text += (i ? sep : "") + std::string(r == 8 && i == 6 ? "-3" : "1");
        if (r < 8) text += eol;
    }
    return text + tail;
}

TEST(LevelMapTest, ValuesLandOnTheirCellsWhateverTheLineEnds) {
    // Test that a map reads value k into row 8 - k/7, column k%7, with signs and white space
    // accepted and CR LF, a final line feed, trailing extra values or a UTF-8 byte-order mark
    // at the start making no difference.
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"LF, no final line feed", FirstLineMap("\t", "\n", "")},
        {"LF with a final line feed", FirstLineMap("\t", "\n", "\n")},
        {"CR LF", FirstLineMap("\t", "\r\n", "\r\n")},
        {"spaces around values", FirstLineMap(" \t ", " \n", "\n")},
        {"extra values after the 63rd", FirstLineMap("\t", "\n", "\t7\tjunk\n\n")},
        {"a UTF-8 byte-order mark first", "\xEF\xBB\xBF" + FirstLineMap("\t", "\r\n", "\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempAssets assets;
        assets.WriteMap("1-m", c.text);
        test::TestGame game({.assets = assets.path()});
        test::StartPlay(game, 1, "1-m");
        game.Frames(1);
        EXPECT_FALSE(Log::Has(LogCode::MapInvalid));
        const int row8[7] = {0, 1, 2, 3, 14, 25, 35};
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(CellScript::map[x][8], row8[x]) << "column " << x;
        EXPECT_EQ(CellScript::map[6][0], -3);  // bottom right: a hole with a sign
        EXPECT_EQ(CellScript::map[0][0], 1);
        EXPECT_EQ(CellScript::map[3][4], 1);
    }
}

TEST(LevelMapTest, CampaignBuildsCellsOnlyWhereCodesArePositiveClassicEverywhere) {
    // Test that a campaign board gets a cell object (with its code, and a lock or ice mark)
    // only where the code is above 0 and counts them, while classic gets all 63.
    test::TempAssets assets;
    std::vector<std::vector<int>> rows(9, std::vector<int>(7, 0));
    rows[0] = {0, 1, 2, 3, 14, 25, 35};
    rows[8][3] = -2;
    assets.WriteMap("1-shape", MapText(rows));
    {
        test::TestGame game({.assets = assets.path()});
        MapLoader::CellNotEmpty = 99;
        test::StartPlay(game, 1, "1-shape");
        game.Frames(2);
        int cells = 0;
        for (const auto& column : CellScript::Cells)
            for (const Ref<Cell>& c : column)
                cells += c ? 1 : 0;
        EXPECT_EQ(cells, 6);
        EXPECT_EQ(MapLoader::CellNotEmpty, 6);
        EXPECT_FALSE(CellScript::Cells[0][8]);
        ASSERT_TRUE(CellScript::Cells[5][8]);
        EXPECT_EQ(CellScript::Cells[5][8]->Type, 25);
        EXPECT_EQ(CellScript::Cells[4][8]->object().childCount(), 1);  // the lock mark
        EXPECT_EQ(CellScript::Cells[1][8]->object().childCount(), 0);
        const Ref<SceneObject> ice = CellScript::Cells[6][8]->object().Child(0);
        EXPECT_EQ(ice->name(), "Ice(Clone)");
        EXPECT_FLOAT_EQ(ice->localScale.x, 0.4f);
        EXPECT_EQ(CellScript::Cells[3][8]->object().localScale.x, 1.98f);
    }
    {
        test::TestGame game({.assets = assets.path()});
        MapLoader::CellNotEmpty = 7;
        test::StartPlay(game, 0, "1-shape");
        game.Frames(2);
        for (const auto& column : CellScript::Cells)
            for (const Ref<Cell>& c : column)
                EXPECT_TRUE(c);
        EXPECT_EQ(CellScript::Cells[0][0]->Type, 0);
        EXPECT_EQ(MapLoader::CellNotEmpty, 7);  // classic leaves the campaign count alone
    }
}

TEST(LevelMapTest, ABrokenMapLeavesAnEmptyLockedBoardAndSaysWhy) {
    // Test that a short map, a value that is no integer, a code outside the table, a map of
    // holes only, a map file over 64 KB (not read, though its first 63 values are good), a
    // missing map, a folder in a map's place or a name leading out of the assets folder each
    // log one line (and only that line) naming the map and the value, size or reason, and
    // leave the board empty (no cells, no jewels, no rebuild loop) and locked.
    std::string nine = MapText(std::vector<std::vector<int>>(9, std::vector<int>(7, 1)));
    std::string withValue = nine;
    withValue.replace(withValue.find('1', 2 * 14), 1, "x7");
    std::string withCode = nine;
    withCode.replace(withCode.find('1', 2 * 20), 1, "9");
    std::string tooBig = nine;
    tooBig.replace(0, 1, "99999999999");
    std::string gap = nine;
    gap.replace(0, 1, "");
    struct Case {
        const char* name;
        std::string text;  // empty: not written
        LogCode code;
        const char* mentions;
    };
    const Case cases[] = {
        {"1-short", nine.substr(0, nine.size() - 3), LogCode::MapInvalid, "62 values"},
        {"1-word", withValue, LogCode::MapInvalid, "'x7'"},
        {"1-code", withCode, LogCode::MapInvalid, "is 9, not a cell code"},
        {"1-big", tooBig, LogCode::MapInvalid, "'99999999999'"},
        {"1-gap", gap, LogCode::MapInvalid, "value 1 (row 8, column 0) is ''"},
        {"1-empty", "\n", LogCode::MapInvalid, "only 1 values"},
        {"1-holes-only", test::UniformMap(0), LogCode::MapInvalid, "no cell"},
        {"1-huge", nine + std::string(64 * 1024, ' '), LogCode::MapInvalid,
         "bytes, more than the 64 KB a map may have"},
        {"1-folder", "", LogCode::AssetMissing, "cannot be read: it is a folder"},
        {"1-absent", "", LogCode::AssetMissing, "1-absent"},
        {"absent", "", LogCode::AssetMissing, "absent"},  // and no background to name either
        {"../../etc/passwd", "", LogCode::AssetRefused, "passwd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempAssets assets;
        if (!c.text.empty()) assets.WriteMap(c.name, c.text);
        if (std::string_view(c.name) == "1-folder")
            std::filesystem::create_directories(assets.maps() / c.name);
        for (int mode : {1, 0}) {
            test::TestGame game({.assets = assets.path()});
            test::StartPlay(game, mode, c.name);
            game.Seconds(5);
            ASSERT_EQ(Log::Count(c.code), 1);
            EXPECT_EQ(Log::Entries().size(), 1u) << Log::Entries().back().text;
            std::string line;
            for (const LogEntry& e : Log::Entries())
                if (e.code == c.code) line = e.text;
            EXPECT_NE(line.find(c.name), std::string::npos) << line;
            EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
            EXPECT_FALSE(Log::Has(LogCode::BoardNoMove));
            std::string holes;
            for (int r = 0; r < 9; ++r)
                holes += "#######\n";
            EXPECT_EQ(BoardText(), holes);
            for (const auto& column : CellScript::Cells)
                for (const Ref<Cell>& cell : column)
                    EXPECT_FALSE(cell);
            EXPECT_TRUE(GameEditor::down);
        }
    }
}

}  // namespace
}  // namespace jc
