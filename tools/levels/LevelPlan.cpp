// The curve in numbers. Each world is a few stretches; a stretch gives the knobs at its first
// and its last level and the order in which its shapes come round.
#include "tools/levels/LevelPlan.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

namespace jc::levels {

namespace {

struct Knobs {
    int cells;
    double twos, threes;
    double ice, locks;
};

struct Stretch {
    int from, to;
    Knobs first, last;
    std::vector<ShapeKind> shapes;  // taken in turn
};

using K = ShapeKind;

const std::vector<Stretch>& StretchesOf(int world) {
    // clang-format off
    static const std::vector<Stretch> worlds[kWorlds] = {
        {
            // Full boards with one layer: nothing to learn but the swap.
            {1, 8, {63, 0, 0, 0, 0}, {56, 0, 0, 0, 0}, {K::Notches}},
            // Shapes: holes break runs and the star has to find its way down.
            {9, 35, {56, 0, 0, 0, 0}, {44, 0, 0, 0, 0},
             {K::Figure, K::Inside, K::Figure, K::Notches, K::Figure, K::Frame, K::Figure,
              K::Inside, K::Figure, K::Islands}},
            // Two layers, a few at first.
            {36, 99, {54, 0.10, 0, 0, 0}, {42, 0.60, 0, 0, 0},
             {K::Figure, K::Inside, K::Figure, K::Islands, K::Figure, K::Notches, K::Inside,
              K::Figure, K::Frame, K::Gaps}},
        },
        {
            // Ice first: a match beside it breaks it.
            {1, 12, {54, 0.25, 0, 2, 0}, {48, 0.35, 0, 8, 0},
             {K::Figure, K::Inside, K::Frame, K::Figure, K::Notches, K::Islands}},
            // Locks, on the lowest cell of their column so no cell opens empty.
            {13, 25, {54, 0.30, 0, 0, 2}, {46, 0.40, 0, 4, 3},
             {K::Figure, K::Inside, K::Islands, K::Figure, K::Frame, K::Inside}},
            // Three layers.
            {26, 40, {52, 0.30, 0.05, 2, 0}, {46, 0.30, 0.15, 6, 2},
             {K::Figure, K::Inside, K::Frame, K::Figure, K::Islands, K::Columns}},
            // Everything together.
            {41, 99, {52, 0.30, 0.10, 4, 2}, {40, 0.45, 0.28, 12, 5},
             {K::Figure, K::Inside, K::Frame, K::Figure, K::Islands, K::Inside, K::Figure,
              K::Columns, K::Figure, K::Gaps}},
        },
        {
            // Harder shapes: narrow columns, islands, holes that break most runs; from where
            // world 2 ends to three layers on most cells, with more ice and locks.
            {1, 99, {44, 0.40, 0.45, 12, 4}, {38, 0.25, 0.75, 18, 6},
             {K::Islands, K::Figure, K::Columns, K::Gaps, K::Figure, K::Inside, K::Islands,
              K::Columns, K::Figure, K::Gaps}},
        },
    };
    // clang-format on
    assert(world >= 1 && world <= kWorlds && "worlds are numbered 1 to 3");
    return worlds[world - 1];
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace

LevelPlan PlanFor(int world, int number) {
    assert(number >= 1 && number <= kLevelsPerWorld && "levels are numbered 1 to 99");
    for (const Stretch& s : StretchesOf(world)) {
        if (number < s.from || number > s.to) continue;
        const double along = s.to > s.from ? double(number - s.from) / (s.to - s.from) : 0;
        // The saw tooth: the tenth level of every ten is the hardest, the next one eases off.
        const double tooth = ((number - 1) % 10) / 9.0 - 0.5;
        const double t = std::clamp(along + 0.16 * tooth, 0.0, 1.0);
        LevelPlan p;
        p.world = world;
        p.number = number;
        p.shape = s.shapes[static_cast<std::size_t>(number - s.from) % s.shapes.size()];
        p.cells = static_cast<int>(std::lround(Lerp(s.first.cells, s.last.cells, t)));
        p.twos = Lerp(s.first.twos, s.last.twos, t);
        p.threes = Lerp(s.first.threes, s.last.threes, t);
        p.ice = static_cast<int>(std::lround(Lerp(s.first.ice, s.last.ice, t)));
        p.locks = static_cast<int>(std::lround(Lerp(s.first.locks, s.last.locks, t)));
        p.difficulty = t;
        return p;
    }
    assert(false && "every level of a world lies in one of its stretches");
    return {};
}

}  // namespace jc::levels
