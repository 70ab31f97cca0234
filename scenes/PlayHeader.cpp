// The bar sits on the header's gold rim, between the three wells and the board. Its strip is
// 6 units long when full (Menu's full length, 28.2, at the strip's scale) and grows from the
// left. The pause button stands under the board's left corner, clear of the banner below it.
#include "scenes/PlayHeader.h"

#include "input/Touch.h"
#include "platform/engine.h"
#include "play/Menu.h"
#include "scenes/BarCap.h"
#include "scenes/PlayParts.h"

namespace jc {

namespace {
constexpr float kBarY = 4.3f;
constexpr float kBarZ = -2.2f;
constexpr float kStripLength = 6.0f;  // world units when full
constexpr float kStripHeight = 0.22f;
}  // namespace

void AddTimeBar(Menu& menu) {
    Ref<SceneObject> frame = CreateObject("TimeBarFrame");
    frame->localPosition = {0, kBarY, kBarZ};
    AddSprite(frame, "timebar_frame", {6.4f, 0.36f}, 6);

    // The anchor is the strip's left end; the strip hangs right of it, so the x scale that
    // Menu sets stretches it from there.
    Ref<SceneObject> bar = CreateObject("TimeBar");
    bar->localPosition = {-kStripLength / 2, kBarY, kBarZ - 0.01f};
    bar->localScale = {Menu::kFullBar, 1, 0.2f};
    const float unit = kStripLength / Menu::kFullBar;
    Ref<SceneObject> strip = CreateObject("Strip", bar);
    strip->localPosition = {unit / 2, 0, 0};
    AddSprite(strip, "timebar_fill", {unit, kStripHeight}, 7);
    menu.TimeBar = {frame, bar};

    for (const auto& [name, along] : {std::pair{"BarStart", 0.0f}, std::pair{"BarEnd", 1.0f}}) {
        Ref<SceneObject> cap = CreateObject(name);
        cap->localPosition = {-kStripLength / 2 + kStripLength * along, kBarY, kBarZ - 0.02f};
        AddSprite(cap, "timebar_cap", {kStripHeight, kStripHeight}, 8);
        BarCap& c = cap->AddComponent<BarCap>();
        c.bar = bar;
        c.length = unit;
        c.along = along;
    }
}

void AddPlayingUI(Touch& touch) {
    Ref<SceneObject> ui = CreateObject("PlayingUI");
    Ref<SceneObject> pause = CreateObject("pause", ui);
    pause->localPosition = {-3.0f, -5.08f, -2};
    AddSprite(pause, "pause", {0.72f, 0.72f}, 5);
    pause->AddComponent<BoxHitArea>().size = {0.72f, 0.72f};
    touch.PlayingUI = ui;
    touch.pausebutton = pause;
    touch.pausesprite = {SpritePath("pause"), SpritePath("pause_pressed")};
}

}  // namespace jc
