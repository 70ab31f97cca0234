// The home menu. A button fires only when the press began on it and the release ends on it,
// matched by name; only the object under the pointer in the first held frame counts.
#include "frontend/menu/Menumove.h"

#include <memory>

#include "frontend/CalmFlashes.h"
#include "frontend/GlobalConsts.h"
#include "frontend/Sound.h"
#include "frontend/brScale.h"
#include "frontend/button.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "play/MapLoader.h"
#include "progress/ClassicHightScore.h"
#include "progress/Player.h"

namespace jc {

namespace {

// A key that was never stored reads as on, and a stored value other than "ON" counts as off.
bool IsOn(const char* key) {
    return Store::GetString(key, "ON") == "ON";
}

void Click() {
    if (Sound* s = Sound::sound.get()) s->click();
}

template <class SliderClass>
void Aim(const Ref<SceneObject>& part, float x) {
    // Only the target is set here. The slider's own OnFrame does the moving over the next frames
    // and puts X back to idle at the snap, so a target must never equal kIdle (-1).
    part->GetComponent<SliderClass>()->X = x;
}

}  // namespace

void Menumove::OnCreate() {
    _name.clear();
    isHold = false;
    isSelect = false;
    OnStartMusic();
    OnStartSound();
    OnStartCalm();
}

void Menumove::OnStartMusic() {
    const bool on = IsOn("music");
    SetPicture(2, on ? 4 : 5);
    if (Music* m = Music::music.get()) on ? m->MusicON() : m->MusicOFF();
}

void Menumove::OnStartSound() {
    const bool on = IsOn("sound");
    SetPicture(0, on ? 0 : 1);
    Sound::isSound = on;
}

void Menumove::OnStartCalm() {
    ShowCalm(CalmFlashesOn());
}

void Menumove::ShowCalm(bool on) {
    if (SceneObject* c = calm.get())
        if (const Ref<Sprite> s = c->GetComponent<Sprite>()) s->sprite = calmSprite[on ? 1 : 0];
}

// The release is handled before the hold. A press and release within one frame therefore set and
// clear isHold before a name is taken, and no button acts.
void Menumove::OnFrame() {
    if (Input::PointerPressed()) isHold = true;
    if (Input::PointerReleased()) {
        isHold = false;
        isSelect = false;
        const Ref<SceneObject> hit = TouchChecker();
        if (hit && hit->name() == _name) ButtonAction(std::string(_name));
        // This comes after ButtonAction, so the pictures are drawn from the switches as the action
        // left them.
        unSelect();
        _name = "null";
    }
    if (isHold && !isSelect) {
        if (const Ref<SceneObject> hit = TouchChecker()) {
            holdeffect(hit->name());
            _name = hit->name();
        }
        // Set even when the pointer is over nothing, so a press that began on empty space cannot
        // pick up a button by sliding onto it.
        isSelect = true;
    }
}

void Menumove::ButtonAction(const std::string& buttonname) {
    isHold = false;
    if (buttonname == "Arcade") {
        Click();
        StartRoutine(waittodo(4, 9, 8));
        LoadScene(GlobalConsts::SCENE_WORD_SELECT);
    } else if (buttonname == "classic") {
        Click();
        classicmode();
    } else if (buttonname == "music") {
        Click();
        Music* m = Music::music.get();
        if (IsOn("music")) {
            Store::SetString("music", "OFF");
            SetPicture(2, 5);
            if (m) m->MusicOFF();
        } else {
            Store::SetString("music", "ON");
            SetPicture(2, 4);
            if (m) m->MusicON();
        }
    } else if (buttonname == "sound") {
        // The click plays under the old setting: switching sound off still clicks, switching
        // it on is silent.
        Click();
        if (IsOn("sound")) {
            Store::SetString("sound", "OFF");
            SetPicture(0, 1);
            Sound::isSound = false;
        } else {
            Store::SetString("sound", "ON");
            SetPicture(0, 0);
            Sound::isSound = true;
        }
    } else if (buttonname == "calm") {
        Click();
        const bool on = !CalmFlashesOn();
        SetCalmFlashes(on);
        ShowCalm(on);
    }
}

// A held switch previews the state it would change to: with music on, slot 2 goes from picture 4
// to 5. unSelect puts it back if the pointer is let go elsewhere.
void Menumove::holdeffect(const std::string& nameobj) {
    if (nameobj == "Arcade") {
        SetPicture(4, 9);
    } else if (nameobj == "classic") {
        SetPicture(5, 11);
    } else if (nameobj == "music") {
        SetPicture(2, IsOn("music") ? 5 : 4);
    } else if (nameobj == "sound") {
        SetPicture(0, IsOn("sound") ? 1 : 0);
    } else if (nameobj == "calm") {
        ShowCalm(!CalmFlashesOn());
    }
}

// Each switch's picture is worked out from its current setting, not from what it showed before the
// press, so this is right whether or not the press flipped it. Slot 3 is left alone.
void Menumove::unSelect() {
    SetPicture(2, IsOn("music") ? 4 : 5);
    SetPicture(0, IsOn("sound") ? 0 : 1);
    SetPicture(1, 2);
    SetPicture(4, 8);
    SetPicture(5, 10);
    SetPicture(6, 12);
    ShowCalm(CalmFlashesOn());
}

// The first argument is a slot of Movebutton, the other two are indexes into ButtonSprite: (4, 9,
// 8) shows picture 9 in slot 4 for 0.15 s, then picture 8.
Routine Menumove::waittodo(int render, int sprite, int sprite1) {
    SetPicture(render, sprite);
    co_await WaitSeconds{0.15f};
    SetPicture(render, sprite1);
}

// Classic play has no row in the level table, so a record is built for it. Everything in MapLoader
// is set before the play scene is asked for, and score goes back to 0 so that an earlier game's
// points do not carry over.
void Menumove::classicmode() {
    auto record = std::make_shared<Player>();
    record->HightScore = ReadClassicHightScore();
    record->Level = 1;
    record->Stars = 0;
    record->Name = "classic";
    record->UnLocked = true;
    MapLoader::MapPlayer = record;
    MapLoader::Mode = PlayMode::kClassic;
    MapLoader::score = 0;
    LoadScene(GlobalConsts::SCENE_PLAY);
}

Ref<SceneObject> Menumove::TouchChecker() const {
    Engine& engine = Engine::current();
    return engine.HitTest(engine.camera().ScreenToWorld(Input::PointerPosition()));
}

Routine Menumove::move() {
    // Read once, before the first wait, so DrawerToggle must start this routine before it flips
    // isMove; the other order would run the wrong branch.
    if (!isMove) {
        // The bar and the drawer's end keep pace: from the folded rest the bar grows 19.8 at 31.6
        // a second and the end travels 5.02 at 8 a second, both about 0.63 s. Change a target or a
        // speed on one and the other must follow.
        Aim<brScale>(bg1, 20);
        Aim<button>(bg, 5.3f);
        Aim<button>(Movebutton[3], 4.8f);
        co_await WaitSeconds{0};
        Aim<button>(Movebutton[2], 3.6f);
        co_await WaitSeconds{0};
        Aim<button>(Movebutton[1], 2.4f);
        co_await WaitSeconds{0};
        Aim<button>(Movebutton[0], 1.2f);
    } else {
        Aim<button>(bg, 0.28f);
        Aim<brScale>(bg1, 0.2f);
        Aim<button>(Movebutton[3], 0);
        co_await WaitSeconds{0};
        Aim<button>(Movebutton[2], 0);
        co_await WaitSeconds{0};
        Aim<button>(Movebutton[1], 0);
        co_await WaitSeconds{0};
        Aim<button>(Movebutton[0], 0);
    }
}

void Menumove::AnimationActive(Ref<SceneObject> render, bool ismove) {
    // DrawerToggle passes isMove already flipped, so 2 goes with opening and 1 with closing.
    render->GetComponent<Animator>()->SetInteger("state", ismove ? 2 : 1);
}

void Menumove::SetPicture(int slot, int picture) {
    // at() throws on an index out of range: ButtonSprite needs at least 13 entries, because
    // unSelect uses picture 12.
    Movebutton.at(static_cast<std::size_t>(slot))->GetComponent<Sprite>()->sprite =
        ButtonSprite.at(static_cast<std::size_t>(picture));
}

}  // namespace jc
