// The bar sits on the header's gold rim, between the three wells and the board. In classic its
// strip is 6 units long when full (Menu's full length, 28.2, at the strip's scale); in the
// campaign it is shorter, to leave room at its right end for the plate with the seconds left.
// The strip grows from the left. The pause button stands under the board's left corner, clear
// of the banner below it.
#include "scenes/PlayHeader.h"

#include "input/Touch.h"
#include "platform/engine.h"
#include "play/Menu.h"
#include "scenes/BarCap.h"
#include "scenes/MenuParts.h"
#include "scenes/PlayParts.h"

namespace jc {

namespace {
constexpr float kBarY = 4.3f;
constexpr float kBarZ = -2.2f;
constexpr float kStripHeight = 0.22f;

struct BarShape {
    float centre;       // x of the frame's middle
    float frameLength;  // world units
    float stripLength;  // world units when full
    const char* frame;  // its picture
};
constexpr BarShape kFullWidth{0, 6.4f, 6.0f, "timebar_frame"};
constexpr BarShape kBesideClock{-0.55f, 5.5f, 5.1f, "timebar_frame_short"};
constexpr Vec3 kClockAt{2.8f, kBarY, kBarZ};
}  // namespace

void AddTimeBar(Menu& menu, bool campaign) {
    const BarShape& shape = campaign ? kBesideClock : kFullWidth;
    const float left = shape.centre - shape.stripLength / 2;
    Ref<SceneObject> frame = CreateObject("TimeBarFrame");
    frame->localPosition = {shape.centre, kBarY, kBarZ};
    AddSprite(frame, shape.frame, {shape.frameLength, 0.36f}, 6);

    // The anchor is the strip's left end; the strip hangs right of it, so the x scale that
    // Menu sets stretches it from there.
    Ref<SceneObject> bar = CreateObject("TimeBar");
    bar->localPosition = {left, kBarY, kBarZ - 0.01f};
    bar->localScale = {Menu::kFullBar, 1, 0.2f};
    const float unit = shape.stripLength / Menu::kFullBar;
    Ref<SceneObject> strip = CreateObject("Strip", bar);
    strip->localPosition = {unit / 2, 0, 0};
    AddSprite(strip, "timebar_fill", {unit, kStripHeight}, 7);
    menu.TimeBar = {frame, bar};

    for (const auto& [name, along] : {std::pair{"BarStart", 0.0f}, std::pair{"BarEnd", 1.0f}}) {
        Ref<SceneObject> cap = CreateObject(name);
        cap->localPosition = {left + shape.stripLength * along, kBarY, kBarZ - 0.02f};
        AddSprite(cap, "timebar_cap", {kStripHeight, kStripHeight}, 8);
        BarCap& c = cap->AddComponent<BarCap>();
        c.bar = bar;
        c.length = unit;
        c.along = along;
    }
    if (!campaign) return;
    // The seconds left, as a number beside the bar.
    Ref<SceneObject> plate = CreateObject("ClockPlate");
    plate->localPosition = kClockAt;
    AddSprite(plate, "timebar_clock", {1.1f, 0.5f}, 6);
    Ref<Text> seconds = AddTextLine("Seconds", {kClockAt.x + 0.14f, kBarY - 0.01f, kBarZ - 0.03f},
                                    0.32f, TextAlign::Center);
    seconds->color = kCream;
    seconds->order = 9;
    menu.clockText = seconds;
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
