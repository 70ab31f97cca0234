// The home menu's buttons: a held button shows its pressed picture and acts when the pointer is
// let go over it; the music, sound and calmer flashes switches, remembered in the store; the
// classic game; and the drawer routine that slides the side buttons out and back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"
#include "platform/scene_object.h"

namespace jc {

class Menumove final : public Behaviour<Menumove> {
  public:
    // Pictures by index: 0/1 sound on/off, 2 slot 1, 4/5 music on/off, 8/9 "Arcade" and held,
    // 10/11 "classic" and held, 12 slot 6.
    std::vector<std::string> ButtonSprite;
    // Slots: 0 "sound", 1 a side button, 2 "music", 3 the drawer's handle, 4 "Arcade",
    // 5 "classic", 6 a corner button.
    std::array<Ref<SceneObject>, 7> Movebutton;
    Ref<SceneObject> parentrender, help, main;  // set in the scene; the code does not use them
    Ref<SceneObject> bg;                        // the drawer's end, with a `button` slider
    Ref<SceneObject> bg1;                       // the drawer's bar, with a `brScale` slider
    // The calmer flashes switch "calm", a drawer button beside the seven slots: it stays where
    // the handle rests, under it while the drawer is folded, and shows when the handle slides
    // out. Its pictures: [0] off, [1] on.
    Ref<SceneObject> calm;
    std::array<std::string, 2> calmSprite;
    bool isMove = false;  // the drawer is open; move() closes it then
    bool isHold = false;
    bool isSelect = false;  // the button under the pointer has been taken for this press
    std::string _name;      // that button's name; "null" after a release

    void OnCreate() override;
    void OnFrame() override;

    void ButtonAction(const std::string& buttonname);
    void holdeffect(const std::string& nameobj);
    void unSelect();
    void OnStartMusic();
    void OnStartSound();
    void OnStartCalm();
    Routine waittodo(int render, int sprite, int sprite1);
    void classicmode();
    Ref<SceneObject> TouchChecker() const;
    // Opens the drawer when isMove is false, closes it when true, one part per frame; it leaves
    // isMove as it is.
    Routine move();
    void AnimationActive(Ref<SceneObject> render, bool ismove);

  private:
    void SetPicture(int slot, int picture);
    void ShowCalm(bool on);
};

}  // namespace jc
