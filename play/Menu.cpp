// The outcome state of the play screen.
#include "play/Menu.h"

#include "frontend/Sound.h"
#include "platform/statics.h"

namespace jc {

bool Menu::isRun = false;
bool Menu::IsWin = false;
bool Menu::IsLose = false;
std::int64_t Menu::scorebar = 0;

void Menu::ResetStatics() {
    isRun = false;
    IsWin = false;
    IsLose = false;
    scorebar = 0;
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

}  // namespace jc
