// Text assets from a folder, with paths held inside it.
#include "platform/assets.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/quoted.h"

namespace jc {

namespace fs = std::filesystem;

// Turns asset names into files under one root folder and reads them whole. A name is first judged
// as text by IsSafeName; ReadAtMost then tries it on disk, with links resolved, as given and with
// ".txt" added. Read is the same path with a limit no file reaches, and the static calls go to the
// running engine's instance.
TextAssets::TextAssets(fs::path root) : root_(std::move(root)) {}

bool TextAssets::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 512) return false;
    if (name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    // With <= a trailing separator still yields one last, empty part, so "Maps/" is refused like
    // "Maps//12". "Maps/12" passes as the parts "Maps" and "12".
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would
    // otherwise count as negative and be refused.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

std::optional<std::string> TextAssets::Read(std::string_view name) const {
    return ReadAtMost(name, std::numeric_limits<std::uintmax_t>::max()).text;
}

namespace {

// The whole file, or none with the system's reason; stops once it has more than `limit`.
std::optional<std::string> ReadFile(const fs::path& file, std::uintmax_t limit, std::string& why) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char block[1 << 14];
    std::size_t got = 0;
    // The limit is tested before each block, so the text can end up to one block (16384 bytes)
    // over it. The caller takes a size above the limit as too large.
    while (text.size() <= limit && (got = std::fread(block, 1, sizeof block, in)) > 0)
        text.append(block, got);
    // fread returns 0 both at the end and on an error, so ferror tells them apart. The reason is
    // taken before fclose, which may change errno.
    const bool failed = std::ferror(in) != 0;
    if (failed) why = std::strerror(errno);
    std::fclose(in);
    if (failed) return std::nullopt;
    return text;
}

}  // namespace

TextAssetRead TextAssets::ReadAtMost(std::string_view name, std::uintmax_t limit) const {
    const std::string shown = Quoted(name, kQuotedPath);
    if (!IsSafeName(name)) {
        Log::Write(LogCode::AssetRefused,
                   "asset " + shown + " refused: not a path inside the assets folder");
        return {};
    }
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root_, ec);
    std::string why;  // of a file that is there and cannot be read
    // The exact name wins over the one with ".txt". A folder "Maps/12" does not hide
    // "Maps/12.txt"; its reason is kept only for the log if no file turns up.
    for (const char* suffix : {"", ".txt"}) {
        const fs::path candidate = root_ / (std::string(name) + suffix);
        const fs::file_status status = fs::status(candidate, ec);
        if (!fs::exists(status)) continue;
        if (!fs::is_regular_file(status)) {
            if (why.empty())
                why = fs::is_directory(status) ? "it is a folder" : "it is not a plain file";
            continue;
        }
        // A link inside the folder must not lead out of it.
        const fs::path real = fs::weakly_canonical(candidate, ec);
        // Both paths have their links resolved, and the comparison goes by whole parts: from
        // /game/assets, /game/other/x becomes ../other/x and is refused for its leading "..".
        const auto rel = real.lexically_relative(base);
        if (ec || rel.empty() || *rel.begin() == "..") {
            Log::Write(LogCode::AssetRefused,
                       "asset " + shown + " refused: it leads out of the assets folder");
            return {};
        }
        // Checked before opening, so an oversized file costs no read. If the size cannot be had,
        // the read goes ahead and its own count decides.
        if (const std::uintmax_t size = fs::file_size(candidate, ec); !ec && size > limit)
            return {std::nullopt, size};
        std::string reason;
        std::optional<std::string> text = ReadFile(candidate, limit, reason);
        // Catches a file that grew after its size was taken; the size reported is then what was
        // read so far, not the whole file.
        if (text && text->size() > limit) return {std::nullopt, text->size()};
        if (text) return {std::move(text), std::nullopt};
        why = reason;
        // A file that is there but fails to read ends the search, so the ".txt" one does not
        // silently stand in for it.
        break;
    }
    if (why.empty())
        Log::Write(LogCode::AssetMissing,
                   "asset " + shown + " not found under " + Quoted(root_.string(), kQuotedPath));
    else
        Log::Write(LogCode::AssetMissing, "asset " + shown + " cannot be read: " + why);
    return {};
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

TextAssetRead TextAssets::LoadAtMost(std::string_view name, std::uintmax_t limit) {
    return Engine::current().assets().ReadAtMost(name, limit);
}

bool TextAssets::Exists(std::string_view name) {
    return Engine::current().assets().Has(name);
}

}  // namespace jc
