// The docs' pictures: on the level sheets each kind of cell is drawn in its own colour where its
// board shows it; the plot puts each player's median time left where its axes say; both are
// written as PNG files, and the ones in docs/ are those of the maps and the check as they are.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tools/levels/LevelFigures.h"
#include "tools/levels/LevelSheet.h"
#include "tools/levels/TimeLeftPlot.h"
#include "tools/levels/tests/levels_harness.h"

namespace jc::levels {
namespace {

namespace fs = std::filesystem;

const Font& GameFont() {
    static const Font font(GameFontFile(JC_SOURCE_ASSETS));
    return font;
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LevelSheetTest, EachKindOfCellShowsInItsOwnColour) {
    // Test that on a world's sheet a level's holes, layers 1 to 3, lock and ice are drawn
    // distinctly at the level's board, top row at the top, and other worlds' levels are not.
    ASSERT_TRUE(GameFont().ok()) << GameFont().error();
    Level level;
    level.plan.world = 2;
    level.plan.number = 17;
    level.codes = test::Grid({{0, 1, 2, 3, 34, 25, 1},
                              {1, 1, 1, 1, 1, 1, 1},
                              {1, 1, 1, 1, 1, 1, 1},
                              {1, 1, 1, 1, 1, 1, 1},
                              {1, 1, 1, 1, 1, 1, 1},
                              {1, 1, 1, 1, 1, 1, 1},
                              {1, 1, 1, 1, 1, 1, 1},
                              {1, 1, 1, 1, 1, 1, 1},
                              {3, 1, 1, 1, 1, 1, 1}});
    Level elsewhere = level;
    elsewhere.plan.world = 1;
    elsewhere.codes = test::Grid(std::vector<std::vector<int>>(9, std::vector<int>(7, 3)));
    const Picture img = WorldSheet({level, elsewhere}, 2, GameFont());

    const auto centre = [&](int x, int y) {
        const auto [px, py] = SheetCellOrigin(17, x, y);
        return img.At(px + 5, py + 5);
    };
    EXPECT_EQ(centre(0, 8), sheet::kHole);
    EXPECT_EQ(centre(1, 8), sheet::kLayer[1]);
    EXPECT_EQ(centre(2, 8), sheet::kLayer[2]);
    EXPECT_EQ(centre(3, 8), sheet::kLayer[3]);
    EXPECT_EQ(centre(0, 0), sheet::kLayer[3]);
    // A lock is a gold frame with a bar over its layer's colour.
    const auto [lx, ly] = SheetCellOrigin(17, 4, 8);
    EXPECT_EQ(img.At(lx, ly), sheet::kLock);
    EXPECT_EQ(img.At(lx + 5, ly + 5), sheet::kLock);
    EXPECT_EQ(img.At(lx + 3, ly + 5), sheet::kLayer[3]);
    // Ice: a pale rim and streaks over its layer's colour.
    const auto [ix, iy] = SheetCellOrigin(17, 5, 8);
    EXPECT_EQ(img.At(ix, iy), sheet::kIce);
    EXPECT_EQ(img.At(ix + 4, iy + 5), sheet::kIce);
    EXPECT_EQ(img.At(ix + 5, iy + 5), sheet::kLayer[2]);
    // World 1's level 17 leaves world 2's sheet as it is without it.
    EXPECT_TRUE(img.SamePixels(WorldSheet({level}, 2, GameFont())));
    EXPECT_FALSE(img.SamePixels(WorldSheet({elsewhere}, 1, GameFont())));
}

TEST(LevelSheetTest, PlotPutsEachPlayersMedianWhereItsAxesSay) {
    // Test that the plot reads both players' games from the level check's CSV, takes a lost
    // game as 0 s left, and draws each level's median at its place on the axes.
    const std::string csv =
        "level,name,world,seed,instant_outcome,instant_time_left,instant_score,"
        "instant_final_score,instant_stars,paced_outcome,paced_time_left,paced_score,"
        "paced_final_score,paced_stars\n"
        "40,1-040,1,1,won,180.0,1,1,3,won,120.0,1,1,1\n"
        "40,1-040,1,2,won,170.0,1,1,3,lost,0.0,1,1,0\n"
        "40,1-040,1,3,won,190.0,1,1,3,won,100.0,1,1,1\n"
        "250,3-052,3,1,won,150.0,1,1,3,lost,0.0,1,1,0\n"
        "250,3-052,3,2,lost,0.0,1,1,0,lost,0.0,1,1,0\n"
        "250,3-052,3,3,won,140.0,1,1,3,won,30.0,1,1,1\n";
    std::string error;
    const auto times = TimesFromCsv(csv, error);
    ASSERT_TRUE(times) << error;
    ASSERT_EQ(times->size(), 2u);
    struct Case {
        int level;
        double instant, paced;
    };
    const Case cases[] = {{40, 180, 100}, {250, 140, 0}};
    const Picture img = TimeLeftPlot(*times, GameFont());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.level);
        EXPECT_EQ((*times)[i].level, c.level);
        EXPECT_DOUBLE_EQ(MedianOf((*times)[i].instant), c.instant);
        EXPECT_DOUBLE_EQ(MedianOf((*times)[i].paced), c.paced);
        const auto [ix, iy] = PlotPoint(c.level, c.instant);
        EXPECT_EQ(img.At(int(ix), int(iy)), plot::kInstant);
        const auto [px, py] = PlotPoint(c.level, c.paced);
        EXPECT_EQ(img.At(int(px), int(py)), plot::kPaced);
    }
    EXPECT_FALSE(
        TimesFromCsv("level,name,world,seed,outcome,time_left\n1,1-001,1,1,won,3\n", error));
    EXPECT_NE(error.find("paced_outcome"), std::string::npos) << error;
}

TEST(LevelSheetTest, PicturesAreWrittenAsPng) {
    // Test that a sheet and a plot are written as PNG files of their size that read back as
    // the same pictures.
    test::TempAssets dir;
    std::string error;
    const Picture sheet = WorldSheet({}, 3, GameFont());
    const Picture plotted = TimeLeftPlot({}, GameFont());
    for (const auto& [name, picture] :
         {std::pair<const char*, const Picture*>{"w.png", &sheet}, {"plot.png", &plotted}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(picture->WritePng(dir.path() / name, error)) << error;
        const std::string head = FileText(dir.path() / name).substr(0, 24);
        ASSERT_EQ(head.size(), 24u);
        EXPECT_EQ(head.substr(0, 8), "\x89PNG\r\n\x1a\n");
        EXPECT_EQ(head.substr(12, 4), "IHDR");
        const auto be32 = [&](int at) {
            return (static_cast<unsigned char>(head[at]) << 24) |
                   (static_cast<unsigned char>(head[at + 1]) << 16) |
                   (static_cast<unsigned char>(head[at + 2]) << 8) |
                   static_cast<unsigned char>(head[at + 3]);
        };
        EXPECT_EQ(be32(16), picture->width());
        EXPECT_EQ(be32(20), picture->height());
        const std::optional<Picture> back = Picture::ReadPng(dir.path() / name);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->SamePixels(*picture));
    }
    EXPECT_FALSE(Picture::ReadPng(dir.path() / "none.png"));
}

TEST(LevelSheetTest, DocsShowTheShippedLevels) {
    // Test that the sheets, the plot and the figures in docs/ are those of the maps and of the
    // level check's CSV as they are now, so a retuned campaign cannot leave its pictures behind.
    const std::vector<Level> levels = GenerateCampaign();
    const fs::path docs = fs::path(JC_SOURCE_ASSETS) / ".." / "docs";
    for (int world = 1; world <= kWorlds; ++world) {
        SCOPED_TRACE(world);
        const std::optional<Picture> shown =
            Picture::ReadPng(docs / ("levels-world" + std::to_string(world) + ".png"));
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->SamePixels(WorldSheet(levels, world, GameFont())));
    }
    std::string error;
    const auto times = TimesFromCsv(FileText(docs / "levels.csv"), error);
    ASSERT_TRUE(times) << error;
    const std::optional<Picture> plotted = Picture::ReadPng(docs / "levels-time-left.png");
    ASSERT_TRUE(plotted);
    EXPECT_TRUE(plotted->SamePixels(TimeLeftPlot(*times, GameFont())));
    const std::string md = FileText(docs / "levels.md");
    EXPECT_NE(md.find(FiguresMarkdown(levels)), std::string::npos) << "docs/levels.md should hold\n"
                                                                   << FiguresMarkdown(levels);
}

}  // namespace
}  // namespace jc::levels
