// The structural rules. The one subtle part is which cells ever get a jewel: a lock stops the
// first fill and every refill above it, and breaks only when a jewel beside it is matched, so
// "receives a jewel" and "can be matched" are found together, breaking locks and ice one round
// at a time until nothing more breaks.
#include "tools/levels/LevelRules.h"

#include <algorithm>

#include "platform/random.h"
#include "play/Supporter.h"

namespace jc::levels {

namespace {

constexpr int kColours = 6;  // campaign boards

bool IsCell(const BoardGrid<int>& codes, int x, int y) {
    return OnBoard(x, y) && codes[x][y] > 0;
}

std::string Where(const std::vector<Cell>& cells) {
    std::string s = cells.size() == 1 ? "cell" : "cells";
    for (const Cell& c : cells)
        s += " (" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    return s;
}

// Three cells in a line through (x, y) that all pass `usable`.
template <class Usable>
bool OnLineOfThree(int x, int y, const Usable& usable) {
    for (int s = -2; s <= 0; ++s) {
        if (usable(x + s, y) && usable(x + s + 1, y) && usable(x + s + 2, y)) return true;
        if (usable(x, y + s) && usable(x, y + s + 1) && usable(x, y + s + 2)) return true;
    }
    return false;
}

struct Reach {
    BoardGrid<bool> overlay{};   // lock or ice still standing
    BoardGrid<bool> receives{};  // a jewel gets here, now or after the locks above it break
    BoardGrid<bool> matchable{};
};

// Breaks overlays beside matchable cells until no more break.
Reach Settle(const BoardGrid<int>& codes) {
    Reach r;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            r.overlay[x][y] = IsOverlayCode(codes[x][y]);
    for (bool changed = true; changed;) {
        changed = false;
        for (int x = 0; x < kColumns; ++x) {
            bool lockAbove = false;
            for (int y = kRows - 1; y >= 0; --y) {
                r.receives[x][y] = codes[x][y] > 0 && !lockAbove;
                if (r.overlay[x][y] && IsLockCode(codes[x][y])) lockAbove = true;
            }
        }
        const auto usable = [&](int x, int y) {
            return IsCell(codes, x, y) && r.receives[x][y] && !r.overlay[x][y];
        };
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y)
                r.matchable[x][y] = usable(x, y) && OnLineOfThree(x, y, usable);
        const auto matchable = [&](int x, int y) { return OnBoard(x, y) && r.matchable[x][y]; };
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y)
                if (r.overlay[x][y] && (matchable(x - 1, y) || matchable(x + 1, y) ||
                                        matchable(x, y - 1) || matchable(x, y + 1))) {
                    r.overlay[x][y] = false;
                    changed = true;
                }
    }
    return r;
}

// Whether a match can clear the cell under the star's next step without the star in the run:
// a row through it, or a column below it. A star right above it can also be swapped down when
// the jewel it changes places with lines up where the star was.
bool StarCanStep(const BoardGrid<int>& codes, int x, int from, int to) {
    const auto cell = [&](int cx, int cy) { return IsCell(codes, cx, cy); };
    const auto rowThrough = [&](int y) {
        for (int s = x - 2; s <= x; ++s)
            if (cell(s, y) && cell(s + 1, y) && cell(s + 2, y)) return true;
        return false;
    };
    if (rowThrough(to)) return true;
    if (cell(x, to - 1) && cell(x, to - 2)) return true;
    if (to == from - 1 && (rowThrough(from) || (cell(x, from + 1) && cell(x, from + 2))))
        return true;
    return false;
}

// Swaps of two neighbouring jewels that line up three through either of them.
int SwapsThatLineUp(BoardGrid<int>& v) {
    const auto lines = [&](int x, int y) {
        const int t = v[x][y];
        int row = 1;
        for (int i = x - 1; i >= 0 && v[i][y] == t; --i)
            ++row;
        for (int i = x + 1; i < kColumns && v[i][y] == t; ++i)
            ++row;
        if (row >= 3) return true;
        int column = 1;
        for (int i = y - 1; i >= 0 && v[x][i] == t; --i)
            ++column;
        for (int i = y + 1; i < kRows && v[x][i] == t; ++i)
            ++column;
        return column >= 3;
    };
    int swaps = 0;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            if (v[x][y] < 0) continue;
            for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                if (!OnBoard(nx, ny) || v[nx][ny] < 0 || v[x][y] == v[nx][ny]) continue;
                std::swap(v[x][y], v[nx][ny]);
                swaps += lines(x, y) || lines(nx, ny);
                std::swap(v[x][y], v[nx][ny]);
            }
        }
    return swaps;
}

int FillsWithMove(const BoardGrid<int>& codes, const BoardGrid<bool>& filled,
                  const CheckSettings& settings, double& swapsPerFill) {
    RandomGenerator random(settings.fillSeed);
    Supporter finder;
    int found = 0;
    long long swaps = 0;
    for (int t = 0; t < settings.fillTries; ++t) {
        // The game draws a colour for every filled cell, column by column from the top.
        for (int x = 0; x < kColumns; ++x)
            for (int y = kRows - 1; y >= 0; --y) {
                const int colour = filled[x][y] ? random.Range(0, kColours) : -1;
                finder.virtualjewel[x][y] = codes[x][y] < 10 ? colour : -1;
            }
        const Supporter::Move m = finder.Search();
        // With no usable jewel at all the finder answers (0, 0) twice, which is no move.
        if (!Supporter::IsNone(m) && finder.virtualjewel[m.x0][m.y0] >= 0) ++found;
        if (t < settings.swapFills) {
            BoardGrid<int> values = finder.virtualjewel;
            swaps += SwapsThatLineUp(values);
        }
    }
    const int counted = std::min(settings.fillTries, settings.swapFills);
    swapsPerFill = counted > 0 ? double(swaps) / counted : 0;
    return found;
}

}  // namespace

const char* RuleName(Rule rule) {
    switch (rule) {
        case Rule::CellCode:
            return "cell-code";
        case Rule::NoCells:
            return "no-cells";
        case Rule::NeverJewel:
            return "never-jewel";
        case Rule::OverlayStuck:
            return "overlay-stuck";
        case Rule::NeverMatched:
            return "never-matched";
        case Rule::SingleCellColumn:
            return "single-cell-column";
        case Rule::StarStuck:
            return "star-stuck";
        case Rule::FirstFillNoMove:
            return "first-fill-no-move";
    }
    return "?";
}

bool LevelReport::Breaks(Rule rule) const {
    for (const Finding& f : broken)
        if (f.rule == rule) return true;
    return false;
}

bool IsCellCode(int v) {
    if (v <= 0) return true;
    if (v <= 3) return true;
    return (v % 10 == 4 || v % 10 == 5) && v / 10 >= 1 && v / 10 <= 3;
}

bool IsLockCode(int v) {
    return v > 10 && v % 10 == 4;
}

bool IsOverlayCode(int v) {
    return v > 10;
}

int BaseLayers(int v) {
    if (v <= 0) return 0;
    return v < 10 ? v : v / 10;
}

BoardGrid<bool> FirstFillCells(const BoardGrid<int>& codes) {
    BoardGrid<bool> filled{};
    for (int x = 0; x < kColumns; ++x)
        for (int y = kRows - 1; y >= 0; --y) {
            if (codes[x][y] <= 0) continue;
            filled[x][y] = true;
            if (IsLockCode(codes[x][y])) break;
        }
    return filled;
}

LevelReport CheckLevel(const BoardGrid<int>& codes, const CheckSettings& settings) {
    LevelReport report;
    auto add = [&](Rule rule, std::string detail) {
        report.broken.push_back({rule, std::move(detail)});
    };

    std::vector<Cell> badCodes;
    int cells = 0;
    for (int y = kRows - 1; y >= 0; --y)
        for (int x = 0; x < kColumns; ++x) {
            if (!IsCellCode(codes[x][y])) badCodes.push_back({x, y});
            cells += codes[x][y] > 0;
        }
    if (!badCodes.empty()) {
        // Nothing else means anything on a grid holding codes the game does not know.
        add(Rule::CellCode, Where(badCodes));
        return report;
    }
    if (cells == 0) {
        add(Rule::NoCells, "every value is a hole");
        return report;
    }

    const BoardGrid<bool> filled = FirstFillCells(codes);
    for (int y = kRows - 1; y >= 0; --y)
        for (int x = 0; x < kColumns; ++x)
            if (codes[x][y] > 0 && !filled[x][y]) report.opensEmpty.push_back({x, y});

    const Reach reach = Settle(codes);
    std::vector<Cell> never, stuck, unmatched;
    for (int y = kRows - 1; y >= 0; --y)
        for (int x = 0; x < kColumns; ++x) {
            if (codes[x][y] <= 0) continue;
            if (!reach.receives[x][y] && !filled[x][y])
                never.push_back({x, y});
            else if (reach.overlay[x][y])
                stuck.push_back({x, y});
            else if (!reach.matchable[x][y])
                unmatched.push_back({x, y});
        }
    if (!never.empty()) add(Rule::NeverJewel, Where(never));
    if (!stuck.empty()) add(Rule::OverlayStuck, Where(stuck));
    if (!unmatched.empty()) add(Rule::NeverMatched, Where(unmatched));

    for (int x = 0; x < kColumns; ++x) {
        std::vector<int> rows;  // the column's cells, top first
        for (int y = kRows - 1; y >= 0; --y)
            if (codes[x][y] > 0) rows.push_back(y);
        if (rows.size() == 1) add(Rule::SingleCellColumn, "column " + std::to_string(x));
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (!StarCanStep(codes, x, rows[i - 1], rows[i])) {
                add(Rule::StarStuck, "column " + std::to_string(x) + ": no match clears (" +
                                         std::to_string(x) + "," + std::to_string(rows[i]) +
                                         ") under the star");
                break;
            }
    }

    report.fillTries = settings.fillTries;
    report.fillsWithMove = FillsWithMove(codes, filled, settings, report.swapsPerFill);
    if (report.fillsWithMove < settings.minFillShare * settings.fillTries)
        add(Rule::FirstFillNoMove, std::to_string(report.fillsWithMove) + " of " +
                                       std::to_string(report.fillTries) +
                                       " first fills have a move");
    return report;
}

}  // namespace jc::levels
