// The board rules. A PosMap that differs from its entry is looked at twice: the same jewel
// in another entry is the sharper report.
#include "play/BoardInvariants.h"

#include "clearing/Jewel.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"

namespace jc {

namespace {

std::string At(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string Position(Vec2 p) {
    return "(" + std::to_string(static_cast<int>(p.x)) + ", " +
           std::to_string(static_cast<int>(p.y)) + ")";
}

std::optional<BoardViolation> CheckEntry(int x, int y, const Jewel& j) {
    if (IsHole(CellScript::map[x][y]))
        return BoardViolation{"no entry is on a hole", At(x, y) + " holds a jewel on cell code " +
                                                           std::to_string(CellScript::map[x][y])};
    if (j.isDestroy)
        return BoardViolation{"a jewel being cleared is in no entry",
                              At(x, y) + " holds a jewel being cleared"};
    if (j.PosMap == Vec2{static_cast<float>(x), static_cast<float>(y)}) return std::nullopt;
    for (int ox = 0; ox < kColumns; ++ox)
        for (int oy = 0; oy < kRows; ++oy)
            if ((ox != x || oy != y) && JewelSpawn::JewelList[ox][oy].get() == &j)
                return BoardViolation{"no jewel sits in two entries",
                                      "one jewel is in " + At(x, y) + " and " + At(ox, oy)};
    return BoardViolation{"every jewel has PosMap equal to its entry",
                          At(x, y) + " holds a jewel whose PosMap is " + Position(j.PosMap)};
}

}  // namespace

std::optional<BoardViolation> CheckBoardInvariants() {
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (const Jewel* j = JewelSpawn::JewelList[x][y].get())
                if (auto v = CheckEntry(x, y, *j)) return v;
    if (MapLoader::Mode != 1) return std::nullopt;
    int uncleared = 0;
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            const Cell* c = CellScript::Cells[x][y].get();
            // Between a scene load and the board's start the cells are not built yet.
            if (!c && IsCell(CellScript::map[x][y])) return std::nullopt;
            uncleared += c && !c->isEmpty ? 1 : 0;
        }
    if (uncleared != MapLoader::CellNotEmpty)
        return BoardViolation{"CellNotEmpty counts the cells not yet cleared",
                              "CellNotEmpty is " + std::to_string(MapLoader::CellNotEmpty) +
                                  " but " + std::to_string(uncleared) +
                                  " cells are not yet cleared"};
    return std::nullopt;
}

}  // namespace jc
