// The rules the board's bookkeeping always keeps, whatever is falling, clearing or going off:
//   - every jewel in the jewel grid has PosMap equal to its entry;
//   - no jewel sits in two entries;
//   - no entry is on a hole;
//   - a jewel being cleared is in no entry;
//   - every live jewel not being cleared is in the grid, at its PosMap (none is a ghost that
//     nothing will ever clear);
//   - a jewel at rest (not falling, not gliding) is drawn on its PosMap;
//   - no jewel on an overlay cell is cleared by its own match check;
//   - in the campaign, MapLoader::CellNotEmpty counts the cell objects not yet cleared.
// The bot and --check-rules check them after every frame; tests call the checker on boards
// they have broken.
#pragma once

#include <optional>
#include <string>

namespace jc {

struct BoardViolation {
    std::string rule;    // which rule, in the words above
    std::string detail;  // where and what
};

// The first rule the board breaks now, or none.
std::optional<BoardViolation> CheckBoardInvariants();

}  // namespace jc
