// Text assets from a folder, with paths held inside it.
#include "platform/assets.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine.h"
#include "platform/log.h"

namespace jc {

namespace fs = std::filesystem;

// Turns a content name into text through three gates: the name is checked as a string, the file is
// looked for under root_, and its resolved location is compared with the resolved root before
// anything is read. A refusal or miss in Read ends in a log line and nullopt, while Has stays
// silent. Load and Exists forward to the running engine's instance.
TextAssets::TextAssets(fs::path root) : root_(std::move(root)) {}

bool TextAssets::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 512) return false;
    if (name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    // The test is <= so that a trailing separator yields one last empty part: for "Maps/" start
    // reaches 5, the size, and the name is refused, as "a//b" is.
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

std::optional<std::string> TextAssets::Read(std::string_view name) const {
    if (!IsSafeName(name)) {
        Log::Write(LogCode::AssetRefused, "asset '" + std::string(name) +
                                              "' refused: not a path inside the assets folder");
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root_, ec);
    // The exact name wins; "Maps/12" is tried as given before "Maps/12.txt".
    for (const char* suffix : {"", ".txt"}) {
        const fs::path candidate = root_ / (std::string(name) + suffix);
        if (!fs::is_regular_file(candidate, ec)) continue;
        // A link inside the folder must not lead out of it.
        const fs::path real = fs::weakly_canonical(candidate, ec);
        // Both paths have their links resolved, so a textual comparison is enough: a target
        // outside the root gives a relative path that begins with "..".
        const auto rel = real.lexically_relative(base);
        if (ec || rel.empty() || *rel.begin() == "..") {
            Log::Write(LogCode::AssetRefused, "asset '" + std::string(name) +
                                                  "' refused: it leads out of the assets folder");
            return std::nullopt;
        }
        std::ifstream in(candidate, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that cannot be opened ends up in the missing log below.
        if (!in.good() && !in.eof()) break;
        return std::move(text).str();
    }
    Log::Write(LogCode::AssetMissing,
               "asset '" + std::string(name) + "' not found under " + root_.string());
    return std::nullopt;
}

bool TextAssets::Has(std::string_view name) const {
    if (!IsSafeName(name)) return false;
    std::error_code ec;
    for (const char* suffix : {"", ".txt"})
        if (fs::is_regular_file(root_ / (std::string(name) + suffix), ec)) return true;
    return false;
}

std::optional<std::string> TextAssets::Load(std::string_view name) {
    return Engine::current().assets().Read(name);
}

bool TextAssets::Exists(std::string_view name) {
    return Engine::current().assets().Has(name);
}

}  // namespace jc
