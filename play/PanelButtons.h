// The buttons of the pause, lose and win panels: found under the pointer by name, a pressed
// picture while held, the action on release over the button the press began on, and the flash
// that a button shows just before its scene change. The lose panel acts on the press instead.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace jc {

class SceneObject;

class PanelButtons : public Component {
  public:
    std::vector<Ref<SceneObject>> Button;   // by slot; each shows a sprite
    std::vector<std::string> ButtonSprite;  // normal and pressed pictures, as each panel lists
    bool isHold = false;                    // the pointer is held down
    bool isSelect = false;                  // the object under the press has been taken
    std::string _name = "null";             // that object's name; "null" when none

    // The object whose hit area holds the pointer's screen position, or none.
    Ref<SceneObject> TouchChecker(Vec3 pointer) const;

    virtual void ButtonAction(const std::string& buttonname) = 0;
    virtual void holdeffect(const std::string& /*nameobj*/) {}
    virtual void unSelect() {}

  protected:
    PanelButtons() = default;
    PanelButtons(const PanelButtons&) = default;

    // One frame of the held-button rule: a button acts when the pointer is released over the
    // button on which the press began; a press that begins elsewhere selects nothing.
    void HeldButtons();
    // Button[render] shows ButtonSprite[sprite], and ButtonSprite[sprite1] 0.15 s later.
    void StartFlash(int render, int sprite, int sprite1);
    void ShowSprite(int render, int sprite);

    // Through the one advertising controller, when there is one.
    static void HideBanner();
    static void ShowBanner();
    static void ShowInterstitial();
    static void Click();
    // The world page that the level screen opens on: the current level's.
    static void SetWorldOfLevel();
    // "menu": the level screen on the level's world in the campaign, the home screen in classic.
    static void LeaveForMenu();

  private:
    Routine waittodo(int render, int sprite, int sprite1);
};

}  // namespace jc
