// The level sheets: each kind of cell is drawn in its own colour where its board shows it, and
// the file written is a PNG.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tools/levels/LevelFigures.h"
#include "tools/levels/LevelSheet.h"
#include "tools/levels/tests/levels_harness.h"

namespace jc::levels {
namespace {

TEST(LevelSheetTest, EachKindOfCellShowsInItsOwnColour) {
    // Test that on a world's sheet a level's holes, layers 1 to 3, lock and ice are drawn
    // distinctly at the level's board, top row at the top, and other worlds' levels are not.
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
    const Image img = WorldSheet({level, elsewhere}, 2);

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
    // Level 17 of world 1 is not on world 2's sheet: nothing there is red but level 17's own.
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            red += img.At(x, y) == sheet::kLayer[3];
    // Two red cells and the key's swatch, 100 pixels each, and the red inside the lock frame.
    EXPECT_EQ(red, 3 * 100 + 24);
}

TEST(LevelSheetTest, SheetIsWrittenAsPng) {
    // Test that a sheet is written as a PNG file of the sheet's size.
    test::TempAssets dir;
    std::string error;
    ASSERT_TRUE(DrawWorldSheet({}, 3, dir.path() / "w.png", error)) << error;
    std::ifstream in(dir.path() / "w.png", std::ios::binary);
    std::string head(24, '\0');
    in.read(head.data(), 24);
    EXPECT_EQ(head.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(head.substr(12, 4), "IHDR");
    const Image img = WorldSheet({}, 3);
    const auto be32 = [&](int at) {
        return (static_cast<unsigned char>(head[at]) << 24) |
               (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) |
               static_cast<unsigned char>(head[at + 3]);
    };
    EXPECT_EQ(be32(16), img.width());
    EXPECT_EQ(be32(20), img.height());
}

TEST(LevelSheetTest, DocsShowTheShippedLevels) {
    // Test that the sheets and the figures in docs/levels.md are those of the maps as they are
    // now, so a retuned campaign cannot leave its pictures behind.
    const std::vector<Level> levels = GenerateCampaign();
    const std::filesystem::path docs = std::filesystem::path(JC_SOURCE_ASSETS) / ".." / "docs";
    for (int world = 1; world <= kWorlds; ++world) {
        SCOPED_TRACE(world);
        const std::optional<Image> shown =
            ReadPng(docs / ("levels-world" + std::to_string(world) + ".png"));
        ASSERT_TRUE(shown);
        EXPECT_TRUE(*shown == WorldSheet(levels, world));
    }
    std::ifstream in(docs / "levels.md");
    const std::string md((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(md.find(FiguresMarkdown(levels)), std::string::npos) << "docs/levels.md should hold\n"
                                                                   << FiguresMarkdown(levels);
}

}  // namespace
}  // namespace jc::levels
