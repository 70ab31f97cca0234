// The menu scenes' pieces.
#include "scenes/MenuParts.h"

#include "frontend/Fading.h"
#include "frontend/Screenresuluton.h"
#include "platform/engine.h"
#include "scenes/Backdrop.h"

namespace jc {

// Assembles the objects the menu scenes are made of. Buttons and backgrounds are pictures with a
// component added, so all three take a bare name such as "logo" and get the folder from
// SpritePath; names written straight into a component's field need that call first.
std::string SpritePath(const std::string& name) {
    return "Sprites/" + name;
}

Ref<SceneObject> AddBackground(const std::string& sprite) {
    Ref<SceneObject> bg = AddPicture("BackGround", sprite, {0, 0, 5}, {7.2f, 12.8f}, -100);
    bg->AddComponent<Screenresuluton>().cube = bg;
    // A window of another shape shows the art carried on around the view, as the play screen
    // does; drawn over the whole screen just in front of the background, it also covers the
    // black the fitter leaves beside a background it has narrowed on a tall screen.
    Ref<SceneObject> backdrop = AddPicture("Backdrop", "", {0, 0, 4.9f}, {22.8f, 16.8f}, -99);
    const Ref<Sprite> wide = backdrop->GetComponent<Sprite>();
    wide->sprite.clear();  // the Backdrop names it after the background
    wide->backdrop = true;
    Backdrop& follower = backdrop->AddComponent<Backdrop>();
    follower.of = bg->GetComponent<Sprite>();
    follower.Follow();
    return bg;
}

Ref<SceneObject> AddPicture(const std::string& name, const std::string& sprite, Vec3 at, Vec2 size,
                            int order, Ref<SceneObject> parent) {
    Ref<SceneObject> o = CreateObject(name, parent);
    o->localPosition = at;
    Sprite& s = o->AddComponent<Sprite>();
    s.sprite = SpritePath(sprite);
    s.size = size;
    s.order = order;
    return o;
}

Ref<SceneObject> AddButton(const std::string& name, const std::string& sprite, Vec3 at, Vec2 size,
                           int order, Ref<SceneObject> parent) {
    Ref<SceneObject> o = AddPicture(name, sprite, at, size, order, parent);
    // The hit area takes the picture's size, so the tappable part matches what is drawn.
    o->AddComponent<BoxHitArea>().size = size;
    return o;
}

Ref<Text> AddText(const std::string& name, const std::string& text, Vec3 at, float height,
                  int order, Ref<SceneObject> parent) {
    Ref<SceneObject> o = CreateObject(name, parent);
    o->localPosition = at;
    Text& t = o->AddComponent<Text>();
    t.text = text;
    t.height = height;
    t.order = order;
    t.color = kCream;
    // Handing back the component, not its object, lets a caller restyle the text directly, as the
    // loading screen does with its color.
    return Ref<Text>(t);
}

Ref<SceneObject> AddFadeScreen(float alpha) {
    Ref<SceneObject> screen = CreateObject("Screen");
    Overlay& overlay = screen->AddComponent<Overlay>();
    // The same alpha goes to the overlay and to the fade, so both begin at one dimness: 1 for full
    // cover, 0.25 for a quarter.
    overlay.tint = {kFadeColor.r, kFadeColor.g, kFadeColor.b, alpha};
    Fading& fade = screen->AddComponent<Fading>();
    fade.fadeOutTexture = SpritePath("fade");
    fade.alpha = alpha;
    // Read from the fade, so its texture must be set before this.
    overlay.texture = fade.fadeOutTexture;
    overlay.depth = fade.drawDept;
    return screen;
}

KeyFocus& AddKeyFocus() {
    KeyFocus& focus = CreateObject("KeyFocus")->AddComponent<KeyFocus>();
    focus.ringSprite = {SpritePath("focus_round"), SpritePath("focus_pill"),
                        SpritePath("focus_octagon")};
    return focus;
}

void MakeFocusable(const Ref<SceneObject>& button, Focusable::Ring ring, bool first, float margin) {
    Focusable& f = button->AddComponent<Focusable>();
    f.ring = ring;
    f.first = first;
    f.margin = margin;
}

}  // namespace jc
