// The short-lived pictures of the play screen (explosion, row and column flashes, lightning
// strikes, floating scores), the marks that sit on power-up jewels, and the score of a cleared
// jewel, which is where the combo counter and the two bonus counters are read and raised.
// A jewel carries at most one mark: each mark first clears what hangs on its "Render" child.
#pragma once

#include <array>
#include <string>

#include "board/BoardState.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace jc {

class Jewel;
class SceneObject;

// SetCount and bonusLighting are the board's shared state (board/BoardState.h).
class Effect : public shared::Effect {
  public:
    // Awards and shows the points of one cleared jewel at world `pos`: 10 x (step + 1), the
    // step being the combo count / 3, at most 12. Every 21st jewel brings a lightning strike,
    // every 30th a line grant.
    static void SpawnNumber(Vec2 pos, Ref<SceneObject> obj, const std::array<std::string, 13>& s,
                            float time);

    // Marks, under the jewel's "Render" child.
    static void SpawnEnchan(Ref<SceneObject> obj, Ref<Jewel> parent);  // bomb
    static void SpawnType9(Ref<SceneObject> obj, Ref<Jewel> parent);   // colour bomb
    // The line mark of a row (power 2) or column (3) lightning.
    static void SpawnSet(Ref<Jewel> obj, Ref<SceneObject> SetPref, int power);
    // The star mark; `isshow` decides whether its animation runs from the start.
    static void SpawnStarWin(Ref<Jewel> obj, Ref<SceneObject> StarPref, bool isshow);
    // The clock mark of a clock jewel, turned by `q` (degrees about x, y, z).
    static void SpawnClock(Ref<SceneObject> obj, Ref<Jewel> parent, Vec3 q);

    // Effects at a world position, each with its sound, gone after its lifetime.
    static void SpawnBoom(Vec2 pos, Ref<SceneObject> obj, float time);
    static void RowLighting(float y, Ref<SceneObject> obj);
    static void ColumnLighting(float x, Ref<SceneObject> obj);
    static void LightingPoint(Vec3 pos, Ref<SceneObject> obj);
};

}  // namespace jc
