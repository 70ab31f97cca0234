// "3. World": the title, the three worlds in a zigzag down the strip (all on the one page the
// screen shows, since nothing moves the strip), each with its lock mark, its "/99" counter and
// its name on the free side of the zigzag, and the back button. With one page there is nothing
// for page dots to tell: the screen's dots stay hidden. The level table is loaded here.
#include "scenes/WorldScene.h"

#include <string>

#include "frontend/PressEffect.h"
#include "platform/engine.h"
#include "progress/DataLoader.h"
#include "progress/screens/WorldLabel.h"
#include "progress/screens/WorldMove.h"
#include "progress/screens/WorldTouch.h"
#include "scenes/MenuParts.h"
#include "scenes/PersistentObjects.h"
#include "scenes/WorldNames.h"

namespace jc {

namespace {
constexpr float kWorldSize = 2.9f;
// Centres on the strip, which the screen puts 0.8 below the middle.
constexpr Vec3 kWorldAt[3] = {{-0.85f, 3.8f, 0}, {0.85f, 0.8f, 0}, {-0.85f, -2.2f, 0}};
// From a world's centre to the middle of the room beside it, on the zigzag's free side.
constexpr float kNameOffset = 2.95f;

// Child 2 of a world button: "WORLD n" over the world's name, dimmed while it is locked.
void AddWorldName(Ref<SceneObject> world, int w) {
    const Ref<Text> words =
        AddText("Name", kWorldNames[w], {w == 1 ? -kNameOffset : kNameOffset, -0.22f, -0.05f},
                0.36f, 23, world);
    const Ref<SceneObject> name = words->gameObject();
    const Ref<Text> caption =
        AddText("Caption", "WORLD " + std::to_string(w + 1), {0, 0.46f, 0}, 0.3f, 23, name);
    caption->color = kGold;
    WorldLabel& label = name->AddComponent<WorldLabel>();
    label.lock = world->Child(0);
    label.text = {words, caption};
}
}  // namespace

void BuildWorldScene() {
    AddPersistentObjects();
    AddBackground("bg3");
    Ref<SceneObject> title = AddPicture("Title", "title_worlds", {0, 5.35f, 0}, {4.5f, 0.9f}, 10);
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
    for (int i = 0; i < 3; ++i) {
        Ref<SceneObject> dot =
            AddPicture("Dot" + std::to_string(i + 1), "dot",
                       {-0.6f + 0.6f * static_cast<float>(i), -5.3f, 0}, {0.3f, 0.3f}, 20);
        dot->SetActive(false);
        touch.botButton[static_cast<std::size_t>(i)] = dot;
    }
    touch.botButtonSprite = {SpritePath("dot"), SpritePath("dot_current")};
    touch.title = title;
    // The one page shows every world: the title is the screen's, not one world's.
    touch.titlesprite = {SpritePath("title_worlds"), SpritePath("title_worlds"),
                         SpritePath("title_worlds")};

    CreateObject("DataLoader")->AddComponent<DataLoader>().worlds = worlds;
    // After the loader, so that the names' creation steps find the lock marks as it left them.
    for (int w = 0; w < 3; ++w)
        AddWorldName(worlds[static_cast<std::size_t>(w)], w);
    AddKeyFocus();
}

}  // namespace jc
