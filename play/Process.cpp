// The settle delay of the cascade and the placement of the star jewel. The star is placed by
// the drop timer, so it comes after the drop and refill that follow the clear of the last cell,
// never in the middle of a cascade step.
#include "play/Process.h"

#include "board/JewelCodes.h"
#include "clearing/Effect.h"
#include "clearing/GameEditor.h"
#include "clearing/Jewel.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "play/CellScript.h"
#include "play/JewelSpawn.h"
#include "play/MapLoader.h"

namespace jc {

void Process::OnCreate() {
    isdroped = true;
    // A request left by the last play screen (its last cell cleared just before the player
    // left) belongs to that level: on this one it would make a star at the first drop.
    showstar = false;
}

void Process::DropTimerCd() {
    if (DropTimer > 0) {
        isdroped = false;
        DropTimer -= Time::smoothFrameTime();
        return;
    }
    if (isdroped) return;
    isdroped = true;
    GameEditor::DropAll();
    if (Ref<JewelSpawn> spawn = GetComponent<JewelSpawn>()) spawn->SpawnJe();
    ShowStar();
}

void Process::ShowStar() {
    if (!showstar || one) return;
    one = true;
    showstar = false;
    StartRoutine(AddStarWin());
}

int Process::MaxCell(int x) {
    for (int y = kRows - 1; y >= 0; --y)
        if (IsCell(CellScript::map[x][y])) return y;
    return -1;
}

bool Process::ColumnNull(int x) {
    return MaxCell(x) == -1;
}

Routine Process::AddStarWin() {
    // The board ignores touches until the star is on it.
    GameEditor::down = true;
    bool anyColumn = false;
    for (int x = 0; x < kColumns; ++x)
        anyColumn = anyColumn || !ColumnNull(x);
    // A star is only asked for on a board whose cells were cleared, so a board without cells
    // never gets here; drawing columns on one would never end.
    if (!anyColumn) co_return;
    int c = Random::Range(0, kColumns);
    while (ColumnNull(c))
        c = Random::Range(0, kColumns);
    const int r = MaxCell(c);
    co_await NextFrame{};

    Jewel* j = JewelSpawn::JewelList[c][r].get();
    if (!j) {
        // The top cell is empty for the moment: choose again, with the lock still held.
        StartRoutine(AddStarWin());
        co_return;
    }
    // Whatever stands there becomes the star, a power-up jewel or one still falling in alike.
    j->type = JewelType::kStar;
    j->PowerUp = PowerUpCode::kStar;
    const Ref<Jewel> starJewel(j);
    Effect::SpawnStarWin(starJewel, star, false);
    if (Sprite* s = j->sprite().get()) s->SetEnabled(false);
    MapLoader::starwin = starJewel;
    if (stareff) Instantiate(stareff);
    GameEditor::down = false;
}

}  // namespace jc
