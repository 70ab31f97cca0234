// A panel over the home menu (How to play, Records). While it shows it holds the menu's input:
// the menu's buttons, the drawer handle, the panels' openers and the back key that would end
// the game all rest, and when it closes each is given back as the panel found it. Its own
// buttons are found under the pointer by name and act when the press that began on one ends on
// it, as the play screen's panels' buttons do; "close" and the back key close it.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "play/PanelButtons.h"

namespace jc {

class HomePanel : public PanelButtons {
  public:
    // Button: the panel's buttons, each with its normal picture at ButtonSprite[2 i] and its
    // pressed one at [2 i + 1]; one of them is named "close".
    std::vector<Ref<Component>> held;  // the menu's parts that take input

    // Shows the panel over the menu and holds the menu's input; nothing when it is open.
    void Open();
    // Gives the menu its input back as it was and hides the panel.
    void Close();
    bool isOpen() const;

    void OnFrame() override;
    void ButtonAction(const std::string& buttonname) override;
    void holdeffect(const std::string& nameobj) override;
    void unSelect() override;

  protected:
    HomePanel() = default;
    HomePanel(const HomePanel&) = default;

    // What the panel shows is filled in as it opens.
    virtual void Opened() {}
    // A button of the panel's own, other than "close".
    virtual void PanelAction(const std::string& /*buttonname*/) {}
    // The rest of a frame's input, after the buttons' (a drag, say).
    virtual void PanelInput() {}

  private:
    std::vector<bool> heldWasEnabled_;
};

}  // namespace jc
