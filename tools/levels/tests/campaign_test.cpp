// The campaign as generated and as shipped in assets/Maps: reproduced byte for byte, read by
// the game without a fault, opening with a jewel on every cell, no two levels alike, and a
// curve that rises.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "clearing/Jewel.h"
#include "platform/log.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "tools/levels/Campaign.h"
#include "tools/levels/LevelRules.h"
#include "tools/levels/MapFile.h"
#include "tools/levels/tests/levels_harness.h"

namespace jc::levels {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = JC_SOURCE_ASSETS;

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::vector<Level>& Generated() {
    static const std::vector<Level> levels = GenerateCampaign();
    return levels;
}

int Clears(const BoardGrid<int>& codes) {
    int n = 0;
    for (const auto& column : codes)
        for (int v : column)
            n += BaseLayers(v) + (IsOverlayCode(v) ? 1 : 0);
    return n;
}

TEST(CampaignTest, GeneratorReproducesTheShippedMapsByteForByte) {
    // Test that writing the campaign from its seed into an empty folder gives exactly the 297
    // files shipped in assets/Maps, named <w>-<nnn>.
    test::TempAssets out;
    std::string error;
    ASSERT_TRUE(WriteMaps(GenerateCampaign(), out.maps(), error)) << error;
    int files = 0;
    for (int world = 1; world <= kWorlds; ++world)
        for (int number = 1; number <= kLevelsPerWorld; ++number) {
            const std::string name = LevelName(world, number);
            SCOPED_TRACE(name);
            const std::string made = FileText(out.maps() / name);
            ASSERT_FALSE(made.empty());
            EXPECT_EQ(made, FileText(kAssets / "Maps" / name));
            ++files;
        }
    EXPECT_EQ(files, 297);
    EXPECT_EQ(std::distance(fs::directory_iterator(out.maps()), fs::directory_iterator()), 297);
    EXPECT_EQ(LevelName(1, 1), "1-001");
    EXPECT_EQ(LevelName(3, 99), "3-099");
}

TEST(CampaignTest, GeneratorWritesTheShippedDefaultLevelTable) {
    // Test that the campaign's "WorldData", written by the game's level-document writer, is the
    // shipped asset byte for byte, so the table names exactly the generated maps.
    EXPECT_EQ(WorldDataText(Generated()), FileText(kAssets / "WorldData"));
}

TEST(CampaignTest, AnotherSeedMakesOtherMaps) {
    // Test that the maps come from the seed: another seed changes most of them.
    const std::vector<Level> other = GenerateCampaign(kCampaignSeed + 1);
    ASSERT_EQ(other.size(), Generated().size());
    int same = 0;
    for (std::size_t i = 0; i < other.size(); ++i)
        same += other[i].codes == Generated()[i].codes;
    EXPECT_LT(same, 30);  // the full first board and a few figures may come out alike
}

TEST(CampaignTest, EveryShippedLevelKeepsTheRulesAndOpensFull) {
    // Test that every shipped map reads through the game's reader, keeps every level rule and
    // opens with a jewel on each of its cells.
    GameMapReader reader(kAssets);
    for (const Level& level : Generated()) {
        SCOPED_TRACE(level.name);
        const MapRead read = reader.Read(level.name);
        ASSERT_TRUE(read.codes) << read.error;
        const LevelReport r = CheckLevel(*read.codes);
        EXPECT_TRUE(r.ok()) << RuleName(r.broken.front().rule) << ": " << r.broken.front().detail;
        EXPECT_TRUE(r.opensEmpty.empty());
    }
}

TEST(CampaignTest, EveryLevelPlaysItsFirstFillOnTheBoard) {
    // Test that the play screen of every level builds its board from the map without a logged
    // fault and that the first fill puts a jewel on every cell.
    for (const Level& level : Generated()) {
        SCOPED_TRACE(level.name);
        test::PlayScreen play(kAssets, level.name, 7);
        const auto filled = [] {
            for (const auto& column : JewelSpawn::JewelList)
                for (const auto& j : column)
                    if (j) return true;
            return false;
        };
        ASSERT_TRUE(play.FramesUntil(filled, 60 * 5));
        EXPECT_FALSE(Log::Has(LogCode::MapInvalid));
        EXPECT_FALSE(Log::Has(LogCode::BoardNoMove));
        EXPECT_EQ(CellScript::map, level.codes);
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y)
                if (level.codes[x][y] > 0) {
                    EXPECT_TRUE(JewelSpawn::JewelList[x][y]) << "no jewel at " << x << "," << y;
                }
    }
}

TEST(CampaignTest, LocksAndIceCanBeReachedAtOnceAndLocksSitAtTheBottom) {
    // Test that every lock and ice touches a cell without one, so the player can go straight
    // at it, and that every lock is the lowest cell of its column.
    for (const Level& level : Generated()) {
        SCOPED_TRACE(level.name);
        const BoardGrid<int>& c = level.codes;
        const auto plain = [&](int x, int y) {
            return OnBoard(x, y) && c[x][y] > 0 && c[x][y] < 10;
        };
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y) {
                if (!IsOverlayCode(c[x][y])) continue;
                EXPECT_TRUE(plain(x - 1, y) || plain(x + 1, y) || plain(x, y - 1) ||
                            plain(x, y + 1))
                    << "walled in at " << x << "," << y;
                if (!IsLockCode(c[x][y])) continue;
                for (int below = 0; below < y; ++below)
                    EXPECT_LE(c[x][below], 0) << "a cell under the lock at " << x << "," << y;
            }
    }
}

TEST(CampaignTest, NoTwoLevelsAreAlikeNorMirrorImages) {
    // Test that no two levels share a shape of cells and holes, as drawn or mirrored.
    std::set<std::string> shapes;
    for (const Level& level : Generated()) {
        SCOPED_TRACE(level.name);
        std::string shape, mirrored;
        const BoardGrid<int> m = Mirrored(level.codes);
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y) {
                shape += level.codes[x][y] > 0 ? '#' : '.';
                mirrored += m[x][y] > 0 ? '#' : '.';
            }
        EXPECT_TRUE(shapes.insert(shape).second) << "the same shape as an earlier level";
        if (mirrored != shape) {
            EXPECT_TRUE(shapes.insert(mirrored).second) << "an earlier level's mirror image";
        }
    }
}

// What a level holds, kind by kind.
struct Holds {
    bool narrow = false;  // two cells or more one above the other with no cell beside them
    bool twos = false, threes = false, ice = false, locks = false;
};

Holds HoldsOf(const BoardGrid<int>& c) {
    Holds h;
    const auto cell = [&](int x, int y) { return OnBoard(x, y) && c[x][y] > 0; };
    const auto narrow = [&](int x, int y) {
        return cell(x, y) && !cell(x - 1, y) && !cell(x + 1, y);
    };
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            const int v = c[x][y];
            h.narrow = h.narrow || (y > 0 && narrow(x, y) && narrow(x, y - 1));
            h.twos = h.twos || BaseLayers(v) == 2;
            h.threes = h.threes || BaseLayers(v) == 3;
            h.locks = h.locks || IsLockCode(v);
            h.ice = h.ice || (IsOverlayCode(v) && !IsLockCode(v));
        }
    return h;
}

TEST(CampaignTest, EachNewThingComesFirstAloneOnAPlainBoard) {
    // Test that the first level with a narrow column, the first with ice, the first with locks
    // and the first with three layers come in that order, each bringing only its own new thing
    // on a board of one layer; that world 1 opens on full boards and has no lock, ice or three
    // layers, and that two layers come only after the narrow columns.
    struct First {
        const char* what;
        bool Holds::*has;
        int at = -1;  // index in the campaign
    };
    First firsts[] = {{"narrow column", &Holds::narrow},
                      {"ice", &Holds::ice},
                      {"locks", &Holds::locks},
                      {"three layers", &Holds::threes}};
    int firstTwo = -1;
    const std::vector<Level>& levels = Generated();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        const Holds h = HoldsOf(level.codes);
        if (h.twos && firstTwo < 0) firstTwo = static_cast<int>(i);
        for (First& f : firsts)
            if (h.*f.has && f.at < 0) f.at = static_cast<int>(i);
        if (level.plan.world == 1) {
            EXPECT_FALSE(h.ice || h.locks || h.threes) << level.name;
            if (level.plan.number <= 8) {
                int cells = 0;
                for (const auto& column : level.codes)
                    for (int v : column)
                        cells += v > 0;
                EXPECT_GE(cells, 55) << level.name;
            }
        }
    }
    for (std::size_t k = 0; k < std::size(firsts); ++k) {
        const First& f = firsts[k];
        SCOPED_TRACE(f.what);
        ASSERT_GE(f.at, 0);
        if (k > 0) {
            EXPECT_LT(firsts[k - 1].at, f.at);
        }
        Holds h = HoldsOf(levels[static_cast<std::size_t>(f.at)].codes);
        h.*f.has = false;
        EXPECT_FALSE(h.twos || h.threes || h.ice || h.locks)
            << levels[static_cast<std::size_t>(f.at)].name << " brings more than one new thing";
        EXPECT_NE(levels[static_cast<std::size_t>(f.at)].plan.lesson, Lesson::None);
    }
    EXPECT_GT(firstTwo, firsts[0].at);
}

TEST(CampaignTest, LevelsAskForMoreThroughEachWorldAndFromWorldToWorld) {
    // Test that the clears a level asks for (layers, locks and ice) grow on average from the
    // first to the second half of every world, and from world to world.
    double half[kWorlds][2] = {};
    for (const Level& level : Generated())
        half[level.plan.world - 1][level.plan.number > 49] += Clears(level.codes);
    for (int w = 0; w < kWorlds; ++w) {
        SCOPED_TRACE(w + 1);
        EXPECT_LT(half[w][0] / 49, half[w][1] / 50);
        if (w > 0) {
            EXPECT_LT(half[w - 1][0] + half[w - 1][1], half[w][0] + half[w][1]);
        }
    }
}

TEST(CampaignTest, DefaultLevelTableOpensLevelOneOnly) {
    // Test that the default level table holds a record per level in order, named after its
    // map, with only level 1 open and no stars or points anywhere.
    const std::vector<PlayerRef> table = DefaultLevelTable(Generated());
    ASSERT_EQ(table.size(), 297u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table[i]->Level, static_cast<int>(i + 1));
        EXPECT_EQ(table[i]->Name, Generated()[i].name);
        EXPECT_EQ(table[i]->UnLocked, i == 0);
        EXPECT_EQ(table[i]->Stars, 0);
        EXPECT_EQ(table[i]->HightScore, 0);
    }
    EXPECT_EQ(table[99]->Name, "2-001");
}

}  // namespace
}  // namespace jc::levels
