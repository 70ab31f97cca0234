// A level map's text turned into cell codes, and nothing more: finding the asset, reporting a
// broken map and building the board stay with the play screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/Board.h"

namespace jc {

struct LevelMapRead {
    std::optional<BoardGrid<int>> codes;  // the cell codes, or none when the text is no map
    std::string error;                    // then why, naming the value, its row and column
};

// 63 signed whole numbers split at tabs and line feeds, top row first, each a cell code, and
// at least one of them a cell. Anything after the 63rd value is ignored, so a final line feed
// is harmless, and so are white space around a value (the CR of a CR LF) and a UTF-8
// byte-order mark at the start.
LevelMapRead ReadLevelMapText(std::string_view text);

}  // namespace jc
