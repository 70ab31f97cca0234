// Paging How to play.
#include "frontend/menu/HelpPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/presentation.h"
#include "platform/scene_object.h"
#include "progress/screens/PageStrip.h"

namespace jc {

namespace {
constexpr float kDimmed = 0.35f;  // an arrow that leads nowhere
}  // namespace

void HelpPanel::ShowPage(int to) {
    if (pages.empty()) return;
    // Callers pass page - 1 or page + 1 unchecked: with three pages, 3 becomes 2 and -1 becomes 0.
    // The empty case must return first, since std::clamp needs its upper bound not to lie below
    // its lower.
    page = std::clamp(to, 0, static_cast<int>(pages.size()) - 1);
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (SceneObject* p = pages[i].get()) p->SetActive(static_cast<int>(i) == page);
    if (dots.size() == pages.size()) ShowPageDot(dots, dotSprite, page);
    const auto dim = [](const Ref<SceneObject>& arrow, bool leads) {
        if (SceneObject* a = arrow.get())
            if (Ref<Sprite> s = a->GetComponent<Sprite>()) s->tint.a = leads ? 1 : kDimmed;
    };
    if (Button.size() > 2) {
        dim(Button[1], page > 0);
        dim(Button[2], page < static_cast<int>(pages.size()) - 1);
    }
}

void HelpPanel::PanelAction(const std::string& buttonname) {
    if (buttonname == "prev") ShowPage(page - 1);
    if (buttonname == "next") ShowPage(page + 1);
}

void HelpPanel::PanelInput() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) {
        pressedAt_ = pointer;
        turned_ = false;
    }
    // turned_ stays true until the next press, so one long drag turns one page. It also starts
    // true, so a hold whose press was not seen here turns nothing.
    if (!isHold || turned_) return;
    const float dx = pointer.x - pressedAt_.x;
    // A press at x 300 dragged to 279 gives -21 and turns to the next page; at 280 nothing happens
    // yet.
    if (std::fabs(dx) <= kDragPixels) return;
    // A drag is no tap: the button it began on, if any, lets go without acting.
    turned_ = true;
    _name = "null";
    unSelect();
    ShowPage(dx < 0 ? page + 1 : page - 1);
}

}  // namespace jc
