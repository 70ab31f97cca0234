// The board rules. The grid's own bookkeeping is checked entry by entry; the rules about jewels
// outside the grid (a ghost, a jewel being cleared) walk the board root's children, where every
// jewel object lives from the spawner's copy to its removal. A PosMap that differs from its
// entry is looked at twice: the same jewel in another entry is the sharper report. The bot
// checks every frame, so the walks make no handles and cast nothing, and a quick pass that can
// only say "all kept" goes first: the full check, which names the first broken rule, runs
// only when the quick pass cannot say so.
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
        // Nearly every jewel is drawn where it belongs, so its place is compared before it is
        // asked whether it moves.
        const Vec3 p = j.object().localPosition;
        if ((p.x != j.PosMap.x || p.y != j.PosMap.y) && !j.isMoving())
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
    return HasOverlay(j.checkedCode) && (!j.listX.empty() || !j.listY.empty());
}

BoardViolation OwnRunOnOverlay(const Jewel& j) {
    return {"no jewel on an overlay cell is cleared by its own match check",
            "the jewel checked at " + At(j.x, j.y) + " on cell code " +
                std::to_string(j.checkedCode) + " found a run"};
}

// True only when every rule but the cell count holds; false also when it cannot tell. One walk
// over the board root's children checks each jewel that is in its entry as the grid walk would
// and each other jewel as the ghost walk would; the entries that name a jewel, counted, then
// show that the checked ones were all the grid holds. An entry whose jewel lives elsewhere,
// or whose jewel is gone, leaves it to the full check.
bool JewelsKeepTheRules() {
    const SceneObject* root = BoardRoot();
    if (!root) return false;
    const ComponentKind jewelKind = ComponentKind::Of(typeid(Jewel));
    int checked = 0;
    bool kept = true;
    root->ForEachChild([&](const SceneObject& o) {
        // The cells are as many as the jewels: their components are not looked through.
        const Jewel* j = kept && o.MayHoldComponent(jewelKind) ? JewelOf(o) : nullptr;
        if (!j) return;
        if (!InItsEntry(*j)) {
            kept = j->isDestroy && !RanOnOverlay(*j);
            return;
        }
        const Vec2 at = j->PosMap;
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        const Vec3 p = o.localPosition;
        kept = !IsHole(CellScript::map[x][y]) && !j->isDestroy && at.x == static_cast<float>(x) &&
               at.y == static_cast<float>(y) && ((p.x == at.x && p.y == at.y) || j->isMoving()) &&
               !RanOnOverlay(*j);
        ++checked;
    });
    if (!kept) return false;
    int named = 0;
    for (const auto& column : JewelSpawn::JewelList)
        for (const Ref<Jewel>& entry : column)
            named += entry.id().generation != 0 ? 1 : 0;
    return named == checked;
}

// The first broken rule of the grid walk and the ghost walk, in that order.
std::optional<BoardViolation> FirstBrokenJewelRule() {
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y)
            if (const Jewel* j = JewelSpawn::JewelList[x][y].get()) {
                if (auto v = CheckEntry(x, y, *j)) return v;
                if (RanOnOverlay(*j)) return OwnRunOnOverlay(*j);
            }
    // The jewels out of the grid: being cleared, or ghosts.
    std::optional<BoardViolation> found;
    const ComponentKind jewelKind = ComponentKind::Of(typeid(Jewel));
    if (const SceneObject* root = BoardRoot())
        root->ForEachChild([&](const SceneObject& o) {
            const Jewel* j = found || !o.MayHoldComponent(jewelKind) ? nullptr : JewelOf(o);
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
    return found;
}

}  // namespace

std::optional<BoardViolation> CheckBoardInvariants() {
    // Most frames break nothing, and the quick pass says so at a fraction of the two walks.
    if (!JewelsKeepTheRules())
        if (auto v = FirstBrokenJewelRule()) return v;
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
