// The rules every campaign map keeps, checked on its grid of cell codes alone, so the generator
// can hold them for each map it writes and the level check can run them on every shipped map.
// The rules count only what the player's own matches do; random lightning is a bonus, and a
// level that needs it to be won is a badly made level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Board.h"

namespace jc::levels {

struct Cell {
    int x = 0, y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

enum class Rule {
    CellCode,          // every value is a hole (0 or less), 1..3, 14/24/34 or 15/25/35
    NoCells,           // a level has at least one cell
    NeverJewel,        // every cell receives a jewel, at the first fill or a later refill
    OverlayStuck,      // every lock and ice can be broken by a match beside it
    NeverMatched,      // every cell lies on a line of three cells, so a match can clear it
    SingleCellColumn,  // no column has exactly one cell
    StarStuck,         // in every column with cells the star can come down to the lowest one
    FirstFillNoMove,   // the first fill finds a board with a move for most colourings
};

// The rule's stable name, as reports print it ("never-jewel").
const char* RuleName(Rule rule);

struct Finding {
    Rule rule;
    std::string detail;  // where: "column 3", "cells (2,4) (3,4)"
};

struct LevelReport {
    std::vector<Finding> broken;
    std::vector<Cell> opensEmpty;  // cells the first fill leaves without a jewel
    int fillTries = 0;             // colourings tried for the first fill
    int fillsWithMove = 0;         // of them, those the move finder finds a move on
    // The swaps that line up three on the first `swapFills` of those colourings, on average:
    // how many moves a player has to choose from at a glance (holes, locks and ice take them).
    double swapsPerFill = 0;
    bool ok() const { return broken.empty(); }
    bool Breaks(Rule rule) const;
};

struct CheckSettings {
    int fillTries = 200;
    int swapFills = 100;  // of them, those whose swaps are counted
    std::uint64_t fillSeed = 1;
    // The game draws the first fill up to 1,000 times; at one in five it practically never
    // gives up, and a reshuffle on a board like that is still quick to find.
    double minFillShare = 0.2;
};

bool IsCellCode(int v);
bool IsLockCode(int v);
bool IsOverlayCode(int v);
int BaseLayers(int v);  // the layers under a lock or ice; 0 for a hole

// Which cells the first fill gives a jewel: each column from the top down to its topmost lock.
BoardGrid<bool> FirstFillCells(const BoardGrid<int>& codes);

LevelReport CheckLevel(const BoardGrid<int>& codes, const CheckSettings& settings = {});

}  // namespace jc::levels
