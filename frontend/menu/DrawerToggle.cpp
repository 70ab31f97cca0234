// The drawer handle. Like the menu's buttons it acts when a press that began on it ends on it.
#include "frontend/menu/DrawerToggle.h"

#include "frontend/PointerOn.h"
#include "frontend/menu/Menumove.h"
#include "platform/engine.h"

namespace jc {

void DrawerToggle::OnFrame() {
    if (Input::PointerPressed()) pressedHere_ = PointerOn(object());
    if (Input::PointerReleased()) {
        if (pressedHere_ && PointerOn(object())) Toggle();
        pressedHere_ = false;
    }
}

void DrawerToggle::Toggle() {
    Menumove* m = menu.get();
    if (!m) return;
    m->StartRoutine(m->move());  // reads the state as it is now, at once
    m->isMove = !m->isMove;
    m->AnimationActive(gameObject(), m->isMove);
}

}  // namespace jc
