// The outcome state of the play screen.
#include "play/Menu.h"

#include "frontend/Sound.h"
#include "platform/engine.h"
#include "platform/statics.h"
#include "play/MapLoader.h"

namespace jc {

namespace {
// Menu's statics as the program starts: their definitions and ResetStatics both take
// their values from here.
struct Start {
    bool isRun = false;
    bool IsWin = false;
    bool IsLose = false;
    std::int64_t scorebar = 0;
};
}  // namespace

bool Menu::isRun = Start{}.isRun;
bool Menu::IsWin = Start{}.IsWin;
bool Menu::IsLose = Start{}.IsLose;
std::int64_t Menu::scorebar = Start{}.scorebar;

void Menu::ResetStatics() {
    const Start start;
    isRun = start.isRun;
    IsWin = start.IsWin;
    IsLose = start.IsLose;
    scorebar = start.scorebar;
}
JC_REGISTER_STATICS(Menu);

void Menu::Win() {
    // A level already lost stays lost.
    if (IsLose) return;
    if (Sound::sound) Sound::sound->pass();
    isRun = false;
    if (WinUI) WinUI->SetActive(true);
    IsWin = true;
}

void Menu::timeinc(float _time) {
    if (IsLose) return;
    StartRoutine(inctimepersecond(_time));
}

Routine Menu::inctimepersecond(float t) {
    // A step that begins below the cap may carry the clock up to 0.4 s past it.
    constexpr float kStep = 0.4f;
    for (float rem = t; rem > 0; rem -= kStep) {
        co_await WaitSeconds{0.01f};
        if (MapLoader::TIMEPLAYER > MapLoader::time) MapLoader::time += kStep;
    }
}

void Menu::scoreinc(std::int64_t _score) {
    StartRoutine(incscorepersecond(_score));
}

Routine Menu::incscorepersecond(std::int64_t s) {
    // 5001 at most: the value that starts the classic level-up.
    for (std::int64_t rem = s; rem > 0; rem -= 1) {
        co_await WaitSeconds{0.02f};
        if (scorebar <= 5000) scorebar += 1;
    }
}

}  // namespace jc
