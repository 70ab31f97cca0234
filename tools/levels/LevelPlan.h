// The difficulty curve: what each of the 297 levels asks for. World 1 teaches (full boards
// with one layer, then shapes with holes and narrow columns, then two layers), world 2 brings
// ice, locks and three layers, world 3 piles them on with the fewest swaps. Each new thing
// comes first on a plain board of its own, a lesson. Within a stretch the knobs rise level by
// level, with a small saw tooth over every ten levels so a hard level is followed by an easier
// one. Tune the numbers here; everything else follows them.
#pragma once

#include "progress/CampaignShape.h"

namespace jc::levels {

using Campaign::kLevelsPerWorld;
using Campaign::kWorlds;

// Towers: a full board with narrow columns rising from its top, the lesson in narrow columns.
enum class ShapeKind { Figure, Frame, Islands, Notches, Inside, Columns, Gaps, Towers };

// What a level is the first to bring, on a plain board so nothing else is new.
enum class Lesson { None, NarrowColumns, Ice, Locks, ThreeLayers };

struct LevelPlan {
    int world = 1;   // 1..3
    int number = 1;  // 1..99 within the world
    ShapeKind shape = ShapeKind::Notches;
    int cells = 63;     // the cell count aimed at (figures have their own)
    double twos = 0;    // share of cells with two layers
    double threes = 0;  // share of cells with three layers
    int ice = 0;        // iced cells
    int locks = 0;      // locked cells, each on the lowest cell of its column
    // The least swaps that line up three a first fill offers on average: a board with fewer
    // makes a player look long before every move.
    double swaps = 0;
    // The most cells that lie on a line of three cells one way only, across or down: a match
    // that clears them comes seldom, and a star above one comes down only that way.
    int oneWay = 63;
    // Whether the shape may have a narrow column: two or more cells one above the other with no
    // cell beside them, which only matches down their column clear. Not before their lesson.
    bool narrowColumns = true;
    Lesson lesson = Lesson::None;
    double difficulty{};  // 0..1 within the world, saw tooth included
    // Which draw of the level's generator makes it: 0 for nearly every level. A level drawn
    // again keeps its knobs and gets another shape and dressing from a seed of its own.
    int draw = 0;
};

LevelPlan PlanFor(int world, int number);

}  // namespace jc::levels
