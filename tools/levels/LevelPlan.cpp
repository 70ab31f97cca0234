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
    double swaps;
    double columnOnly;
};

struct Stretch {
    int from, to;
    Knobs first, last;
    std::vector<ShapeKind> shapes;  // taken in turn
    Lesson lesson = Lesson::None;
};

using K = ShapeKind;

const std::vector<Stretch>& StretchesOf(int world) {
    // clang-format off
    static const std::vector<Stretch> worlds[kWorlds] = {
        {
            // Full boards with one layer: nothing to learn but the swap.
            {1, 8, {63, 0, 0, 0, 0, 11, 0}, {57, 0, 0, 0, 0, 10.5, 0}, {K::Notches}},
            // Shapes: holes break runs and the star has to find its way down.
            {9, 19, {56, 0, 0, 0, 0, 10, 2}, {53, 0, 0, 0, 0, 9.5, 2},
             {K::Figure, K::Notches, K::Frame, K::Figure, K::Notches, K::Inside}},
            {20, 20, {57, 0, 0, 0, 0, 9, 6}, {57, 0, 0, 0, 0, 9, 6}, {K::Towers},
             Lesson::NarrowColumns},
            {21, 33, {54, 0, 0, 0, 0, 9.5, 3}, {52, 0.05, 0, 0, 0, 9, 4},
             {K::Figure, K::Notches, K::Frame, K::Figure, K::Inside, K::Notches, K::Figure,
              K::Frame, K::Figure, K::Islands}},
            // Two layers, a few at first.
            {34, 66, {54, 0.30, 0, 0, 0, 9, 4}, {53, 0.70, 0, 0, 0, 8.4, 4},
             {K::Figure, K::Notches, K::Inside, K::Figure, K::Islands, K::Notches, K::Figure,
              K::Inside}},
            {67, 99, {53, 0.85, 0, 0, 0, 7.2, 4}, {53, 0.95, 0, 0, 0, 6.8, 4},
             {K::Figure, K::Notches, K::Inside, K::Figure, K::Islands, K::Notches, K::Figure,
              K::Inside}},
        },
        {
            // Ice: a match beside it breaks it.
            {1, 1, {58, 0, 0, 4, 0, 9, 0}, {58, 0, 0, 4, 0, 9, 0}, {K::Notches}, Lesson::Ice},
            {2, 12, {52, 0.95, 0, 6, 0, 5.4, 4}, {50, 1.0, 0, 8, 0, 5.2, 4},
             {K::Figure, K::Notches, K::Inside, K::Figure, K::Notches, K::Inside}},
            // Locks, on the lowest cell of their column so no cell opens empty.
            {13, 13, {58, 0, 0, 0, 2, 9, 0}, {58, 0, 0, 0, 2, 9, 0}, {K::Notches}, Lesson::Locks},
            {14, 25, {52, 1.0, 0, 6, 2, 5.3, 4}, {50, 1.0, 0, 6, 3, 5.2, 5},
             {K::Figure, K::Notches, K::Inside, K::Figure, K::Inside, K::Notches}},
            // Three layers.
            {26, 26, {58, 0, 0.12, 0, 0, 9, 0}, {58, 0, 0.12, 0, 0, 9, 0}, {K::Notches},
             Lesson::ThreeLayers},
            {27, 33, {52, 0.60, 0.30, 6, 2, 5.2, 5}, {50, 0.60, 0.35, 7, 2, 5.1, 5},
             {K::Figure, K::Notches, K::Inside, K::Figure, K::Islands, K::Notches}},
            // Everything together.
            {34, 66, {50, 0.35, 0.45, 7, 2, 4.9, 5}, {48, 0.35, 0.52, 8, 3, 4.8, 6},
             {K::Figure, K::Inside, K::Notches, K::Figure, K::Islands, K::Inside, K::Figure,
              K::Notches}},
            {67, 99, {48, 0.30, 0.53, 8, 3, 4.7, 6}, {46, 0.30, 0.58, 9, 3, 4.6, 7},
             {K::Figure, K::Inside, K::Notches, K::Figure, K::Islands, K::Inside, K::Figure,
              K::Notches}},
        },
        {
            // Harder shapes: narrow columns, islands, holes that break most runs, with more of
            // every layer, ice and lock.
            {1, 33, {46, 0.20, 0.62, 8, 3, 4.5, 7}, {46, 0.20, 0.68, 9, 3, 4.4, 8},
             {K::Islands, K::Figure, K::Columns, K::Inside, K::Figure, K::Gaps, K::Islands,
              K::Notches, K::Figure, K::Inside}},
            {34, 66, {46, 0.15, 0.78, 9, 3, 4.0, 8}, {45, 0.10, 0.84, 9, 4, 3.9, 9},
             {K::Islands, K::Figure, K::Columns, K::Inside, K::Figure, K::Gaps, K::Islands,
              K::Notches, K::Figure, K::Inside}},
            {67, 99, {45, 0.05, 0.92, 9, 4, 3.7, 9}, {44, 0.0, 1.0, 9, 4, 3.6, 9},
             {K::Islands, K::Figure, K::Columns, K::Inside, K::Figure, K::Gaps, K::Islands,
              K::Notches, K::Figure, K::Inside}},
        },
    };
    // clang-format on
    assert(world >= 1 && world <= kWorlds && "worlds are numbered 1 to 3");
    return worlds[world - 1];
}

// Narrow columns come first in world 1, at their lesson.
int NarrowLessonLevel() {
    for (const Stretch& s : StretchesOf(1))
        if (s.lesson == Lesson::NarrowColumns) return s.from;
    return 1;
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
        const double t = std::clamp(along + 0.10 * tooth, 0.0, 1.0);
        LevelPlan p;
        p.world = world;
        p.number = number;
        p.shape = s.shapes[static_cast<std::size_t>(number - s.from) % s.shapes.size()];
        p.cells = static_cast<int>(std::lround(Lerp(s.first.cells, s.last.cells, t)));
        p.twos = Lerp(s.first.twos, s.last.twos, t);
        p.threes = Lerp(s.first.threes, s.last.threes, t);
        p.ice = static_cast<int>(std::lround(Lerp(s.first.ice, s.last.ice, t)));
        p.locks = static_cast<int>(std::lround(Lerp(s.first.locks, s.last.locks, t)));
        p.swaps = Lerp(s.first.swaps, s.last.swaps, t);
        p.columnOnly =
            static_cast<int>(std::lround(Lerp(s.first.columnOnly, s.last.columnOnly, t)));
        p.lesson = s.lesson;
        p.narrowColumns = world > 1 || number >= NarrowLessonLevel();
        p.difficulty = t;
        return p;
    }
    assert(false && "every level of a world lies in one of its stretches");
    return {};
}

}  // namespace jc::levels
