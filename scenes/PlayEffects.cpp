// Templates of the marks and effects. Marks sit under a jewel's "Render" child, which is under
// the board root (scale 0.957); effects sit at the top of the scene in world units, so the
// explosion covers the bomb's 3 x 3 area and the flashes a whole row or column of the board.
// Effects carry an animator whose controller names the look a backend plays from the moment
// the object appears.
#include "scenes/PlayEffects.h"

#include <string>
#include <string_view>

#include "clearing/Jewel.h"
#include "content/JewelLooks.h"
#include "frontend/CalmFlashes.h"
#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc {

namespace {

Ref<SceneObject> PictureTemplate(const std::string& name, const std::string& sprite, Vec2 size,
                                 int order, std::string_view controller = {}) {
    Ref<SceneObject> t = Engine::current().CreateTemplate(name);
    Sprite& s = t->AddComponent<Sprite>();
    s.sprite = "Sprites/" + sprite;
    s.size = size;
    s.order = order;
    if (!controller.empty()) t->AddComponent<Animator>().controller = std::string(controller);
    return t;
}

// The floating score: its child "Render" shows the points picture of the score step.
Ref<SceneObject> NumberTemplate() {
    Ref<SceneObject> number = Engine::current().CreateTemplate("Number");
    Ref<SceneObject> render = CreateObject("Render", number);
    Sprite& s = render->AddComponent<Sprite>();
    s.sprite = "Sprites/points0";
    s.size = {1.1f, 0.5f};
    s.order = 30;
    render->AddComponent<Animator>().controller = "floatscore";
    return number;
}

}  // namespace

void AddJewelEffects(Ref<SceneObject> jewelTemplate) {
    Ref<Jewel> jewel = jewelTemplate ? jewelTemplate->GetComponent<Jewel>() : Ref<Jewel>();
    if (!jewel) return;
    // The calmer flashes switch picks the effects' looks once, for this play screen.
    const bool calm = CalmFlashesOn();
    const auto look = [calm](std::string_view full, std::string_view soft) {
        return calm ? soft : full;
    };
    // The bomb mark is scaled 2 and the colour-bomb mark 1.44 when put on: both end about
    // the size of the jewel.
    jewel->effect[0] = PictureTemplate("BombMark", "mark_bomb", {0.42f, 0.42f}, 2);
    jewel->effect[1] = PictureTemplate("ColourBombMark", "jewel9", {0.625f, 0.625f}, 2);
    jewel->effect[2] = PictureTemplate("Explosion", "fx_boom", {2.9f, 2.9f}, 20,
                                       look(controllers::kBoom, controllers::kBoomCalm));
    jewel->effect[3] = PictureTemplate("RowFlash", "fx_rowflash", {7.2f, 0.9f}, 20,
                                       look(controllers::kRowFlash, controllers::kRowFlashCalm));
    jewel->effect[4] =
        PictureTemplate("ColumnFlash", "fx_colflash", {0.9f, 10}, 20,
                        look(controllers::kColumnFlash, controllers::kColumnFlashCalm));
    // The colour bomb's sweep strikes with this one too.
    jewel->effect[5] = PictureTemplate("LightningStrike", "fx_strike", {0.8f, 3.8f}, 21,
                                       look(controllers::kStrike, controllers::kStrikeCalm));
    jewel->effect[6] = PictureTemplate("LineMark", "mark_rowlightning", {0.9f, 0.9f}, 2);
    jewel->Number = NumberTemplate();
    for (std::size_t k = 0; k < jewel->NumberSprite.size(); ++k)
        jewel->NumberSprite[k] = "Sprites/points" + std::to_string(k);
}

Ref<SceneObject> SelectMarkerTemplate() {
    // Under a cell scaled (1.98, 1.945) this size covers the cell.
    return PictureTemplate("Select", "select", {0.505f, 0.514f}, 3);
}

}  // namespace jc
