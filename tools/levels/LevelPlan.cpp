// The curve in numbers. Each world is a few stretches, most of them a third of the world (the
// level check reads the curve by thirds); a stretch gives the knobs at its first and its last
// level and the order in which its shapes come round. The numbers were found by running the
// level check on campaigns made from them, until the paced player's figures came out as the
// check's rules ask.
#include "tools/levels/LevelPlan.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <vector>

namespace jc::levels {

namespace {

struct Knobs {
    int cells;
    double twos, threes;
    double ice, locks;
    double swaps;
    double oneWay;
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
            {1, 8, {63, 0, 0, 0, 0, 11, 2}, {57, 0, 0, 0, 0, 10.5, 2}, {K::Notches}},
            // Shapes: holes break runs and the star has to find its way down; then the narrow
            // columns the star must come down alone, and more shapes with them.
            {9, 19, {56, 0, 0, 0, 0, 10, 4}, {53, 0, 0, 0, 0, 9.5, 4},
             {K::Figure, K::Notches, K::Frame, K::Figure, K::Notches, K::Inside}},
            {20, 20, {57, 0, 0, 0, 0, 9, 8}, {57, 0, 0, 0, 0, 9, 8}, {K::Towers},
             Lesson::NarrowColumns},
            {21, 33, {54, 0, 0, 0, 0, 9.5, 5}, {52, 0.05, 0, 0, 0, 9, 5},
             {K::Figure, K::Notches, K::Frame, K::Figure, K::Inside, K::Notches, K::Figure,
              K::Frame, K::Figure, K::Islands}},
            // Two layers, a few at first, then on most cells of near-full boards.
            {34, 66, {54, 0.45, 0, 0, 0, 8.8, 5}, {53, 0.80, 0, 0, 0, 8.4, 5},
             {K::Figure, K::Notches, K::Inside, K::Figure, K::Notches, K::Figure,
              K::Inside}},
            {67, 99, {53, 0.80, 0, 0, 0, 7.6, 3}, {53, 0.90, 0, 0, 0, 7.2, 3},
             {K::Notches, K::Figure, K::Notches, K::Inside, K::Notches, K::Figure}},
        },
        {
            // Ice (a match beside it breaks it), locks (on the lowest cell of their column, so no
            // cell opens empty) and three layers, each first on a plain board, then with two
            // layers nearly everywhere and fewer swaps to choose from.
            {1, 1, {58, 0, 0, 4, 0, 9, 2}, {58, 0, 0, 4, 0, 9, 2}, {K::Notches}, Lesson::Ice},
            {2, 7, {52, 0.95, 0, 7, 0, 4.0, 4}, {51, 1.0, 0, 8, 0, 3.9, 4},
             {K::Figure, K::Notches, K::Inside, K::Figure, K::Notches, K::Inside}},
            {8, 8, {58, 0, 0, 0, 2, 9, 2}, {58, 0, 0, 0, 2, 9, 2}, {K::Notches}, Lesson::Locks},
            {9, 14, {52, 1.0, 0, 7, 2, 3.9, 4}, {51, 1.0, 0, 7, 3, 3.8, 4},
             {K::Figure, K::Notches, K::Inside, K::Figure, K::Inside, K::Notches}},
            {15, 15, {58, 0, 0.12, 0, 0, 9, 2}, {58, 0, 0.12, 0, 0, 9, 2}, {K::Notches},
             Lesson::ThreeLayers},
            {16, 33, {52, 0.65, 0.20, 7, 2, 3.9, 4}, {50, 0.55, 0.42, 8, 2, 3.8, 4},
             {K::Figure, K::Notches, K::Inside, K::Figure, K::Notches}},
            // Everything together: more three layers and ice, fewer swaps.
            {34, 66, {50, 0.35, 0.53, 7, 2, 4.1, 4}, {48, 0.35, 0.60, 8, 3, 4.0, 5},
             {K::Figure, K::Inside, K::Notches, K::Figure, K::Inside, K::Figure,
              K::Notches}},
            {67, 99, {50, 0.30, 0.74, 10, 3, 3.2, 4}, {49, 0.30, 0.82, 10, 3, 3.1, 4},
             {K::Figure, K::Inside, K::Notches, K::Figure, K::Inside, K::Figure,
              K::Notches}},
        },
        {
            // Three layers on nearly every cell, more ice and locks, and carvings with narrow
            // columns that leave the fewest swaps.
            {1, 33, {46, 0.20, 0.70, 8, 3, 3.4, 6}, {46, 0.20, 0.74, 9, 3, 3.3, 6},
             {K::Inside, K::Figure, K::Columns, K::Inside, K::Notches, K::Inside, K::Columns,
              K::Notches}},
            {34, 66, {47, 0.15, 0.80, 9, 3, 2.95, 5}, {47, 0.10, 0.86, 10, 4, 2.85, 5},
             {K::Inside, K::Columns, K::Notches, K::Inside, K::Columns, K::Notches}},
            {67, 99, {50, 0.05, 0.92, 10, 4, 2.5, 5}, {52, 0.0, 1.0, 11, 4, 2.4, 6},
             {K::Inside, K::Columns, K::Notches, K::Inside, K::Columns, K::Notches}},
        },
    };
    // clang-format on
    assert(world >= 1 && world <= kWorlds && "worlds are numbered 1 to 3");
    return worlds[world - 1];
}

// Levels whose first draw, with the same knobs as the levels around it, won fewer of the paced
// player's games on the level check's seeds than its world asks (all but 1-089 as few on forty
// more seeds). Such a level is drawn again from a seed of its own (the draw's number), and where
// every draw of its shape came out as hard, it is given another kind of shape.
struct Redrawn {
    int world, number;
    int draw;
    std::optional<ShapeKind> shape;
};
const Redrawn kRedrawn[] = {
    {1, 89, 2, {}},         {2, 61, 3, {}}, {3, 38, 1, {}}, {3, 47, 4, {}},
    {3, 85, 0, K::Columns}, {3, 97, 3, {}}, {3, 98, 2, {}},
};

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
        p.oneWay = static_cast<int>(std::lround(Lerp(s.first.oneWay, s.last.oneWay, t)));
        p.lesson = s.lesson;
        p.narrowColumns = world > 1 || number >= NarrowLessonLevel();
        p.difficulty = t;
        for (const Redrawn& r : kRedrawn)
            if (r.world == world && r.number == number) {
                p.draw = r.draw;
                if (r.shape) p.shape = *r.shape;
            }
        return p;
    }
    assert(false && "every level of a world lies in one of its stretches");
    return {};
}

}  // namespace jc::levels
