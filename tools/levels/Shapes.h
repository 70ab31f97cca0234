// Board shapes for the campaign: figures drawn by hand (hearts, letters, arrows, rings), two
// families made from a few numbers (frames, islands joined by columns), and carvings: holes
// stamped into a full board in mirrored pairs. A shape is only where the cells are; layers,
// locks and ice come later.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/Board.h"
#include "platform/random.h"

namespace jc::levels {

using Mask = BoardGrid<bool>;

struct Figure {
    std::string name;
    int firstWorld;                       // narrow, holey figures wait for the later worlds
    std::array<const char*, kRows> rows;  // top row first, '#' a cell, '.' a hole
};

// The hand-drawn figures, the friendliest first.
const std::vector<Figure>& Figures();

Mask MaskFromRows(const std::array<const char*, kRows>& rows);
int CellCount(const Mask& mask);
Mask MirroredMask(const Mask& mask);
bool IsSymmetric(const Mask& mask);

// The figure with holes punched into its inside (1 = a small hollow, 2 = a larger one), or the
// figure as drawn for 0. Empty when the figure has no inside to punch.
std::vector<Mask> FigureVariants(const Mask& figure, int hollow, RandomGenerator& random);

// A full board with hole rectangles [x0, x1] x [y0, y1] inside, each mirrored about the
// middle column, and the four corners cut off when asked.
struct Box {
    int x0, y0, x1, y1;
};
Mask Frame(const std::vector<Box>& boxes, bool cutCorners);

// A top and a bottom block joined by columns: rows [topFrom, 8] and [0, bottomTo] are full,
// the rows between hold cells only in the joining columns listed.
Mask Islands(int topFrom, int bottomTo, const std::vector<int>& joins);

enum class Carving {
    Notches,  // holes bitten out of the border: nearly full boards
    Inside,   // small holes inside the board that break runs
    Columns,  // strips of holes that leave narrow columns
    Gaps,     // rows of holes that split the board into islands joined by columns
};

// A random mirrored carving with about `holes` holes; half of them mirrored top to bottom too.
Mask Carve(Carving style, int holes, RandomGenerator& random);

}  // namespace jc::levels
