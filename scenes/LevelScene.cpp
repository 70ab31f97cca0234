// "4. Level": the world's title, five pages of level buttons on a strip that pages sideways, the
// page dots and the back button. The pages hang under one scaled root, so the strip's page
// width of 5.5 is a screen and a little more: the next page stays out of sight.
#include "scenes/LevelScene.h"

#include <string>

#include "frontend/PressEffect.h"
#include "platform/engine.h"
#include "progress/WorldData.h"
#include "progress/level.h"
#include "progress/screens/GroupMove.h"
#include "progress/screens/SelectMapTouch.h"
#include "scenes/MenuParts.h"
#include "scenes/PersistentObjects.h"

namespace jc {

namespace {

constexpr float kPagesScale = 1.5f;

// One level button: its picture and hit area, the stars (child 0) and the number (child 1).
Ref<SceneObject> LevelButtonTemplate() {
    // Level buttons are found by this name, which their copies keep.
    Ref<SceneObject> b = Engine::current().CreateTemplate("level1");
    Sprite& s = b->AddComponent<Sprite>();
    s.sprite = SpritePath("level_button");
    s.size = {0.9f, 0.9f};
    s.order = 20;
    b->AddComponent<BoxHitArea>().size = {0.9f, 0.9f};
    Ref<SceneObject> stars =
        AddPicture("Stars", "level_stars0", {0, -0.45f, -0.01f}, {0.81f, 0.27f}, 21, b);
    AddText("Number", "", {0, 0, -0.01f}, 0.36f, 22, b);
    level& l = b->AddComponent<level>();
    l.star = stars;
    l.mapsprite = {SpritePath("level_button"), SpritePath("level_button_locked")};
    for (int i = 0; i < 4; ++i)
        l.starSprite[static_cast<std::size_t>(i)] = SpritePath("level_stars" + std::to_string(i));
    b->AddComponent<PressEffect>();
    // The newest open level of the page takes the focus first.
    MakeFocusable(b, Focusable::Ring::Octagon, true);
    return b;
}

}  // namespace

void BuildLevelScene() {
    AddPersistentObjects();
    AddBackground("bg1");
    Ref<SceneObject> title = AddPicture("Title", "title_world1", {0, 5.3f, 0}, {4.2f, 0.84f}, 10);
    Ref<SceneObject> back =
        AddButton("btn_back", "button_back", {-2.85f, 5.75f, -0.1f}, {1.0f, 1.0f}, 20);
    back->AddComponent<PressEffect>().pressed = SpritePath("button_back_pressed");
    MakeFocusable(back);

    Ref<SceneObject> pages = CreateObject("Pages");
    pages->localPosition = {0, -0.35f, 0};
    pages->localScale = {kPagesScale, kPagesScale, 1};
    Ref<SceneObject> strip = CreateObject("Groups", pages);
    strip->AddComponent<GroupMove>();
    std::array<Ref<SceneObject>, 5> groups;
    for (int i = 0; i < 5; ++i) {
        // Columns sit at x = -1 .. 2 and rows go down from y = 0: centre the 4 x 5 grid.
        groups[static_cast<std::size_t>(i)] = CreateObject("Group" + std::to_string(i + 1), strip);
        groups[static_cast<std::size_t>(i)]->localPosition = {5.5f * static_cast<float>(i) - 0.5f,
                                                              2.3f, 0};
    }

    WorldData& data = CreateObject("WorldData")->AddComponent<WorldData>();
    data.levelprefeb = LevelButtonTemplate();
    data.groupparent = groups;
    data.title = title;
    data.titlesprite = {SpritePath("title_world1"), SpritePath("title_world2"),
                        SpritePath("title_world3")};

    SelectMapTouch& touch = CreateObject("SelectMapTouch")->AddComponent<SelectMapTouch>();
    touch.worldparent = strip;
    for (int i = 0; i < 5; ++i)
        touch.botButton[static_cast<std::size_t>(i)] =
            AddPicture("Dot" + std::to_string(i + 1), "dot",
                       {-1.2f + 0.6f * static_cast<float>(i), -5.25f, 0}, {0.3f, 0.3f}, 20);
    touch.botButtonSprite = {SpritePath("dot"), SpritePath("dot_current")};

    // Left or right from the page's edge turns the page, as a drag does.
    AddKeyFocus().pastEdge = [screen = Ref<SelectMapTouch>(touch)](const Ref<SceneObject>& from,
                                                                   int dx, int dy) {
        return screen && dy == 0 ? screen->PageByKeys(from, dx) : Ref<SceneObject>();
    };
}

}  // namespace jc
