// A scratch assets folder for tests that write their own level maps. Header-only, so that the
// level tools' tests use it too without linking the game's tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tests/scratch_folder.h"

namespace jc::test {

// A scratch assets folder with a Maps/ folder in it; removed with the object.
class TempAssets {
  public:
    TempAssets() : root_(NewScratchFolder("jc-assets-")) {
        std::filesystem::create_directories(maps());
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& path() const { return root_; }
    std::filesystem::path maps() const { return root_ / "Maps"; }
    void WriteMap(const std::string& name, const std::string& text) const {
        std::ofstream(maps() / name, std::ios::binary) << text;
    }

  private:
    std::filesystem::path root_;
};

}  // namespace jc::test
