// Per-world figures. "Clears" is what a level asks of the player before the star: one clear per
// layer, and one more for every lock or ice, which a match beside it breaks.
#include "tools/levels/LevelFigures.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "tools/levels/LevelRules.h"

namespace jc::levels {

namespace {

// Turns a list of levels into a Markdown table with one row per figure and one column per world.
// Count reduces each level's grid to a Tally, FiguresMarkdown collects the tallies by world, and
// Figure boils one number per tally down to an average and a range. A level is counted once and
// the rows all read from the same tallies, so a new row needs only a label and a function, plus a
// Tally field if the number is new.
struct Tally {
    int cells = 0, layers = 0, twos = 0, threes = 0, locks = 0, ice = 0, holes = 0;
    int fills = 0;  // of the rules' first fills, those with a move
};

Tally Count(const BoardGrid<int>& codes) {
    Tally t;
    for (const auto& column : codes)
        for (int v : column) {
            if (v <= 0) {
                ++t.holes;
                continue;
            }
            ++t.cells;
            // Code 24 is a lock over two layers: it adds 2 to layers, 1 to twos and 1 to locks.
            const int base = BaseLayers(v);
            t.layers += base;
            t.twos += base == 2;
            t.threes += base == 3;
            t.locks += IsLockCode(v);
            // IsOverlayCode is true for locks as well, so they are taken out here to keep them
            // from counting twice.
            t.ice += IsOverlayCode(v) && !IsLockCode(v);
        }
    // Runs with the default settings, whose 200 tries the "of 200" row label repeats. It stays 0
    // when CheckLevel stops early on a bad code or a grid without cells.
    t.fills = CheckLevel(codes).fillsWithMove;
    return t;
}

std::string Figure(const std::vector<Tally>& tallies, const std::function<int(const Tally&)>& f) {
    int lo = 1 << 30, hi = -1;
    double sum = 0;
    for (const Tally& t : tallies) {
        const int v = f(t);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += v;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f (%d–%d)", sum / static_cast<double>(tallies.size()), lo,
                  hi);
    return buf;
}

}  // namespace

std::string FiguresMarkdown(const std::vector<Level>& levels) {
    std::vector<Tally> byWorld[kWorlds];
    // Worlds count from 1 and the array from 0, so a plan's world must lie in 1..kWorlds.
    for (const Level& level : levels)
        byWorld[level.plan.world - 1].push_back(Count(level.codes));
    struct Row {
        const char* what;
        std::function<int(const Tally&)> f;
    };
    const Row rows[] = {
        {"cells", [](const Tally& t) { return t.cells; }},
        {"holes", [](const Tally& t) { return t.holes; }},
        {"layers to clear", [](const Tally& t) { return t.layers; }},
        {"cells with 2 layers", [](const Tally& t) { return t.twos; }},
        {"cells with 3 layers", [](const Tally& t) { return t.threes; }},
        {"locks", [](const Tally& t) { return t.locks; }},
        {"ice", [](const Tally& t) { return t.ice; }},
        {"clears asked (layers + locks + ice)",
         [](const Tally& t) { return t.layers + t.locks + t.ice; }},
        {"first fills with a move, of 200", [](const Tally& t) { return t.fills; }},
    };
    // The three world columns are written out by hand and must match kWorlds.
    std::string md = "| per level: average (range) | world 1 | world 2 | world 3 |\n";
    md += "|---|---|---|---|\n";
    for (const Row& row : rows) {
        md += std::string("| ") + row.what;
        // A world without levels gets a dash, which keeps Figure from dividing by zero.
        for (const auto& tallies : byWorld)
            md += " | " + (tallies.empty() ? std::string("–") : Figure(tallies, row.f));
        md += " |\n";
    }
    return md;
}

}  // namespace jc::levels
