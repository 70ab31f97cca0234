// The pause panel: resume, restart the level, or leave for the level screen (the home screen in
// classic). The pause button or the back key shows it (Touch); the panel's own buttons and the
// back key close it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/handle.h"
#include "play/PanelButtons.h"

namespace jc {

class PauseUI : public Behaviour<PauseUI, PanelButtons> {
  public:
    // Button: [0] "menu", [1] "resume", [2] "restart". ButtonSprite: [0] "menu", [1] "menu"
    // pressed, [2] "resume", [3] "resume" pressed, [4] "restart", [5] "restart" pressed.
    Ref<SceneObject> pauseUI;  // the panel itself
    Ref<SceneObject> br;       // put back at (0, 0, 0) when the back key closes the panel

    // Called by the opener at every showing, just before it: closing gives the board back the
    // input lock and the clock as they were then. A pause in the middle of a colour bomb's
    // sweep or of the no-move rebuild, or before the clock has started, must not unlock the
    // board or start the clock when it closes. Every showing stops the game as the first.
    void Opening();
    // The first showing on a play screen: the game stopped, and classic's row of two buttons.
    void OnStart() override;
    void OnFrame() override;

    void ButtonAction(const std::string& buttonname) override;
    void holdeffect(const std::string& nameobj) override;
    void unSelect() override;

  private:
    // Hides the banner, locks the board, stops the time and the clock.
    void StopTheGame();
    void Close();

    std::int64_t openedAt_ = -1;  // the frame of the last opening
    bool lockBefore_ = false;     // GameEditor::down when the panel opened
    bool runBefore_ = true;       // Menu::isRun when the panel opened
    bool shownOnce_ = false;      // the first showing has run the start step
};

}  // namespace jc
