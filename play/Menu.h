// The object "top": the outcome of the game on the play screen. The level clock, the classic
// score bar and the level-up come with the clock and outcome work; what is here is the state
// the board reads and resets, and the win that the star jewel reports.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine.h"

namespace jc {

class Menu : public Behaviour<Menu> {
  public:
    static bool isRun;  // the clock (campaign) or the score bar (classic) runs
    static bool IsWin;
    static bool IsLose;
    static std::int64_t scorebar;

    std::vector<Ref<SceneObject>> TimeBar;
    float value = 0;
    Ref<SceneObject> WinUI;
    Ref<SceneObject> LoseUI;
    bool onetime = false;

    // The star jewel has reached the bottom of its column.
    void Win();

    static void ResetStatics();
};

}  // namespace jc
