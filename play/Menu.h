// The object "top": how the game on the play screen goes on and how it ends. In the campaign
// it runs the 200-second clock, shown by a shrinking bar, declares the loss when the clock runs
// out and the win when the star jewel reaches the bottom; in classic the same bar fills with
// the score bar, and once it passes 5000 points every jewel is cleared and the next classic
// level starts with the score kept. It also adds the clock jewels' time and the score bar's
// points, a little at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardState.h"
#include "clearing/ScreenCalls.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace jc {

class SceneObject;
class Text;

// isRun, IsWin, IsLose and scorebar are the board's shared state (board/BoardState.h).
class Menu : public Behaviour<Menu, ClockAndScoreBar>, public shared::Menu {
  public:
    // The bar's length is its local x scale: this much when the clock shows 200 s or the score
    // bar 5000 points.
    static constexpr float kFullBar = 28.2f;
    static constexpr std::int64_t kLevelPoints = 5000;

    // [1] is the bar, stretched along x from its own anchor.
    std::vector<Ref<SceneObject>> TimeBar;
    // The campaign's seconds left, as a number beside the bar; none in classic.
    Ref<Text> clockText;
    float value = 0;  // bar length per second of clock (campaign) or per point (classic)
    Ref<SceneObject> WinUI;
    Ref<SceneObject> LoseUI;
    bool onetime = false;  // the classic level-up has been started on this play screen

    void OnStart() override;
    void OnFrame() override;

    void timeCountdown();
    void ScoreInc();
    // The star jewel has reached the bottom of its column.
    void Win() override;
    // A clock jewel's bonus: the clock rises 0.4 s at a time, one step every 0.01 s, while it
    // is below TIMEPLAYER. Nothing once the level is lost.
    void timeinc(float _time) override;
    // Score bar points of a cleared jewel (classic): one point every 0.02 s up to 5001.
    void scoreinc(std::int64_t _score) override;

  private:
    void ShowSeconds();
    Routine wait();
    Routine ClassicUplevel();
    Routine inctimepersecond(float t);
    Routine incscorepersecond(std::int64_t s);
    void ShowBar(float length);
};

}  // namespace jc
