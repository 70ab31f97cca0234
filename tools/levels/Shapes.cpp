// The figures are drawn to keep the board playable: every column with cells has two or more,
// every cell lies on a line of three cells, and narrow arms end in a wide part, so the star
// can always be brought down. The level rules check all of that again.
#include "tools/levels/Shapes.h"

#include <cassert>

#include "tools/levels/LevelRules.h"

namespace jc::levels {

// Makes board shapes as masks indexed [x][y], with y counted up from the bottom row. A drawn
// figure goes from Figures through MaskFromRows, and FigureVariants can then punch holes into it;
// Frame and Carve start from a full board and take cells away, while Islands fills in its rows and
// joins. Holes are made through Hole, which clears the mirror cell too, so frames and carvings
// come out symmetric about the middle column. FigureVariants and Carve use the caller's generator,
// so their results depend on the order of the draws.
const std::vector<Figure>& Figures() {
    static const std::vector<Figure> figures = {
        {"heart",
         1,
         {".##.##.", "#######", "#######", "#######", ".#####.", ".#####.", "..###..", "..###..",
          "...#..."}},
        {"diamond",
         1,
         {"...#...", "..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###..",
          "...#..."}},
        {"plus",
         1,
         {"..###..", "..###..", "..###..", "#######", "#######", "#######", "..###..", "..###..",
          "..###.."}},
        {"ring",
         1,
         {".#####.", "#######", "##...##", "##...##", "##...##", "##...##", "##...##", "#######",
          ".#####."}},
        {"house",
         1,
         {"...#...", "..###..", ".#####.", "#######", "#######", "#######", "###.###", "###.###",
          "###.###"}},
        {"tree",
         1,
         {"...#...", "..###..", ".#####.", "..###..", ".#####.", "#######", "#######", "...#...",
          "..###.."}},
        {"arrow up",
         1,
         {"...#...", "..###..", ".#####.", "#######", "#######", "..###..", "..###..", "..###..",
          "..###.."}},
        {"cup",
         1,
         {"#######", "#######", ".#####.", ".#####.", "..###..", "...#...", "...#...", ".#####.",
          ".#####."}},
        {"letter T",
         1,
         {"#######", "#######", "..###..", "..###..", "..###..", "..###..", "..###..", "..###..",
          "..###.."}},
        {"letter H",
         1,
         {"##...##", "##...##", "##...##", "#######", "#######", "##...##", "##...##", "##...##",
          "##...##"}},
        {"letter U",
         1,
         {"##...##", "##...##", "##...##", "##...##", "##...##", "##...##", "###.###", "#######",
          ".#####."}},
        {"mushroom",
         1,
         {"..###..", ".#####.", "#######", "#######", "#######", "..###..", "..###..", "..###..",
          ".#####."}},
        {"bell",
         1,
         {"...#...", "..###..", ".#####.", ".#####.", ".#####.", "#######", "#######", "...#...",
          "...#..."}},
        {"apple",
         1,
         {"...#...", "...##..", ".#####.", "#######", "#######", "#######", "#######", ".#####.",
          "..###.."}},
        {"shield",
         1,
         {"#######", "#######", "#######", "#######", "#######", ".#####.", ".#####.", "..###..",
          "...#..."}},
        {"flower",
         1,
         {"..###..", ".#####.", "###.###", "##...##", "###.###", ".#####.", "..###..", "...#...",
          "...#..."}},
        {"arrow right",
         1,
         {"...#...", "...##..", "...###.", "#######", "#######", "#######", "...###.", "...##..",
          "...#..."}},
        {"hourglass",
         1,
         {"#######", "#######", ".#####.", "..###..", "...#...", "..###..", ".#####.", "#######",
          "#######"}},
        {"letter A",
         1,
         {"..###..", ".#####.", "##...##", "##...##", "#######", "#######", "##...##", "##...##",
          "##...##"}},
        {"letter L",
         1,
         {"###....", "###....", "###....", "###....", "###....", "###....", "###....", "#######",
          "#######"}},
        {"letter C",
         1,
         {".######", "#######", "###....", "###....", "###....", "###....", "###....", "#######",
          ".######"}},
        {"letter E",
         1,
         {"#######", "#######", "##.....", "##.....", "######.", "######.", "##.....", "#######",
          "#######"}},
        {"letter S",
         1,
         {".######", "#######", "##.....", "##.....", "#######", ".....##", ".....##", "#######",
          "######."}},
        {"letter X",
         1,
         {"##...##", "###.###", ".#####.", "..###..", "...#...", "..###..", ".#####.", "###.###",
          "##...##"}},
        {"letter M",
         2,
         {"##...##", "###.###", "#######", "#######", "##.#.##", "##...##", "##...##", "##...##",
          "##...##"}},
        {"crown",
         1,
         {"#..#..#", "##.#.##", "#######", "#######", "#######", "#######", ".#####.", ".#####.",
          "......."}},
        {"rocket",
         2,
         {"...#...", "..###..", "..###..", "..###..", ".#####.", ".#####.", "#######", "###.###",
          "##...##"}},
        {"fish",
         1,
         {".......", "...##..", ".####.#", "#######", "#######", "#######", ".####.#", "...##..",
          "......."}},
        {"moon",
         2,
         {"..####.", ".###...", "###....", "###....", "###....", "###....", "###....", ".###...",
          "..####."}},
        {"bow tie",
         1,
         {"#.....#", "##...##", "###.###", "#######", "#######", "#######", "###.###", "##...##",
          "#.....#"}},
        {"stairs",
         1,
         {"#......", "##.....", "###....", "####...", "#####..", "######.", "#######", "#######",
          "#######"}},
        {"castle",
         1,
         {"##.#.##", "##.#.##", "#######", "#######", "#######", "#######", "##...##", "##...##",
          "##...##"}},
        {"ghost",
         1,
         {"..###..", ".#####.", "#######", "##.#.##", "#######", "#######", "#######", "#######",
          "#.#.#.#"}},
        {"smile",
         1,
         {".#####.", "#######", "##.#.##", "#######", "#######", "#.###.#", "##...##", "#######",
          ".#####."}},
        {"window",
         2,
         {"#######", "#######", "##.#.##", "##.#.##", "#######", "##.#.##", "##.#.##", "#######",
          "#######"}},
        {"arch",
         1,
         {"#######", "#######", "#######", "##...##", "##...##", "##...##", "##...##", "##...##",
          "##...##"}},
        {"letter I",
         1,
         {"#######", "#######", "..###..", "..###..", "..###..", "..###..", "..###..", "#######",
          "#######"}},
        {"target",
         2,
         {"#######", "#.....#", "#.###.#", "#.#.#.#", "#.###.#", "#.....#", "#######", "..###..",
          "..###.."}},
        {"temple",
         3,
         {"#######", "#######", ".#.#.#.", ".#.#.#.", ".#.#.#.", ".#.#.#.", ".#.#.#.", "#######",
          "#######"}},
        {"comb",
         3,
         {"#######", "#######", "#.#.#.#", "#.#.#.#", "#.#.#.#", "#.#.#.#", "#.#.#.#", "#.#.#.#",
          "#.#.#.#"}},
    };
    return figures;
}

// The first string is the top row while y counts up from the bottom, so string 0 fills y = 8 and
// string 8 fills y = 0. Any character other than '#' becomes a hole.
Mask MaskFromRows(const std::array<const char*, kRows>& rows) {
    Mask mask{};
    for (int r = 0; r < kRows; ++r) {
        const std::string_view line = rows[static_cast<std::size_t>(r)];
        assert(line.size() == kColumns && "a figure row is seven characters");
        for (int x = 0; x < kColumns; ++x)
            mask[x][kRows - 1 - r] = line[static_cast<std::size_t>(x)] == '#';
    }
    return mask;
}

int CellCount(const Mask& mask) {
    int n = 0;
    for (const auto& column : mask)
        for (bool c : column)
            n += c;
    return n;
}

Mask MirroredMask(const Mask& mask) {
    Mask out{};
    for (int x = 0; x < kColumns; ++x)
        out[x] = mask[kColumns - 1 - x];
    return out;
}

bool IsSymmetric(const Mask& mask) {
    return MirroredMask(mask) == mask;
}

namespace {

bool At(const Mask& m, int x, int y) {
    return OnBoard(x, y) && m[x][y];
}

// Only (x, y) needs the bounds test, since the mirror of a column on the board is on it too;
// callers may run past the edges. In the middle column both writes hit one cell, so a single hole
// is made.
void Hole(Mask& m, int x, int y) {
    if (!OnBoard(x, y)) return;
    m[x][y] = false;
    m[kColumns - 1 - x][y] = false;
}

// A cell whose eight neighbours are all cells: a hole there leaves the outline as it was.
bool Inside(const Mask& m, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (!At(m, x + dx, y + dy)) return false;
    return true;
}

}  // namespace

// Gives one mask per usable spot, in shuffled order, each punched into a fresh copy of the figure.
// The diamond has nine spots, so nine variants for hollow 1, but six for hollow 2, where the cell
// below must be inside as well. The temple has none and gives an empty list.
std::vector<Mask> FigureVariants(const Mask& figure, int hollow, RandomGenerator& random) {
    if (hollow == 0) return {figure};
    std::vector<Mask> out;
    // Holes go on the left half and the middle column, mirrored, so a symmetric figure stays
    // symmetric; on a lopsided one the mirror still lands inside most of the time.
    std::vector<Cell> spots;
    // Hole clears the mirror too, so both places must be inside; a lopsided figure may have an
    // edge on the other side. Column 0 never qualifies, having neighbours off the board.
    for (int x = 0; x <= kColumns / 2; ++x)
        for (int y = 0; y < kRows; ++y)
            if (Inside(figure, x, y) && Inside(figure, kColumns - 1 - x, y))
                spots.push_back({x, y});
    // Shuffles from the back, swapping place i - 1 with one from 0 to i - 1; this relies on Range
    // leaving out its upper bound.
    for (std::size_t i = spots.size(); i > 1; --i)
        std::swap(spots[i - 1],
                  spots[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
    for (const Cell& s : spots) {
        Mask m = figure;
        Hole(m, s.x, s.y);
        // The larger hollow is two holes in a column, so runs through it break twice.
        if (hollow >= 2) {
            // Tested on the figure as drawn: in m the hole just made would be a missing neighbour
            // and rule out every spot.
            if (!Inside(figure, s.x, s.y - 1) || !Inside(figure, kColumns - 1 - s.x, s.y - 1))
                continue;
            Hole(m, s.x, s.y - 1);
        }
        out.push_back(m);
    }
    return out;
}

// Box ends are included and parts past the edge are ignored. The box {1, 2, 1, 3} clears columns 1
// and 5 at y = 2 and 3, leaving 59 of 63 cells.
Mask Frame(const std::vector<Box>& boxes, bool cutCorners) {
    Mask m{};
    for (auto& column : m)
        column.fill(true);
    for (const Box& b : boxes)
        for (int x = b.x0; x <= b.x1; ++x)
            for (int y = b.y0; y <= b.y1; ++y)
                Hole(m, x, y);
    if (cutCorners) {
        // Hole mirrors left to right, so the two corners of the left side are enough for all four.
        Hole(m, 0, 0);
        Hole(m, 0, kRows - 1);
    }
    return m;
}

// With topFrom 6, bottomTo 2 and a join at 1, the blocks give 42 cells and columns 1 and 5 add
// three each, 48 in all. With no row between the blocks the board is full.
Mask Islands(int topFrom, int bottomTo, const std::vector<int>& joins) {
    Mask m{};
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            m[x][y] = y >= topFrom || y <= bottomTo;
    for (int x : joins)
        for (int y = bottomTo + 1; y < topFrom; ++y) {
            // Joins index the mask directly, so each must be a column from 0 to kColumns - 1.
            m[x][y] = true;
            m[kColumns - 1 - x][y] = true;
        }
    return m;
}

namespace {

// Hole stamps, as offsets from where they are put.
struct Stamp {
    std::vector<Cell> at;
};

// Carve picks a stamp by its index, so adding or reordering entries changes what the same draws
// make.
const std::vector<Stamp>& Stamps() {
    static const std::vector<Stamp> stamps = {
        {{{0, 0}}},
        {{{0, 0}, {0, 1}}},
        {{{0, 0}, {1, 0}}},
        {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}},
        {{{0, 0}, {1, 0}, {0, 1}}},
        {{{0, 0}, {0, 1}, {0, 2}}},
    };
    return stamps;
}

}  // namespace

// Bites into a full board until at least `holes` cells are gone or 200 tries are used up. Bites
// are not cut short at the target, so the count can end above it; rejected picks and overlaps also
// cost tries, so it can end below.
Mask Carve(Carving style, int holes, RandomGenerator& random) {
    Mask m{};
    for (auto& column : m)
        column.fill(true);
    // Counted from the mask, because mirrored or overlapping holes may fall on cells already gone
    // and adding up calls would give too many.
    const auto count = [&] { return kColumns * kRows - CellCount(m); };
    // Half the carvings are mirrored top to bottom too, which reads as a drawn pattern.
    const bool upDown = random.Range(0, 2) == 0;
    const auto hole = [&](int x, int y) {
        Hole(m, x, y);
        if (upDown) Hole(m, x, kRows - 1 - y);
    };
    // Each stamp is placed on the left half (or the middle column) and mirrored.
    for (int guard = 0; count() < holes && guard < 200; ++guard) {
        const int x = random.Range(0, kColumns / 2 + 1);
        // With the vertical mirror on, rows 0 to 4 are enough: y = 0 clears y = 8 as well, and row
        // 4 is its own mirror.
        const int y = random.Range(0, upDown ? kRows / 2 + 1 : kRows);
        switch (style) {
            case Carving::Notches: {
                // Bites out of the outline: a corner, or one or two cells off an edge.
                const bool edgeX = x == 0, edgeY = y == 0 || y == kRows - 1;
                if (!edgeX && !edgeY) continue;
                hole(x, y);
                // Half the time the bite grows along its edge, right on the top or bottom row and
                // up on the side. From (3, 0) it adds (4, 0), whose mirror makes three holes in a
                // row.
                if (random.Range(0, 2) == 0) hole(edgeY ? x + 1 : x, edgeY ? y : y + 1);
                break;
            }
            case Carving::Inside: {
                if (x == 0 || y == 0 || y == kRows - 1) continue;
                const Stamp& s = Stamps()[static_cast<std::size_t>(
                    random.Range(0, static_cast<int>(Stamps().size())))];
                // A stamp near the border is clipped cell by cell, not refused, so the outermost
                // cells all stay in place.
                for (const Cell& c : s.at)
                    if (x + c.x >= 1 && y + c.y >= 1 && y + c.y < kRows - 1) hole(x + c.x, y + c.y);
                break;
            }
            case Carving::Columns: {
                if (x == 0 && random.Range(0, 2) == 0) continue;
                // Three to five cells going up; from y = 7 only rows 7 and 8 are cleared, since
                // Hole ignores the rest.
                const int len = random.Range(3, 6);
                for (int i = 0; i < len; ++i)
                    hole(x, y + i);
                break;
            }
            case Carving::Gaps: {
                // One gap alone never empties its row. From x = 0, length 3 clears columns 0 to 2
                // and 4 to 6 and leaves column 3; from x = 3 it clears 1 to 5 and leaves both
                // edges.
                const int len = random.Range(2, 4);
                for (int i = 0; i < len; ++i)
                    hole(x + i, y);
                break;
            }
        }
    }
    return m;
}

}  // namespace jc::levels
