// A level map read from the game's assets, each fault said once with its code: a name that
// leaves the folder (E200), a map that is not there or cannot be read (E201), one too large
// to be a map or that is no map (E400). The play screen and the command line both read maps
// this way; what a fault means for each (an empty board, a run that does not start) is theirs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/Board.h"
#include "platform/assets.h"

namespace jc {

// 63 values of a few characters each: a file larger than this is no map, and is not read.
inline constexpr std::uintmax_t kLargestLevelMap = 64 * 1024;

// The cell codes of the asset "Maps/<mapname>", or none after one logged line; an E400 line
// ends with `consequence`.
std::optional<BoardGrid<int>> ReadLevelMap(const TextAssets& assets, const std::string& mapname,
                                           std::string_view consequence);

}  // namespace jc
