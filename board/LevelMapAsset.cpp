// Reading a level map asset.
#include "board/LevelMapAsset.h"

#include "board/LevelMapText.h"
#include "platform/log.h"
#include "platform/quoted.h"

namespace jc {

// Runs the size-limited asset read and then the text parser, stopping at the first that fails;
// `consequence` only fills the log lines written here and changes nothing in the result.
std::optional<BoardGrid<int>> ReadLevelMap(const TextAssets& assets, const std::string& mapname,
                                           std::string_view consequence) {
    const std::string asset = "Maps/" + mapname;
    const std::string shown = Quoted(asset, kQuotedPath);
    // A missing or refused asset is said by the asset reader itself.
    const TextAssetRead text = assets.ReadAtMost(asset, kLargestLevelMap);
    // Tested before the missing text below, since that return logs nothing and an oversized map
    // would go unreported.
    if (text.tooLarge) {
        Log::Write(LogCode::MapInvalid,
                   "level map " + shown + " is " + std::to_string(*text.tooLarge) +
                       " bytes, more than the " + std::to_string(kLargestLevelMap / 1024) +
                       " KB a map may have, and is not read; " + std::string(consequence));
        return std::nullopt;
    }
    if (!text.text) return std::nullopt;
    const LevelMapRead read = ReadLevelMapText(*text.text);
    if (!read.codes)
        Log::Write(LogCode::MapInvalid,
                   "level map " + shown + ": " + read.error + "; " + std::string(consequence));
    // Serves both outcomes: a text of 62 values is logged as "has only 62 values, needs 63" and
    // leaves `codes` empty.
    return read.codes;
}

}  // namespace jc
