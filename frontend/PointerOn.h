// Whether the pointer is over a given object now, by the engine's hit test: what the menus'
// own buttons ask at a press and at its release.
#pragma once

namespace jc {

class SceneObject;

bool PointerOn(const SceneObject& object);

}  // namespace jc
