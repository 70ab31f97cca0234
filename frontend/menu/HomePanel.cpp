// The home menu's panels: holding the menu's input, the buttons and the ways out.
#include "frontend/menu/HomePanel.h"

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace jc {

bool HomePanel::isOpen() const {
    return object().activeSelf();
}

void HomePanel::Open() {
    if (isOpen()) return;
    heldWasEnabled_.clear();
    for (const Ref<Component>& part : held) {
        Component* c = part.get();
        heldWasEnabled_.push_back(c && c->enabled());
        if (c) c->SetEnabled(false);
    }
    // A press that opened the panel is over: its buttons start with no hold of their own.
    isHold = false;
    isSelect = false;
    _name = "null";
    object().SetActive(true);
    unSelect();
    Opened();
}

void HomePanel::Close() {
    if (!isOpen()) return;
    // The panels come after the menu's parts in their scene, so those have had their turn in
    // this frame: the release or back key that closes the panel reaches none of them. The
    // openers come later, but act only on a press that began on them, and none did meanwhile.
    for (std::size_t i = 0; i < held.size() && i < heldWasEnabled_.size(); ++i)
        if (Component* c = held[i].get()) c->SetEnabled(heldWasEnabled_[i]);
    object().SetActive(false);
}

void HomePanel::OnFrame() {
    HeldButtons();
    if (!isOpen()) return;
    PanelInput();
    if (isOpen() && Input::BackPressed()) {
        Click();
        Close();
    }
}

void HomePanel::ButtonAction(const std::string& buttonname) {
    Click();
    if (buttonname == "close")
        Close();
    else
        PanelAction(buttonname);
}

void HomePanel::holdeffect(const std::string& nameobj) {
    for (std::size_t i = 0; i < Button.size(); ++i)
        if (Button[i] && Button[i]->name() == nameobj)
            ShowSprite(static_cast<int>(i), static_cast<int>(2 * i + 1));
}

void HomePanel::unSelect() {
    for (std::size_t i = 0; i < Button.size(); ++i)
        ShowSprite(static_cast<int>(i), static_cast<int>(2 * i));
}

}  // namespace jc
