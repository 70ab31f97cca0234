// The solver's weights. A swap is tried on a copy of the values; the runs through the two cells
// it changed are what the match checks will clear one frame later, and a colour bomb sweeps its
// partner's colour. Weights for the goal come in whole units; what only helps (a power-up made,
// jewels stirred under or beside cells still to clear or beside the star's column, a move low
// on the board that brings more down) comes in fractions, so it decides between moves that
// serve the goal alike, and gives a board with nothing to clear in reach a move that changes
// the jewels there.
#include "tools/players/solver.h"

#include <algorithm>
#include <cmath>

#include "board/JewelCodes.h"

namespace jc {

namespace {

using Values = BoardGrid<int>;

constexpr double kLayer = 1.0;        // a layer cleared
constexpr double kOverlay = 1.5;      // a lock or ice broken: it frees a jewel and a cell
constexpr double kStirred = 0.1;      // a jewel cleared under a cell still to clear
constexpr double kBeside = 0.05;      // a jewel cleared in a column beside one, not above it
constexpr double kBomb = 0.8;         // a run of four leaves a bomb
constexpr double kColourBomb = 1.5;   // a run of five or crossing runs leave a colour bomb
constexpr double kLow = 0.02;         // per row nearer the bottom: more falls, more cascades
constexpr double kStarRow = 10.0;     // a row the star comes down
constexpr double kStarLock = 4.0;     // a lock or ice broken under the star
constexpr double kStarHome = 1000.0;  // the star ends on the lowest cell: the level is won
constexpr double kStarStir = 0.5;     // a jewel cleared beside the star's column, below it

struct Runs {
    PosList row, column;
};

// The run of `type` through (x, y) along each axis, when it is three or longer.
Runs RunsAt(const Values& v, int x, int y) {
    Runs r;
    const int t = v[x][y];
    if (t < 0 || t == JewelType::kStar) return r;
    int left = x, right = x, down = y, up = y;
    while (left > 0 && v[left - 1][y] == t)
        --left;
    while (right < kColumns - 1 && v[right + 1][y] == t)
        ++right;
    while (down > 0 && v[x][down - 1] == t)
        --down;
    while (up < kRows - 1 && v[x][up + 1] == t)
        ++up;
    if (right - left >= 2)
        for (int i = left; i <= right; ++i)
            r.row.push_back({float(i), float(y)});
    if (up - down >= 2)
        for (int i = down; i <= up; ++i)
            r.column.push_back({float(x), float(i)});
    return r;
}

// The cells of column x below row y: how far the star still has to come down.
int CellsBelow(const SolverBoard& b, int x, int y) {
    int n = 0;
    for (int i = y - 1; i >= 0; --i)
        if (b.at[x][i].cell) ++n;
    return n;
}

class Weigher {
  public:
    explicit Weigher(const SolverBoard& b) : b_(b) {
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y) {
                const SolverCell& c = b.at[x][y];
                values_[x][y] = c.cell && !c.overlay ? c.jewel : kNoJewel;
                if (c.cell && (c.layers > 0 || c.overlay))
                    lowestOpen_[x] = std::max(lowestOpen_[x], y);
            }
    }

    const Values& values() const { return values_; }

    // The move's weight, or a negative one when the board input would refuse it; `powerUp`
    // gets the part of it a power-up brings.
    double Weigh(const BoardMove& m, double& powerUp) const {
        const int a = values_[m.x0][m.y0], c = values_[m.x1][m.y1];
        if (a < 0 || c < 0 || a == c) return -1;
        BoardGrid<bool> cleared{};
        double extra = 0;
        const bool sweep = (a == JewelType::kColourBomb && c != JewelType::kStar) ||
                           (c == JewelType::kColourBomb && a != JewelType::kStar);
        if (sweep) {
            const int swept = a == JewelType::kColourBomb ? c : a;
            for (int x = 0; x < kColumns; ++x)
                for (int y = 0; y < kRows; ++y)
                    if (b_.at[x][y].jewel == swept && b_.at[x][y].cell) cleared[x][y] = true;
            cleared[m.x0][m.y0] = cleared[m.x1][m.y1] = true;
        } else {
            Values after = values_;
            std::swap(after[m.x0][m.y0], after[m.x1][m.y1]);
            bool any = false;
            for (const auto& [x, y] : {std::pair{m.x0, m.y0}, std::pair{m.x1, m.y1}}) {
                const Runs r = RunsAt(after, x, y);
                for (const PosList* line : {&r.row, &r.column})
                    for (const Vec2 p : *line)
                        cleared[int(p.x)][int(p.y)] = any = true;
                const int longest = std::max(r.row.size(), r.column.size());
                if (longest >= 5 || (!r.row.empty() && !r.column.empty()))
                    extra += kColourBomb;
                else if (longest == 4)
                    extra += kBomb;
            }
            if (!any) return -1;
        }
        const double goal = b_.starX >= 0 ? StarWeight(m, cleared) : ClearingWeight(cleared);
        int lowest = kRows;
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y)
                if (cleared[x][y]) lowest = std::min(lowest, y);
        const double weight = goal > 0 ? goal + extra + kLow * (kRows - lowest) : 0;
        powerUp = sweep ? weight : goal > 0 ? extra : 0;
        return weight;
    }

  private:
    // Broken locks and ice around the cleared cells, each counted once.
    template <class Count>
    void OverlaysBroken(const BoardGrid<bool>& cleared, Count&& count) const {
        BoardGrid<bool> broken{};
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y) {
                if (!cleared[x][y]) continue;
                // A swept jewel under ice or a lock breaks that overlay where it stands.
                if (b_.at[x][y].overlay) broken[x][y] = true;
                const int around[4][2] = {{x, y + 1}, {x + 1, y}, {x, y - 1}, {x - 1, y}};
                for (const auto& [nx, ny] : around)
                    if (OnBoard(nx, ny) && b_.at[nx][ny].overlay) broken[nx][ny] = true;
            }
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y)
                if (broken[x][y]) count(x, y);
    }

    double ClearingWeight(const BoardGrid<bool>& cleared) const {
        double w = 0;
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y) {
                if (!cleared[x][y]) continue;
                const SolverCell& c = b_.at[x][y];
                if (!c.overlay && c.layers > 0)
                    w += kLayer;
                else if (y < lowestOpen_[x])
                    w += kStirred;
                else if ((x > 0 && y <= lowestOpen_[x - 1]) ||
                         (x < kColumns - 1 && y <= lowestOpen_[x + 1]))
                    w += kBeside;
            }
        OverlaysBroken(cleared, [&](int, int) { w += kOverlay; });
        return w;
    }

    double StarWeight(const BoardMove& m, const BoardGrid<bool>& cleared) const {
        int sx = b_.starX, sy = b_.starY;
        // The star swapped: it ends where its partner stood.
        if (m.x0 == sx && m.y0 == sy) {
            sx = m.x1;
            sy = m.y1;
        } else if (m.x1 == sx && m.y1 == sy) {
            sx = m.x0;
            sy = m.y0;
        }
        // The star falls into every cell cleared below it, down to a lock it cannot pass.
        int falls = 0;
        for (int y = sy - 1; y >= 0; --y) {
            const SolverCell& c = b_.at[sx][y];
            if (!c.cell) continue;
            if (c.overlay) break;
            if (cleared[sx][y]) ++falls;
        }
        const int before = CellsBelow(b_, b_.starX, b_.starY);
        const int after = CellsBelow(b_, sx, sy) - falls;
        if (after <= 0 && sy - falls >= 0 && (sx != b_.starX || sy != b_.starY || falls > 0))
            return kStarHome;
        double w = kStarRow * std::max(0, before - after);
        OverlaysBroken(cleared, [&](int x, int y) {
            if (x == sx && y < sy) w += kStarLock;
        });
        // With nothing to clear under the star, the columns beside it: what falls there gives
        // the rows under the star new jewels to line up.
        for (int x = sx - 1; x <= sx + 1; x += 2)
            for (int y = 0; y < sy; ++y)
                if (OnBoard(x, y) && cleared[x][y]) w += kStarStir;
        return w;
    }

    const SolverBoard& b_;
    Values values_{};
    std::array<int, kColumns> lowestOpen_{-1, -1, -1, -1, -1, -1, -1};
};

}  // namespace

std::vector<WeighedMove> SolverMoves(const SolverBoard& board) {
    const Weigher weigher(board);
    std::vector<WeighedMove> moves;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                if (!OnBoard(nx, ny)) continue;
                const BoardMove m{x, y, nx, ny};
                double powerUp = 0;
                if (const double w = weigher.Weigh(m, powerUp); w >= 0)
                    moves.push_back({m, w, powerUp});
            }
    std::stable_sort(moves.begin(), moves.end(), [](const WeighedMove& a, const WeighedMove& b) {
        return a.weight > b.weight;
    });
    return moves;
}

}  // namespace jc
