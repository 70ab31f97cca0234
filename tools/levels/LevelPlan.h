// The difficulty curve: what each of the 297 levels asks for. World 1 teaches (full boards
// with one layer, then shapes with holes, then two layers), world 2 brings ice, locks and
// three layers, world 3 combines them on harder shapes. Within a world the knobs rise level
// by level, with a small saw tooth over every ten levels so a hard level is followed by an
// easier one. Tune the numbers here; everything else follows them.
#pragma once

#include "progress/CampaignShape.h"

namespace jc::levels {

using Campaign::kLevelsPerWorld;
using Campaign::kWorlds;

enum class ShapeKind { Figure, Frame, Islands, Notches, Inside, Columns, Gaps };

struct LevelPlan {
    int world = 1;   // 1..3
    int number = 1;  // 1..99 within the world
    ShapeKind shape = ShapeKind::Notches;
    int cells = 63;       // the cell count aimed at (figures have their own)
    double twos = 0;      // share of cells with two layers
    double threes = 0;    // share of cells with three layers
    int ice = 0;          // iced cells
    int locks = 0;        // locked cells, each on the lowest cell of its column
    double difficulty{};  // 0..1 within the world, saw tooth included
};

LevelPlan PlanFor(int world, int number);

}  // namespace jc::levels
