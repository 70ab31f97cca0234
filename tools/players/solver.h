// The solver's choice of move, on a copy of the board's values: every swap of two neighbouring
// jewels that the board input would take and that lines up three, each weighed by what its
// first clear does for the level. While cells still have layers it counts the layers, locks and
// ice the clear takes; once the star is on the board, the jewels it clears below the star and
// the rows the star comes down. It looks no further than the first clear: cascades and
// power-ups going off are luck it does not plan on.
#pragma once

#include <vector>

#include "board/Board.h"
#include "board/MoveSearch.h"

namespace jc {

// What the solver sees of one board position.
struct SolverCell {
    bool cell = false;     // the map has a cell here
    bool overlay = false;  // a lock or ice lies over it
    int layers = 0;        // layers still to clear (0 once the cell is cleared)
    int jewel = kNoJewel;  // the resting, settled jewel's type; kNoJewel when none
};

struct SolverBoard {
    BoardGrid<SolverCell> at{};
    int starX = -1, starY = -1;  // the star jewel, when it is on the board
};

struct WeighedMove {
    BoardMove move = kNoMove;
    double weight = 0;  // 0: nothing of the level's goal is served by it
    // The part of `weight` a power-up brings: the bomb or colour bomb the move makes, or all of
    // it for a colour bomb's sweep. A player who does not see the power-up weighs it without.
    double powerUp = 0;
};

// Every move that lines up three (or sets off a colour bomb), heaviest first; among equals the
// one found first, scanning column by column from the left and bottom to top.
std::vector<WeighedMove> SolverMoves(const SolverBoard& board);

}  // namespace jc
