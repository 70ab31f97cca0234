// Marks that sit on a jewel (the clock and star marks here) and the score of a cleared jewel.
// A jewel carries at most one mark: each mark first clears what hangs on its "Render" child.
#pragma once

#include <array>
#include <string>

#include "platform/engine.h"

namespace jc {

class Jewel;

class Effect {
  public:
    static int SetCount;       // cleared jewels since the last line grant
    static int bonusLighting;  // cleared jewels since the last bonus lightning

    // The star mark; `isshow` decides whether its animation runs from the start.
    static void SpawnStarWin(Ref<Jewel> obj, Ref<SceneObject> StarPref, bool isshow);
    // The clock mark of a clock jewel, turned by `q` (degrees about x, y, z).
    static void SpawnClock(Ref<SceneObject> obj, Ref<Jewel> parent, Vec3 q);
    // Awards and shows the points of one cleared jewel; comes with the score and combo work.
    static void SpawnNumber(Vec2 pos, Ref<SceneObject> obj, const std::array<std::string, 13>& s,
                            float time);

    static void ResetStatics();
};

}  // namespace jc
