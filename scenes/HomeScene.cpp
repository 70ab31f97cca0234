// "2. Home": the logo, "Arcade" and "classic" in the middle; the drawer at the bottom left, its
// handle in front of the folded music, help and sound buttons, which slide out to its right, and
// of the calmer flashes switch, which stays and shows as the handle slides away; the star at the
// top right. "?" opens How to play and the star Records, each a panel over the menu. The screen
// clears from the dimming the loading screen ended on.
#include "scenes/HomeScene.h"

#include "frontend/Home.h"
#include "frontend/brScale.h"
#include "frontend/button.h"
#include "frontend/menu/DrawerToggle.h"
#include "frontend/menu/Menumove.h"
#include "platform/engine.h"
#include "scenes/FoldedBar.h"
#include "scenes/HomePanels.h"
#include "scenes/MenuParts.h"
#include "scenes/PersistentObjects.h"

namespace jc {

namespace {
constexpr Vec2 kRoundButton{1.1f, 1.1f};
constexpr float kClosedEnd = 0.28f;  // where the drawer's end rests, folded
// The drawer's pieces are square-cut wherever they meet, so every square edge must lie over the
// straight part of a round end in front of it (the left 0.46 of the far end's 1.0, the right
// 0.46 of the near end's), or its corners stand out over the curve. The bar starts here and is
// 0.24 long at scale 1: opened (20) it ends at 4.95, within the far end's straight part once the
// end rests at 5.3. Folded (0.2) its stub would lie where the two ends' tops curve away, and
// show there as a fleck of trim, so a folded drawer draws no bar.
constexpr float kBarStart = 0.15f;
constexpr float kBarWidth = 0.24f;
constexpr float kBarFolded = 0.2f;  // the bar's scale folded, where the menu's slide leaves it
// The near end, fixed, behind the far one: its straight part covers the bar's start, and its
// square right edge stays behind the far end's straight part when the drawer is folded.
constexpr float kCapAt = -0.28f;
}  // namespace

void BuildHomeScene() {
    AddPersistentObjects();
    AddBackground("bg2");
    AddPicture("Logo", "logo", {0, 3.7f, 0}, {5.8f, 2.51f}, 10);

    Ref<SceneObject> arcade =
        AddButton("Arcade", "button_arcade", {0, 0.3f, -0.1f}, {4.2f, 1.4f}, 20);
    Ref<SceneObject> classic =
        AddButton("classic", "button_classic", {0, -1.55f, -0.1f}, {4.2f, 1.4f}, 20);

    // The drawer. Folded, every part sits at x = 0 under the handle, between the drawer's two
    // round ends, and the bar is not drawn; the bar grows rightward from there, so its
    // picture hangs off the bar's origin by half its width.
    Ref<SceneObject> drawer = CreateObject("Drawer");
    drawer->localPosition = {-2.75f, -5.35f, -0.2f};
    Ref<SceneObject> bar = CreateObject("DrawerBar", drawer);
    bar->localPosition = {kBarStart, 0, 0.05f};
    bar->localScale = {kBarFolded, 1, 1};
    bar->AddComponent<brScale>();
    Ref<SceneObject> barPicture =
        AddPicture("Picture", "drawer_bar", {kBarWidth / 2, 0, 0}, {kBarWidth, 1.2f}, 20, bar);
    FoldedBar& folded = barPicture->AddComponent<FoldedBar>();
    folded.bar = bar;
    folded.folded = kBarFolded;
    // Hidden already in the scene's first picture, drawn before any start step.
    barPicture->GetComponent<Sprite>()->SetEnabled(false);
    Ref<SceneObject> end =
        AddPicture("DrawerEnd", "drawer_bg", {kClosedEnd, 0, 0.04f}, {1.0f, 1.2f}, 21, drawer);
    end->AddComponent<button>();
    AddPicture("DrawerCap", "drawer_cap", {kCapAt, 0, 0.045f}, {1.0f, 1.2f}, 21, drawer);

    auto part = [&](const char* name, const char* sprite, float z) {
        Ref<SceneObject> b = AddButton(name, sprite, {0, 0, z}, kRoundButton, 22, drawer);
        b->AddComponent<button>();
        return b;
    };
    Ref<SceneObject> sound = part("sound", "button_sound_on", -0.01f);
    Ref<SceneObject> help = part("help", "button_help", -0.02f);
    Ref<SceneObject> music = part("music", "button_music_on", -0.03f);
    // Under the handle, which uncovers it as it slides out to the drawer's end.
    Ref<SceneObject> calm =
        AddButton("calm", "button_calm_off", {0, 0, -0.05f}, kRoundButton, 22, drawer);
    Ref<SceneObject> handle = part("drawer", "button_drawer", -0.1f);
    handle->AddComponent<Animator>();
    Ref<SceneObject> more =
        AddButton("more", "button_more", {2.75f, 5.7f, -0.1f}, {1.1f, 1.1f}, 20);
    MakeFocusable(arcade, Focusable::Ring::Pill, true, 0.2f);
    MakeFocusable(classic, Focusable::Ring::Pill, false, 0.2f);
    for (const Ref<SceneObject>& b : {sound, help, music, calm, handle, more})
        MakeFocusable(b);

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
    menu.calm = calm;
    menu.calmSprite = {SpritePath("button_calm_off"), SpritePath("button_calm_on")};
    handle->AddComponent<DrawerToggle>().menu = Ref<Menumove>(menu);

    Home& home = CreateObject("Home")->AddComponent<Home>();
    home.HomeScreen = menuObject;
    home.Help = help;

    AddKeyFocus();
    // The loading screen hands over a quarter dimmed; this screen clears from there.
    AddFadeScreen(0.25f);

    // Last: a panel gives back the parts it holds in the frame that closes it, after their
    // turn in that frame, so the closing release or back key reaches none of them.
    AddHomePanels(
        help, more,
        {Ref<Component>(menu), handle->GetComponent<DrawerToggle>(), Ref<Component>(home)});
}

}  // namespace jc
