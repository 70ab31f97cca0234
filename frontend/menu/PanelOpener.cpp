// Opening a home panel from its button.
#include "frontend/menu/PanelOpener.h"

#include "frontend/PointerOn.h"
#include "frontend/Sound.h"
#include "frontend/menu/HomePanel.h"
#include "platform/engine.h"

namespace jc {

void PanelOpener::OnFrame() {
    if (Input::PointerPressed()) pressedHere_ = PointerOn(object());
    if (!Input::PointerReleased()) return;
    const bool tapped = pressedHere_ && PointerOn(object());
    // Cleared at every release, tap or not, so a later release cannot count an old press. With no
    // panel set, a tap does nothing and makes no click.
    pressedHere_ = false;
    if (!tapped) return;
    if (HomePanel* p = panel.get()) {
        if (Sound* s = Sound::sound.get()) s->click();
        p->Open();
    }
}

}  // namespace jc
