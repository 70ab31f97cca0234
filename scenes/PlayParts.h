// Small makers shared by the play screen's builders: sprites by their art name, text lines.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/presentation.h"

namespace jc {

// "Sprites/<name>", the path a scene names a picture by.
std::string SpriteName(const std::string& name);
// A sprite of the art `name` (none when empty) drawn `size` units large.
Sprite& AddSprite(Ref<SceneObject> o, const std::string& name, Vec2 size, int order = 0);
// An object with one line of text `height` units high.
Ref<Text> AddText(const std::string& name, Vec3 at, float height, TextAlign align,
                  Ref<SceneObject> parent = {});

}  // namespace jc
