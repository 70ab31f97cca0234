// Finding the board root through the grids. A jewel is looked for first; before the first
// fill, or on a board that has none left, a cell serves as well.
#include "play/BoardRoot.h"

#include "clearing/Jewel.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"

namespace jc {

const SceneObject* BoardRoot() {
    for (const auto& column : JewelSpawn::JewelList)
        for (const Ref<Jewel>& j : column)
            if (const Jewel* p = j.get()) return p->object().parent().get();
    for (const auto& column : CellScript::Cells)
        for (const Ref<Cell>& c : column)
            if (const Cell* p = c.get()) return p->object().parent().get();
    return nullptr;
}

}  // namespace jc
