// The board root as the grids see it, for the code that walks the board from outside the play
// screen's own objects: the random player and the board rules' check.
#pragma once

#include "platform/scene_object.h"

namespace jc {

// The object every jewel and cell hangs under: the parent of any jewel or cell in the grids,
// or none before the board is built.
const SceneObject* BoardRoot();

}  // namespace jc
