// Small makers shared by the play screen's builders, besides the menus' pieces: a sprite on an
// object that exists, a line of text aligned as asked.
#pragma once

#include <string>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/presentation.h"
#include "scenes/MenuParts.h"

namespace jc {

// A sprite of the art `name` (none when empty) drawn `size` units large.
Sprite& AddSprite(Ref<SceneObject> o, const std::string& name, Vec2 size, int order = 0);
// An object with one line of text `height` units high.
Ref<Text> AddTextLine(const std::string& name, Vec3 at, float height, TextAlign align,
                      Ref<SceneObject> parent = {});

}  // namespace jc
