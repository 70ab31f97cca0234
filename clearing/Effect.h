// The short-lived pictures of the play screen (explosion, row and column flashes, lightning
// strikes, floating scores) and the marks that sit on power-up jewels. A cleared jewel is scored
// (clearing/Score.h) where its floating score is made, in SpawnNumber.
// A jewel carries at most one mark: each mark first clears what hangs on its "Render" child.
#pragma once

#include <array>
#include <string>

#include "board/BoardState.h"
#include "clearing/Score.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace jc {

class Jewel;
class SceneObject;

// Depths in front of a jewel (-1) or a cell (-0.2), in their own local z. The bomb, colour bomb
// and clock marks and the selection marker sit at kMarkZ; the line and star marks, the lock and
// ice marks, the effects and the floating scores in front of them at kEffectZ.
inline constexpr float kMarkZ = -1.1f;
inline constexpr float kEffectZ = -1.2f;

// SetCount and bonusLighting are the board's shared state (board/BoardState.h).
class Effect : public shared::Effect {
  public:
    // Scores one cleared jewel (clearing/Score.h) and shows its points at world `pos`.
    static void SpawnNumber(Vec2 pos, Ref<SceneObject> obj,
                            const std::array<std::string, Score::kTopStep + 1>& s, float time);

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
