// The fall pass and the column helpers.
#include "clearing/GameEditor.h"

#include "clearing/Jewel.h"
#include "platform/statics.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"

namespace jc {

bool GameEditor::down = false;

void GameEditor::ResetStatics() {
    down = false;
}
JC_REGISTER_STATICS(GameEditor);

void GameEditor::DropAll() {
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            if (Jewel* j = JewelSpawn::JewelList[x][y].get(); j && !j->isDestroy) j->JewelDrop();
}

int GameEditor::MinCell(int x) {
    for (int y = 0; y < kRows; ++y)
        if (CellScript::map[x][y] > 0) return y;
    return -1;
}

void GameEditor::cellprocess(Vec2 /*pos*/) {
    // Breaking the locks and ice next to a cleared jewel comes with the power-up effects.
}

}  // namespace jc
