// The board rules. The grid's own bookkeeping is checked entry by entry; the rules about jewels
// outside the grid (a ghost, a jewel being cleared) walk the board root's children, where every
// jewel object lives from the spawner's copy to its removal. A PosMap that differs from its
// entry is looked at twice: the same jewel in another entry is the sharper report. The bot
// checks every frame, so the walk makes no handles and casts nothing.
#include "play/BoardInvariants.h"

#include <typeinfo>

#include "clearing/Jewel.h"
#include "platform/scene_object.h"
#include "play/BoardRoot.h"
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

// The object's jewel, or none. The bot checks every frame, so this looks at the components'
// exact types rather than casting each one (a cast compares type names).
const Jewel* JewelOf(const SceneObject& o) {
    for (int i = 0; i < o.componentCount(); ++i) {
        const Component& c = o.componentAt(i);
        if (&typeid(c) == &typeid(Jewel)) return static_cast<const Jewel*>(&c);
    }
    return nullptr;
}

// The grid's entry at the jewel's PosMap names it. (Comparing handles needs no lookup.)
bool InItsEntry(const Jewel& j) {
    const int px = static_cast<int>(j.PosMap.x), py = static_cast<int>(j.PosMap.y);
    return OnBoard(px, py) && JewelSpawn::JewelList[px][py].id() == j.handleId();
}

// The jewel's own check found a run while its cell had a lock or ice.
bool RanOnOverlay(const Jewel& j) {
    return (!j.listX.empty() || !j.listY.empty()) && HasOverlay(j.checkedCode);
}

BoardViolation OwnRunOnOverlay(const Jewel& j) {
    return {"no jewel on an overlay cell is cleared by its own match check",
            "the jewel checked at " + At(j.x, j.y) + " on cell code " +
                std::to_string(j.checkedCode) + " found a run"};
}

}  // namespace

std::optional<BoardViolation> CheckBoardInvariants() {
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (const Jewel* j = JewelSpawn::JewelList[x][y].get()) {
                if (auto v = CheckEntry(x, y, *j)) return v;
                if (RanOnOverlay(*j)) return OwnRunOnOverlay(*j);
            }
    // The jewels out of the grid: being cleared, or ghosts.
    std::optional<BoardViolation> found;
    if (const SceneObject* root = BoardRoot())
        root->ForEachChild([&](const SceneObject& o) {
            const Jewel* j = found ? nullptr : JewelOf(o);
            if (!j || InItsEntry(*j)) return;
            if (!j->isDestroy)
                found = BoardViolation{
                    "every live jewel not being cleared is in the grid, at its PosMap",
                    "a jewel of type " + std::to_string(j->type) + " with PosMap " +
                        Position(j->PosMap) + " at " + Place(j->object().localPosition) +
                        " is in no entry"};
            else if (RanOnOverlay(*j))
                found = OwnRunOnOverlay(*j);
        });
    if (found) return found;
    if (MapLoader::Mode != PlayMode::kCampaign) return std::nullopt;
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
