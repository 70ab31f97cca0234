// One cell of the board. It counts down its layers as jewels are cleared on it, shows and
// breaks its lock or ice mark, and reports when the last layer of the last campaign cell goes.
// It lives beside the jewel: a clear takes a layer off its cell, and a broken lock or ice starts
// the match check of the jewel on it.
#pragma once

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/handle.h"

namespace jc {

class SceneObject;

class Cell : public Behaviour<Cell> {
  public:
    int Type = 0;  // the cell code: layers 1..3, locks 14/24/34, ice 15/25/35
    std::array<std::string, 4> cellsprite;       // [0] classic plain cell, [1..3] layers
    std::array<Ref<SceneObject>, 2> CellEffect;  // mark templates: [0] lock, [1] ice
    int x = 0, y = 0;                            // board position, taken when the cell starts
    bool isEmpty = false;                        // already counted as cleared

    void OnStart() override;

    void CellEffectAdd();
    // A jewel on this cell has started being cleared (or became a bomb).
    void playAnimation();
    void Animationplayer();
    // A clear next to this cell, or a power-up, breaks its lock or ice.
    void RemoveCellEffect();
};

}  // namespace jc
