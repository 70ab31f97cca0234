// The panels' shared button handling.
#include "play/PanelButtons.h"

#include "ads/GoogleMobileAdsScript.h"
#include "frontend/GlobalConsts.h"
#include "frontend/Sound.h"
#include "platform/engine.h"
#include "platform/presentation.h"
#include "play/MapLoader.h"
#include "progress/CampaignShape.h"
#include "progress/WorldData.h"

namespace jc {

// Only x and y count; the z that callers pass as 0 is dropped. The hit test works in world units,
// so the main camera converts the screen position first.
Ref<SceneObject> PanelButtons::TouchChecker(Vec3 pointer) const {
    const Vec2 world = Camera::Main().ScreenToWorld({pointer.x, pointer.y});
    return Engine::current().HitTest(world);
}

void PanelButtons::HeldButtons() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed()) isHold = true;
    if (Input::PointerReleased()) {
        isHold = false;
        isSelect = false;
        const Ref<SceneObject> under = TouchChecker({pointer.x, pointer.y, 0});
        // ButtonAction receives _name by reference, so the reset to "null" has to come after it. A
        // release elsewhere skips the action but still restores the pictures.
        if (under && under->name() == _name) ButtonAction(_name);
        unSelect();
        _name = "null";
    }
    if (isHold && !isSelect) {
        // Only what is under the pointer in the first held frame counts for this press.
        if (const Ref<SceneObject> under = TouchChecker({pointer.x, pointer.y, 0})) {
            holdeffect(under->name());
            _name = under->name();
        }
        // Set even when nothing was hit; otherwise a pointer sliding onto a button later in the
        // same hold would select it.
        isSelect = true;
    }
}

// A slot or picture outside the lists is ignored, so a panel may name slots it lacks. The checks
// run on the signed values, since -1 cast to size_t would become a huge index.
void PanelButtons::ShowSprite(int render, int sprite) {
    if (render < 0 || render >= static_cast<int>(Button.size())) return;
    if (sprite < 0 || sprite >= static_cast<int>(ButtonSprite.size())) return;
    if (SceneObject* b = Button[static_cast<std::size_t>(render)].get())
        if (Ref<Sprite> s = b->GetComponent<Sprite>())
            s->sprite = ButtonSprite[static_cast<std::size_t>(sprite)];
}

void PanelButtons::StartFlash(int render, int sprite, int sprite1) {
    StartRoutine(waittodo(render, sprite, sprite1));
}

Routine PanelButtons::waittodo(int render, int sprite, int sprite1) {
    ShowSprite(render, sprite);
    // This wait runs on scaled time: at time scale 0 the second picture would not come, so the
    // panels set the scale to 1 before they start a flash.
    co_await WaitSeconds{0.15f};
    ShowSprite(render, sprite1);
}

void PanelButtons::HideBanner() {
    if (GoogleMobileAdsScript* ads = GoogleMobileAdsScript::advertise.get()) ads->HideBanner();
}

void PanelButtons::ShowBanner() {
    if (GoogleMobileAdsScript* ads = GoogleMobileAdsScript::advertise.get()) ads->ShowBanner();
}

void PanelButtons::ShowInterstitial() {
    if (GoogleMobileAdsScript* ads = GoogleMobileAdsScript::advertise.get())
        ads->ShowInterstitial();
}

void PanelButtons::Click() {
    if (Sound::sound) Sound::sound->click();
}

void PanelButtons::SetWorldOfLevel() {
    // Without a level record, level 1 decides the world.
    const int level = MapLoader::MapPlayer ? MapLoader::MapPlayer->Level : 1;
    WorldData::world = Campaign::WorldOf(level);
}

void PanelButtons::LeaveForMenu() {
    if (MapLoader::Mode == PlayMode::kCampaign) {
        // The world is stored before the load is requested, ready for the level screen; classic
        // leaves it unchanged.
        SetWorldOfLevel();
        LoadScene(GlobalConsts::SCENE_MAP_SELECT);
    } else {
        LoadScene(GlobalConsts::SCENE_HOME);
    }
}

}  // namespace jc
