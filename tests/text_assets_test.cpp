// The text assets: read by name inside their folder, never outside it.
#include "platform/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "tests/scratch_folder.h"

namespace jc {
namespace {

namespace fs = std::filesystem;

TEST(TextAssetsTest, ReadsInsideTheFolderAndRefusesPathsThatLeaveIt) {
    // Test that assets are read by relative name (with or without ".txt"), and that "../",
    // absolute paths and links out of the folder are refused with a clear error, never read.
    Log::Clear();
    Log::SetEcho(false);
    const fs::path folder = test::NewScratchFolder("jewels-assets-");
    struct Gone {
        fs::path path;
        ~Gone() { fs::remove_all(path); }
    } gone{folder};
    fs::create_directories(folder / "assets" / "Maps");
    std::ofstream(folder / "assets" / "Maps" / "12.txt") << "1\t1\n";
    std::ofstream(folder / "assets" / "WorldData") << "<WorldMap/>";
    std::ofstream(folder / "secret.txt") << "do not read";
    fs::create_symlink(folder / "secret.txt", folder / "assets" / "link");
    TextAssets assets(folder / "assets");

    EXPECT_EQ(assets.Read("Maps/12").value_or(""), "1\t1\n");
    EXPECT_EQ(assets.Read("WorldData").value_or(""), "<WorldMap/>");
    EXPECT_FALSE(Log::Has(LogCode::AssetRefused));

    for (const std::string& bad :
         std::vector<std::string>{"../secret", "../secret.txt", "Maps/../../secret.txt",
                                  (folder / "secret.txt").string(), "/etc/passwd",
                                  "Maps\\..\\..\\secret.txt", "", "link"}) {
        Log::Clear();
        EXPECT_FALSE(assets.Read(bad).has_value()) << bad;
        EXPECT_TRUE(Log::Has(LogCode::AssetRefused)) << bad;
    }
    Log::Clear();
    EXPECT_FALSE(assets.Read("Maps/999").has_value());
    EXPECT_TRUE(Log::Has(LogCode::AssetMissing));
}

}  // namespace
}  // namespace jc
