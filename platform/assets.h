// Read-only text assets of the game content, by path under the assets folder ("Maps/12",
// "WorldData"). A path that would leave the folder (absolute, "..", a link pointing out) is
// refused with a logged error and never read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace jc {

// A read that refuses a file over a size without reading it.
struct TextAssetRead {
    std::optional<std::string> text;         // none: not read
    std::optional<std::uintmax_t> tooLarge;  // the file's size when over the limit (not logged)
};

class TextAssets {
  public:
    explicit TextAssets(std::filesystem::path root = {});
    const std::filesystem::path& root() const { return root_; }

    // The text of the asset, or nothing (with a logged AssetRefused or AssetMissing: not
    // found, or found and not readable, with the system's reason). A name without an
    // extension also finds the file with ".txt" added.
    std::optional<std::string> Read(std::string_view name) const;
    // Read, but a file over `limit` bytes is not read at all: `tooLarge` says its size, and the
    // caller says what that means.
    TextAssetRead ReadAtMost(std::string_view name, std::uintmax_t limit) const;
    // Whether the name is a plain relative path inside the folder, without reading anything.
    static bool IsSafeName(std::string_view name);
    // Whether a file of that name is there (as Read would look for it), without reading it or
    // logging anything.
    bool Has(std::string_view name) const;

    // The running engine's assets.
    static std::optional<std::string> Load(std::string_view name);
    static TextAssetRead LoadAtMost(std::string_view name, std::uintmax_t limit);
    static bool Exists(std::string_view name);

  private:
    std::filesystem::path root_;
};

}  // namespace jc
