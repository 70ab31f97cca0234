// "2. Home": the logo, "Arcade" and "classic" in the middle; the drawer at the bottom left, its
// handle in front of the folded music, help and sound buttons, which slide out to its right; the
// corner button at the top right. The screen clears from the dimming the loading screen ended on.
#include "scenes/HomeScene.h"

#include "frontend/Home.h"
#include "frontend/brScale.h"
#include "frontend/button.h"
#include "frontend/menu/DrawerToggle.h"
#include "frontend/menu/Menumove.h"
#include "platform/engine.h"
#include "scenes/MenuParts.h"
#include "scenes/PersistentObjects.h"

namespace jc {

namespace {
constexpr Vec2 kRoundButton{1.1f, 1.1f};
constexpr float kClosedEnd = 0.28f;  // where the drawer's end rests, folded
constexpr float kBarWidth = 0.265f;  // the drawer bar's picture at scale 1; the drawer opens to 20
}  // namespace

void BuildHomeScene() {
    AddPersistentObjects();
    AddBackground("bg2");
    AddPicture("Logo", "logo", {0, 3.7f, 0}, {5.8f, 2.51f}, 10);

    Ref<SceneObject> arcade =
        AddButton("Arcade", "button_arcade", {0, 0.3f, -0.1f}, {4.2f, 1.4f}, 20);
    Ref<SceneObject> classic =
        AddButton("classic", "button_classic", {0, -1.55f, -0.1f}, {4.2f, 1.4f}, 20);

    // The drawer. Folded, every part sits at x = 0 under the handle and the bar hides under the
    // drawer's end; the bar grows rightward from there, so its picture hangs off the bar's
    // origin by half its width.
    Ref<SceneObject> drawer = CreateObject("Drawer");
    drawer->localPosition = {-2.75f, -5.35f, -0.2f};
    Ref<SceneObject> bar = CreateObject("DrawerBar", drawer);
    bar->localPosition = {kClosedEnd, 0, 0.05f};
    bar->localScale = {0.2f, 1, 1};
    bar->AddComponent<brScale>();
    AddPicture("Picture", "drawer_bar", {kBarWidth / 2, 0, 0}, {kBarWidth, 1.2f}, 20, bar);
    Ref<SceneObject> end =
        AddPicture("DrawerEnd", "drawer_bg", {kClosedEnd, 0, 0.04f}, {1.0f, 1.2f}, 21, drawer);
    end->AddComponent<button>();

    auto part = [&](const char* name, const char* sprite, float z) {
        Ref<SceneObject> b = AddButton(name, sprite, {0, 0, z}, kRoundButton, 22, drawer);
        b->AddComponent<button>();
        return b;
    };
    Ref<SceneObject> sound = part("sound", "button_sound_on", -0.01f);
    Ref<SceneObject> help = part("help", "button_help", -0.02f);
    Ref<SceneObject> music = part("music", "button_music_on", -0.03f);
    Ref<SceneObject> handle = part("drawer", "button_drawer", -0.1f);
    handle->AddComponent<Animator>();
    Ref<SceneObject> more =
        AddButton("more", "button_more", {2.75f, 5.7f, -0.1f}, {1.1f, 1.1f}, 20);

    Ref<SceneObject> menuObject = CreateObject("Menumove");
    Menumove& menu = menuObject->AddComponent<Menumove>();
    menu.ButtonSprite = {SpritePath("button_sound_on"), SpritePath("button_sound_off"),
                         SpritePath("button_help"),     SpritePath("button_drawer"),
                         SpritePath("button_music_on"), SpritePath("button_music_off"),
                         SpritePath("button_drawer"),   SpritePath("button_drawer"),
                         SpritePath("button_arcade"),   SpritePath("button_arcade_pressed"),
                         SpritePath("button_classic"),  SpritePath("button_classic_pressed"),
                         SpritePath("button_more")};
    menu.Movebutton = {sound, help, music, handle, arcade, classic, more};
    menu.parentrender = drawer;
    menu.bg = end;
    menu.bg1 = bar;
    handle->AddComponent<DrawerToggle>().menu = Ref<Menumove>(menu);

    Home& home = CreateObject("Home")->AddComponent<Home>();
    home.HomeScreen = menuObject;
    home.Help = help;

    // The loading screen hands over a quarter dimmed; this screen clears from there.
    AddFadeScreen(0.25f);
}

}  // namespace jc
