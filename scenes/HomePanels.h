// The home menu's two panels: How to play, opened by the drawer's "?", and Records, opened by
// the star in the top right corner.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

namespace jc {

// Builds both panels, inactive, with `help` and `more` as their openers; while one shows it
// holds `held` and both openers. Call it last in the scene, after every part it holds.
void AddHomePanels(Ref<SceneObject> help, Ref<SceneObject> more,
                   const std::vector<Ref<Component>>& held);

}  // namespace jc
