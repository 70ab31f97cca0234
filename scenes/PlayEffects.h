// The play screen's clearing content: the marks and effects a jewel leaves when it becomes a
// power-up, goes off or scores, the selection marker, and the combo clock.
#pragma once

#include "platform/handle.h"

namespace jc {

class SceneObject;

// Gives the jewel template its mark and effect templates and its points pictures.
void AddJewelEffects(Ref<SceneObject> jewelTemplate);
// The marker shown on the cell of a selected jewel.
Ref<SceneObject> SelectMarkerTemplate();

}  // namespace jc
