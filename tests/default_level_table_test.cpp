// The default level table shipped as the "WorldData" asset, which a first run copies into the
// save as it stands.
#include <gtest/gtest.h>

#include <filesystem>

#include "progress/LevelDocument.h"
#include "tests/progress_fixture.h"

namespace jc {
namespace {

TEST(DefaultLevelTableTest, ShippedTableOpensLevel1AndEveryLevelHasAMapOfItsWorld) {
    // Test that "WorldData" holds 297 records in level order in the writer's own layout, level
    // 1 alone open, no stars or scores, each naming a map that exists and whose first digit,
    // the background, is its world's.
    const std::string text = test::DefaultTableText();
    const LevelDocumentRead read = ReadLevelDocument(text);
    ASSERT_TRUE(read.readable);
    EXPECT_EQ(read.malformedValues, 0);
    ASSERT_EQ(read.Maps.size(), 297u);
    EXPECT_EQ(WriteLevelDocument(read.Maps, "DATA"), text);
    for (std::size_t i = 0; i < read.Maps.size(); ++i) {
        SCOPED_TRACE(i);
        const Player& p = *read.Maps[i];
        EXPECT_EQ(p.Level, static_cast<int>(i) + 1);
        EXPECT_EQ(p.UnLocked, i == 0);
        EXPECT_EQ(p.Stars, 0);
        EXPECT_EQ(p.HightScore, 0);
        ASSERT_FALSE(p.Name.empty());
        EXPECT_EQ(p.Name.front(), static_cast<char>('1' + i / 99));
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::string(JC_SOURCE_ASSETS) + "/Maps/" + p.Name));
    }
}

}  // namespace
}  // namespace jc
