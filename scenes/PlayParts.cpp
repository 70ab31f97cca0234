// The play screen's small makers.
#include "scenes/PlayParts.h"

#include "platform/engine.h"

namespace jc {

Sprite& AddSprite(Ref<SceneObject> o, const std::string& name, Vec2 size, int order) {
    Sprite& s = o->AddComponent<Sprite>();
    // SpritePath would turn an empty name, such as the play scene's backdrop passes, into the bare
    // prefix "Sprites/".
    s.sprite = name.empty() ? std::string() : SpritePath(name);
    s.size = size;
    s.order = order;
    return s;
}

Ref<Text> AddTextLine(const std::string& name, Vec3 at, float height, TextAlign align,
                      Ref<SceneObject> parent) {
    Ref<SceneObject> o = CreateObject(name, parent);
    o->localPosition = at;
    Text& t = o->AddComponent<Text>();
    t.height = height;
    t.align = align;
    // Above the header picture's order of 5; callers may override it, as the panels' score lines
    // do with 52 over their frame's 50.
    t.order = 10;
    return Ref<Text>(t);
}

}  // namespace jc
