// The pause panel. While it is open the time scale is 0, so the clock, the drop timer, the
// falling jewels and every timed wait stand still; leaving by "menu" or "restart" sets the time
// scale back to 1 before the scene changes.
#include "play/PauseUI.h"

#include "board/BoardState.h"
#include "clearing/GameEditor.h"
#include "frontend/GlobalConsts.h"
#include "platform/engine.h"
#include "play/MapLoader.h"
#include "play/Menu.h"

namespace jc {

void PauseUI::Opening() {
    openedAt_ = Time::frameCount();
    lockBefore_ = GameEditor::down;
    runBefore_ = Menu::isRun;
    // The start step stops the game at the first showing; every later one needs it as much,
    // or the banner shows over the dimmed screen and the board takes presses under the panel.
    if (shownOnce_) StopTheGame();
}

void PauseUI::StopTheGame() {
    HideBanner();
    GameEditor::down = true;
    Time::SetTimeScale(0);
    Menu::isRun = false;
}

void PauseUI::OnStart() {
    shownOnce_ = true;
    StopTheGame();
    if (MapLoader::Mode != PlayMode::kCampaign) {
        // Classic has no level to restart: "menu" and "resume" share the row.
        if (Button.size() > 2 && Button[2]) Button[2]->SetActive(false);
        if (Button.size() > 1 && Button[0] && Button[1]) {
            Button[0]->localPosition = {0.6f, 0, 0};
            Button[1]->localPosition = {-0.6f, 0, 0};
        }
    }
}

void PauseUI::OnFrame() {
    HeldButtons();
    // The back key that opened the panel in this very frame (Touch runs first) is not also
    // the one that closes it; every other one does, in the frame after a "resume" too.
    if (Input::BackPressed() && shared::Touch::isPause && openedAt_ != Time::frameCount()) {
        Click();
        Close();
        if (br) br->localPosition = {0, 0, 0};
    }
}

void PauseUI::Close() {
    GameEditor::down = lockBefore_;
    shared::Touch::isPause = false;
    Menu::isRun = runBefore_;
    Time::SetTimeScale(1);
    if (pauseUI) pauseUI->SetActive(false);
}

void PauseUI::ButtonAction(const std::string& buttonname) {
    Click();
    if (buttonname == "menu") {
        Time::SetTimeScale(1);
        Click();
        StartFlash(0, 1, 0);
        LeaveForMenu();
        if (MapLoader::Mode == PlayMode::kCampaign) ShowBanner();
    } else if (buttonname == "resume") {
        Click();
        Close();
    } else if (buttonname == "restart") {
        Time::SetTimeScale(1);
        Click();
        StartFlash(2, 5, 4);
        LoadScene(GlobalConsts::SCENE_PLAY);
    } else {
        return;
    }
    ShowBanner();
}

void PauseUI::holdeffect(const std::string& nameobj) {
    if (nameobj == "menu") ShowSprite(0, 1);
    if (nameobj == "resume") ShowSprite(1, 3);
    if (nameobj == "restart") ShowSprite(2, 5);
}

void PauseUI::unSelect() {
    ShowSprite(0, 0);
    ShowSprite(1, 2);
    ShowSprite(2, 4);
}

}  // namespace jc
