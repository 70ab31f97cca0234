// "3. World": the title, the three worlds in a zigzag down the strip (all on the one page the
// screen shows, since nothing moves the strip), each with its lock mark and its "/99" counter,
// the page dots, and the back button. The level table is loaded here.
#include "scenes/WorldScene.h"

#include <string>

#include "frontend/PressEffect.h"
#include "platform/engine.h"
#include "progress/DataLoader.h"
#include "progress/screens/WorldMove.h"
#include "progress/screens/WorldTouch.h"
#include "scenes/MenuParts.h"
#include "scenes/PersistentObjects.h"

namespace jc {

namespace {
constexpr float kWorldSize = 2.9f;
// Centres on the strip, which the screen puts 0.8 below the middle.
constexpr Vec3 kWorldAt[3] = {{-0.85f, 3.8f, 0}, {0.85f, 0.8f, 0}, {-0.85f, -2.2f, 0}};
}  // namespace

void BuildWorldScene() {
    AddPersistentObjects();
    AddBackground("bg3");
    Ref<SceneObject> title = AddPicture("Title", "title_world1", {0, 5.35f, 0}, {4.5f, 0.9f}, 10);
    Ref<SceneObject> back =
        AddButton("back", "button_back", {-2.85f, 5.75f, -0.1f}, {1.0f, 1.0f}, 20);
    back->AddComponent<PressEffect>().pressed = SpritePath("button_back_pressed");
    MakeFocusable(back);

    Ref<SceneObject> strip = CreateObject("Worlds");
    strip->AddComponent<WorldMove>();
    std::array<Ref<SceneObject>, 3> worlds;
    for (int w = 0; w < 3; ++w) {
        const std::string n = std::to_string(w + 1);
        Ref<SceneObject> world =
            AddButton("World" + n, "world" + n, kWorldAt[w], {kWorldSize, kWorldSize}, 20, strip);
        // Child 0 the lock mark, child 1 the counter: the level table's loader sets them.
        AddPicture("Lock", "world_lock", {0, 0.1f, -0.05f}, {1.3f, 1.3f}, 22, world);
        Ref<SceneObject> counter =
            AddPicture("Counter", "counter_plate", {0, -1.05f, -0.05f}, {1.6f, 0.53f}, 22, world);
        Text& text = counter->AddComponent<Text>();
        text.height = 0.32f;
        text.color = kCream;
        text.order = 23;
        worlds[static_cast<std::size_t>(w)] = world;
        // The newest open world takes the focus first.
        MakeFocusable(world, Focusable::Ring::Round, true, 0.02f);
    }

    WorldTouch& touch = CreateObject("WorldTouch")->AddComponent<WorldTouch>();
    touch.worldparent = strip;
    for (int i = 0; i < 3; ++i)
        touch.botButton[static_cast<std::size_t>(i)] =
            AddPicture("Dot" + std::to_string(i + 1), "dot",
                       {-0.6f + 0.6f * static_cast<float>(i), -5.3f, 0}, {0.3f, 0.3f}, 20);
    touch.botButtonSprite = {SpritePath("dot"), SpritePath("dot_current")};
    touch.title = title;
    touch.titlesprite = {SpritePath("title_world1"), SpritePath("title_world2"),
                         SpritePath("title_world3")};

    CreateObject("DataLoader")->AddComponent<DataLoader>().worlds = worlds;
    AddKeyFocus();
}

}  // namespace jc
