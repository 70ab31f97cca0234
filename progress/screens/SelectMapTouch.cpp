// The level screen's input. A press is a drag once the pointer is more than 20 screen pixels
// to the side of the reference, which trails the held pointer by 0.4 s: every held frame
// starts a routine that, 0.4 s later, moves the reference to where the pointer was then.
// A drag aims the strip one page on; every held frame aims at that same page until the strip
// arrives, because the page index changes only then.
#include "progress/screens/SelectMapTouch.h"

#include <algorithm>
#include <cmath>

#include "ads/GoogleMobileAdsScript.h"
#include "frontend/GlobalConsts.h"
#include "frontend/PressEffect.h"
#include "platform/engine.h"
#include "play/MapLoader.h"
#include "progress/WorldData.h"
#include "progress/level.h"
#include "progress/screens/GroupMove.h"
#include "progress/screens/PageStrip.h"

namespace jc {

namespace {
constexpr int kPages = 5;
constexpr float kDragPixels = 20;
constexpr float kPageWidth = 5.5f;
constexpr int kPerRow = 4;  // level buttons in a row of a page
}  // namespace

std::string SelectMapTouch::PageKey(int worldNumber) {
    return "WORLD" + std::to_string(worldNumber) + "GROUPMAP";
}

void SelectMapTouch::OnCreate() {
    world = WorldData::world + 1;
    const std::string key = PageKey(world);
    storedPage_ = Store::HasKey(key) ? Store::GetInt(key, 0) : -1;
    GroupIndex = Store::GetInt(key, 0);
    // Only this screen writes the key; a value from elsewhere that names no page shows the first.
    if (GroupIndex < 0 || GroupIndex >= kPages) GroupIndex = 0;
    worldsetposistion(GroupIndex);
    ButtonBotSetting(GroupIndex);
    if (GoogleMobileAdsScript* ads = GoogleMobileAdsScript::advertise.get()) ads->HideBanner();
}

void SelectMapTouch::worldsetposistion(int index) {
    worldparent->localPosition = {-kPageWidth * static_cast<float>(index), 0.09f, -1};
}

void SelectMapTouch::ButtonBotSetting(int index) {
    ShowPageDot(botButton, botButtonSprite, index);
}

void SelectMapTouch::TouchProcess() {
    if (const Ref<SceneObject> hit = TappedOnRelease(isHold, isMove, previuosPosition))
        ClickProcess(hit);
    if (isHold) {
        StartRoutine(refreshPreMousePosition());
        const float dx = Input::PointerPosition().x - previuosPosition.x;
        if (std::fabs(dx) > kDragPixels) {
            isMove = true;
            // A drag past the first or the last page still counts as a drag.
            if (dx < 0 && GroupIndex <= kPages - 2)
                AimAt(GroupIndex + 1);
            else if (dx > 0 && GroupIndex >= 1)
                AimAt(GroupIndex - 1);
        }
    }
    if (Input::BackPressed()) LoadScene(GlobalConsts::SCENE_WORD_SELECT);
}

void SelectMapTouch::AimAt(int page) {
    worldparent->GetComponent<GroupMove>()->X = -kPageWidth * static_cast<float>(page);
    ButtonBotSetting(page);
    // Written when the change begins, so leaving during the slide reopens on this page. A drag
    // held for many frames aims at the same page each frame; the store hears of it once.
    if (page != storedPage_) {
        Store::SetInt(PageKey(world), page);
        storedPage_ = page;
    }
}

Ref<SceneObject> SelectMapTouch::PageByKeys(const Ref<SceneObject>& from, int dx) {
    const SceneObject* button = from.get();
    const Ref<SceneObject> page = button ? button->parent() : Ref<SceneObject>();
    if (!page || button->name().find("level1") == std::string::npos) return {};
    const int target = GroupIndex + dx;
    if (target < 0 || target >= kPages || target >= worldparent->childCount()) return {};
    int index = 0;
    for (int i = 0; i < page->childCount(); ++i)
        if (page->Child(i) == from) index = i;
    const Ref<SceneObject> next = worldparent->Child(target);
    if (next->childCount() == 0) return {};
    AimAt(target);
    // Rows of four: the same row, at the side the page comes in from.
    const int row = index / kPerRow;
    const int at = std::min(row * kPerRow + (dx > 0 ? 0 : kPerRow - 1), next->childCount() - 1);
    return next->Child(at);
}

void SelectMapTouch::ClickProcess(Ref<SceneObject> obj) {
    const std::string& name = obj->name();
    if (name.find("level1") != std::string::npos)
        StartRoutine(waitToloadlevel(obj));
    else if (name.find("btn_back") != std::string::npos)
        StartRoutine(waitback(obj));
}

Routine SelectMapTouch::waitToloadlevel(Ref<SceneObject> obj) {
    TurnOnPressEffect(obj);
    co_await WaitSeconds{0.15f};
    MapLoader::MapPlayer = obj->GetComponent<level>()->map;
    MapLoader::Mode = PlayMode::kCampaign;
    LoadScene(GlobalConsts::SCENE_PLAY);
}

Routine SelectMapTouch::waitback(Ref<SceneObject> obj) {
    TurnOnPressEffect(obj);
    co_await WaitSeconds{0.2f};
    LoadScene(GlobalConsts::SCENE_WORD_SELECT);
}

Routine SelectMapTouch::refreshPreMousePosition() {
    // The place is taken as the wait begins and applied as it ends, so the reference is where
    // the pointer was 0.4 s ago. Taken at the end instead, it would be where the pointer is
    // now: after a rest every wait ending meanwhile would set it under the finger, and a slow
    // drag would never pull more than a frame's move away from it.
    const Vec3 then = PointerReference();
    co_await WaitSeconds{0.4f};
    previuosPosition = then;
}

}  // namespace jc
