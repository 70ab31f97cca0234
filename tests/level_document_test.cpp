// The level document as the save holds it: written in one exact layout, read back leniently,
// and told apart from text that is no level document at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "progress/LevelDocument.h"
#include "progress/PlayerPrefsSerializer.h"
#include "tests/harness.h"
#include "tests/progress_fixture.h"

namespace jc {
namespace {

using test::Record;

// A document around the given Map elements, the way a hand or another writer might lay it out.
std::string Document(const std::string& maps) {
    return "<WorldMap><Maps>" + maps + "</Maps><key>DATA</key></WorldMap>";
}

TEST(LevelDocumentTest, SavedTableIsWrittenByteForByte) {
    // Test that saving two records stores exactly the document of the save format: declaration,
    // namespaces, attribute order, two-space indentation, " />", no line end after the root.
    test::TestGame game;
    PlayerPrefsSerializer prefs;
    prefs.Maps = {Record(1, "1-001", true, 3, 81000), Record(2, "1-002", false, 0, 0)};
    prefs.SavePref();
    EXPECT_EQ(
        game.store().GetString("DATA", ""),
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
        "<WorldMap xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
        "  <Maps>\n"
        "    <Map Level=\"1\" Name=\"1-001\" Locked=\"true\" Stars=\"3\" "
        "HightScore=\"81000\" />\n"
        "    <Map Level=\"2\" Name=\"1-002\" Locked=\"false\" Stars=\"0\" HightScore=\"0\" />\n"
        "  </Maps>\n"
        "  <key>DATA</key>\n"
        "</WorldMap>");
}

TEST(LevelDocumentTest, NamelessRecordAndEmptyTableAndOtherKey) {
    // Test that a record without a name is written without the Name attribute, a score past 32
    // bits in full, markup and line breaks in a name escaped, an empty table as "<Maps />", and
    // the key element holds the serializer's key.
    EXPECT_EQ(WriteLevelDocument({Record(0, "", false, 0, 5000000000LL),
                                  Record(-1, "a&b<c>\"d'\te\nf", true, 1, -7)},
                                 "DATA"),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<WorldMap xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <Maps>\n"
              "    <Map Level=\"0\" Locked=\"false\" Stars=\"0\" HightScore=\"5000000000\" />\n"
              "    <Map Level=\"-1\" Name=\"a&amp;b&lt;c&gt;&quot;d'&#9;e&#10;f\" Locked=\"true\" "
              "Stars=\"1\" HightScore=\"-7\" />\n"
              "  </Maps>\n"
              "  <key>DATA</key>\n"
              "</WorldMap>");
    test::TestGame game;
    PlayerPrefsSerializer prefs;
    prefs.key = "SLOT2";
    prefs.SavePref();
    EXPECT_FALSE(game.store().HasKey("DATA"));
    EXPECT_EQ(game.store().GetString("SLOT2", ""),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<WorldMap xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <Maps />\n"
              "  <key>SLOT2</key>\n"
              "</WorldMap>");
}

TEST(LevelDocumentTest, RecordsSurviveSavingAndLoadingAsNewObjects) {
    // Test that what is saved loads back field for field (names with markup characters, tabs
    // and non-ASCII letters, the largest scores) as new objects, leaving Maps alone.
    test::TestGame game;
    PlayerPrefsSerializer prefs;
    prefs.Maps = {Record(1, "1-holes", true, 3, INT64_MAX),
                  Record(2, "2 <\"&'> \t é★", false, 2, INT64_MIN), Record(297, "", true, 1, 7)};
    prefs.SavePref();
    const std::vector<PlayerRef> loaded = prefs.LoadPref();
    ASSERT_EQ(loaded.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(loaded[i], prefs.Maps[i]);
        EXPECT_EQ(loaded[i]->Level, prefs.Maps[i]->Level);
        EXPECT_EQ(loaded[i]->Name, prefs.Maps[i]->Name);
        EXPECT_EQ(loaded[i]->UnLocked, prefs.Maps[i]->UnLocked);
        EXPECT_EQ(loaded[i]->Stars, prefs.Maps[i]->Stars);
        EXPECT_EQ(loaded[i]->HightScore, prefs.Maps[i]->HightScore);
    }
    EXPECT_FALSE(Log::Has(LogCode::LevelRecordMalformed));
}

TEST(LevelDocumentTest, ReadingCaresOnlyForElementAndAttributeNames) {
    // Test that a missing attribute leaves its field at the new record's value, that booleans
    // read as "true"/"false" or "1"/"0", and that declaration, namespaces, whitespace, other
    // elements and attributes and the key element change nothing.
    struct Case {
        const char* map;
        int level;
        const char* name;
        bool unlocked;
        int stars;
        std::int64_t best;
    };
    const Case cases[] = {
        {"<Map />", 0, "", false, 0, 0},
        {"<Map Level=\"5\" Locked=\"true\" Stars=\"2\" HightScore=\"700\"/>", 5, "", true, 2, 700},
        {"<Map Name=\"3-ice\"/>", 0, "3-ice", false, 0, 0},
        {"<Map Locked=\"1\"/>", 0, "", true, 0, 0},
        {"<Map Locked=\"0\" Level=\"-4\"/>", -4, "", false, 0, 0},
        {"<Map HightScore=\"81000\" Stars=\"3\" Name=\"1-001\" Level=\"1\" Locked=\"false\" />", 1,
         "1-001", false, 3, 81000},
        {"<Map\n   Level = ' 12 '\tLocked='true ' UnLocked=\"false\" Levels=\"9\" Stars2=\"1\" "
         "Extra=\"x\"><Child/></Map>",
         12, "", true, 0, 0},
    };
    test::TestGame game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        const std::string text = std::string("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n") +
                                 "<WorldMap xmlns:xsd=\"urn:other\">\n <Note/>\n<Maps>\n  " +
                                 c.map + "\n  <Other Level=\"9\"/>\n</Maps><key>ELSEWHERE</key>" +
                                 "</WorldMap>\n\n";
        game.store().SetString("DATA", text);
        const std::vector<PlayerRef> loaded = PlayerPrefsSerializer().LoadPref();
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(loaded[0]->Level, c.level);
        EXPECT_EQ(loaded[0]->Name, c.name);
        EXPECT_EQ(loaded[0]->UnLocked, c.unlocked);
        EXPECT_EQ(loaded[0]->Stars, c.stars);
        EXPECT_EQ(loaded[0]->HightScore, c.best);
    }
    EXPECT_FALSE(Log::Has(LogCode::LevelRecordMalformed));
}

TEST(LevelDocumentTest, MalformedValueCountsAsMissingAndIsLoggedOnce) {
    // Test that a value that does not read (not a number, a boolean other than the four
    // spellings, a number out of range, stars outside 0..3) leaves its field at the initial
    // value, keeps the rest of the record and the table, and is logged once for the table.
    struct Case {
        const char* attribute;
        const char* value;
        int level;
        bool unlocked;
        int stars;
        std::int64_t best;
    };
    const Case cases[] = {
        {"Stars", "x", 7, true, 0, 50},
        {"Stars", "4", 7, true, 0, 50},
        {"Stars", "-1", 7, true, 0, 50},
        {"Stars", "", 7, true, 0, 50},
        {"Locked", "yes", 7, false, 2, 50},
        {"Locked", "True", 7, false, 2, 50},
        {"HightScore", "9223372036854775808", 7, true, 2, 0},
        {"HightScore", "+50", 7, true, 2, 0},
        {"HightScore", "1e3", 7, true, 2, 0},
        {"Level", "2147483648", 0, true, 2, 50},
        {"Level", "7.0", 0, true, 2, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + "=" + c.value);
        test::TestGame game;
        std::string map = "<Map";
        for (const auto& [name, good] : {std::pair{"Level", "7"}, std::pair{"Locked", "true"},
                                         std::pair{"Stars", "2"}, std::pair{"HightScore", "50"}})
            map += std::string(" ") + name + "=\"" +
                   (std::string_view(name) == c.attribute ? c.value : good) + "\"";
        game.store().SetString("DATA", Document(map + " /><Map Level=\"8\" Stars=\"x\" />"));
        const std::vector<PlayerRef> loaded = PlayerPrefsSerializer().LoadPref();
        ASSERT_EQ(loaded.size(), 2u);
        EXPECT_EQ(loaded[0]->Level, c.level);
        EXPECT_EQ(loaded[0]->UnLocked, c.unlocked);
        EXPECT_EQ(loaded[0]->Stars, c.stars);
        EXPECT_EQ(loaded[0]->HightScore, c.best);
        EXPECT_EQ(loaded[1]->Level, 8);
        PlayerPrefsSerializer().LoadPref();
        EXPECT_EQ(Log::Count(LogCode::LevelRecordMalformed), 1);
    }
}

TEST(LevelDocumentTest, TextThatIsNoLevelDocumentIsToldApart) {
    // Test that empty text, plain text, a cut-off document, another root and two roots are no
    // level document, while a bare WorldMap is one with no records.
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"   \n", false},
        {"hello", false},
        {"<WorldMap><Maps><Map Level=\"1\" /></Maps>", false},
        {"<WorldMap><Maps><Map Level=\"1\"", false},
        {"<Maps><Map Level=\"1\" /></Maps>", false},
        {"<worldmap />", false},
        {"<WorldMap /><WorldMap />", false},
        {"<WorldMap><Maps /></WorldMap><Other />", false},
        {"<WorldMap />", true},
        {"<?xml version=\"1.0\"?>\n<!-- kept -->\n<WorldMap>\n</WorldMap>\n", true},
    };
    for (const auto& [text, readable] : cases) {
        SCOPED_TRACE(text);
        const LevelDocumentRead read = ReadLevelDocument(text);
        EXPECT_EQ(read.readable, readable);
        EXPECT_TRUE(read.Maps.empty());
    }
}

}  // namespace
}  // namespace jc
