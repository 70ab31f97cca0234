// The board rules. The grid's own bookkeeping is checked entry by entry; the rules about jewels
// outside the grid (a ghost, a jewel being cleared) walk the board root's children, where every
// jewel object lives from the spawner's copy to its removal. A PosMap that differs from its
// entry is looked at twice: the same jewel in another entry is the sharper report.
#include "play/BoardInvariants.h"

#include "clearing/Jewel.h"
#include "platform/scene_object.h"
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

std::string Place(Vec3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::optional<BoardViolation> CheckEntry(int x, int y, const Jewel& j) {
    if (IsHole(CellScript::map[x][y]))
        return BoardViolation{"no entry is on a hole", At(x, y) + " holds a jewel on cell code " +
                                                           std::to_string(CellScript::map[x][y])};
    if (j.isDestroy)
        return BoardViolation{"a jewel being cleared is in no entry",
                              At(x, y) + " holds a jewel being cleared"};
    if (j.PosMap == Vec2{static_cast<float>(x), static_cast<float>(y)}) {
        const Vec3 p = j.object().localPosition;
        if (!j.isMoving() && (p.x != j.PosMap.x || p.y != j.PosMap.y))
            return BoardViolation{"a jewel at rest is drawn on its PosMap",
                                  "the jewel of " + At(x, y) + " rests at " + Place(p)};
        return std::nullopt;
    }
    for (int ox = 0; ox < kColumns; ++ox)
        for (int oy = 0; oy < kRows; ++oy)
            if ((ox != x || oy != y) && JewelSpawn::JewelList[ox][oy].get() == &j)
                return BoardViolation{"no jewel sits in two entries",
                                      "one jewel is in " + At(x, y) + " and " + At(ox, oy)};
    return BoardViolation{"every jewel has PosMap equal to its entry",
                          At(x, y) + " holds a jewel whose PosMap is " + Position(j.PosMap)};
}

// The object every jewel hangs under: the parent of any jewel or cell on the board.
const SceneObject* BoardRoot() {
    for (const auto& column : JewelSpawn::JewelList)
        for (const Ref<Jewel>& j : column)
            if (const Jewel* p = j.get()) return p->object().parent().get();
    for (const auto& column : CellScript::Cells)
        for (const Ref<Cell>& c : column)
            if (const Cell* p = c.get()) return p->object().parent().get();
    return nullptr;
}

// Rules about each jewel object, in the grid or not. The grid's rules have passed, so a jewel
// not being cleared whose PosMap entry is another is in no entry at all.
std::optional<BoardViolation> CheckJewelObject(const Jewel& j) {
    const int px = static_cast<int>(j.PosMap.x), py = static_cast<int>(j.PosMap.y);
    if (!j.isDestroy && !(OnBoard(px, py) && JewelSpawn::JewelList[px][py].get() == &j))
        return BoardViolation{"every live jewel not being cleared is in the grid, at its PosMap",
                              "a jewel of type " + std::to_string(j.type) + " with PosMap " +
                                  Position(j.PosMap) + " at " + Place(j.object().localPosition) +
                                  " is in no entry"};
    // A run found by the jewel's own check while its cell had a lock or ice.
    if ((!j.listX.empty() || !j.listY.empty()) && HasOverlay(j.checkedCode))
        return BoardViolation{"no jewel on an overlay cell is cleared by its own match check",
                              "the jewel checked at " + At(j.x, j.y) + " on cell code " +
                                  std::to_string(j.checkedCode) + " found a run"};
    return std::nullopt;
}

}  // namespace

std::optional<BoardViolation> CheckBoardInvariants() {
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (const Jewel* j = JewelSpawn::JewelList[x][y].get())
                if (auto v = CheckEntry(x, y, *j)) return v;
    if (const SceneObject* root = BoardRoot())
        for (int i = 0; i < root->childCount(); ++i) {
            const SceneObject* o = root->Child(i).get();
            // Jewel objects are known by name, as the game finds them; the name is the cheap
            // test, and most children are cells.
            if (!o || o->name().find("Jewel") == std::string::npos) continue;
            if (const Jewel* j = o->GetComponent<Jewel>().get())
                if (auto v = CheckJewelObject(*j)) return v;
        }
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
