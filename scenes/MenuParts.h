// The pieces the menu scenes are made of: the fitted background, pictures, buttons with hit areas
// and text. Positions are world units on the 7.2 x 12.8 view, (0, 0) at its centre; a lower z is
// nearer the camera, so a button in front wins the hit test.
#pragma once

#include <string>

#include "frontend/Focusable.h"
#include "frontend/KeyFocus.h"
#include "platform/handle.h"
#include "platform/presentation.h"
#include "platform/scene_object.h"

namespace jc {

std::string SpritePath(const std::string& name);

// The full-view background picture, fitted to the screen's shape, and its art carried on
// around the view for a window of another shape.
Ref<SceneObject> AddBackground(const std::string& sprite);

Ref<SceneObject> AddPicture(const std::string& name, const std::string& sprite, Vec3 at, Vec2 size,
                            int order, Ref<SceneObject> parent = {});

// A picture with a hit area of its size.
Ref<SceneObject> AddButton(const std::string& name, const std::string& sprite, Vec3 at, Vec2 size,
                           int order, Ref<SceneObject> parent = {});

Ref<Text> AddText(const std::string& name, const std::string& text, Vec3 at, float height,
                  int order, Ref<SceneObject> parent = {});

// The fade overlay "Screen", starting at `alpha` and clearing.
Ref<SceneObject> AddFadeScreen(float alpha);

// The keys' focus ring of a scene, over whichever of its buttons can be focused.
KeyFocus& AddKeyFocus();
// Lets the keys focus `button`, with a ring of that shape reaching `margin` past it.
void MakeFocusable(const Ref<SceneObject>& button, Focusable::Ring ring = Focusable::Ring::Round,
                   bool first = false, float margin = 0.1f);

// The colours of the menus' words.
inline constexpr Color kGold{1.0f, 0.86f, 0.45f, 1};
inline constexpr Color kCream{1.0f, 0.97f, 0.9f, 1};
// The fade's tint: the night of the loading screen's sky.
inline constexpr Color kFadeColor{0.05f, 0.03f, 0.12f, 1};

}  // namespace jc
