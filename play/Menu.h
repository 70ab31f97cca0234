// The object "top": the outcome of the game on the play screen. The level clock's countdown,
// the classic score bar's display and the level-up come with the clock and outcome work; what
// is here is the state the board reads and resets, the win that the star jewel reports, and
// the time and score bar bonuses that cleared jewels add.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace jc {

class SceneObject;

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
    // A clock jewel's bonus: the clock rises 0.4 s at a time, one step every 0.01 s, while it
    // is below TIMEPLAYER. Nothing once the level is lost.
    void timeinc(float _time);
    // Score bar points of a cleared jewel (classic): one point every 0.02 s up to 5001.
    void scoreinc(std::int64_t _score);

    static void ResetStatics();

  private:
    Routine inctimepersecond(float t);
    Routine incscorepersecond(std::int64_t s);
};

}  // namespace jc
