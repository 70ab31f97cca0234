// The lose panel: the clock ran out, or a classic board has no move left. It says which, shows
// the score and the best score (keeping a new best classic score), and offers "menu" and
// "restart".
#pragma once

#include <array>
#include <string>

#include "platform/handle.h"
#include "play/PanelButtons.h"

namespace jc {

class Text;

class LoseUI : public Behaviour<LoseUI, PanelButtons> {
  public:
    // Button: [0] "menu", [1] "restart". ButtonSprite: [0] "menu", [1] "menu" pressed,
    // [2] "restart", [3] "restart" pressed.
    std::array<Ref<Text>, 2> text;  // [0] the score, [1] the best score
    Ref<Text> reason;               // why the game ended: the clock, or no move left

    // Shown once per play screen. The panel is made hidden, so this runs when it is first
    // shown, in the frame that shows it: that frame's picture has its lines already, where a
    // start step would write them only at the next frame's start.
    void OnCreate() override;
    // The lose panel acts on the press.
    void OnFrame() override;

    void ButtonAction(const std::string& buttonname) override;
    // A new classic game at level 1 with score 0.
    void classicmode();
};

}  // namespace jc
