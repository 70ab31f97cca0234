// The settle delay of the cascade.
#include "play/Process.h"

#include "clearing/GameEditor.h"
#include "platform/engine.h"
#include "platform/statics.h"
#include "play/JewelSpawn.h"

namespace jc {

namespace {
// Process's statics as the program starts: their definitions and ResetStatics both take
// their values from here.
struct Start {
    float DropTimer = 0;
    bool showstar = false;
};
}  // namespace

float Process::DropTimer = Start{}.DropTimer;
bool Process::showstar = Start{}.showstar;

void Process::ResetStatics() {
    const Start start;
    DropTimer = start.DropTimer;
    showstar = start.showstar;
}
JC_REGISTER_STATICS(Process);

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
    // The star placement (the random top cell, the star mark and the flying star) comes with
    // the star objective; until then a request stays pending in `showstar`.
}

}  // namespace jc
