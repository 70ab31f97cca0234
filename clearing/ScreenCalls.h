// What a clear asks of the play screen: the object "top" (Menu) declares the win when the star
// jewel lands and takes a clock jewel's seconds and the score bar's points; the object "Screen"
// (MapLoader) shows the score. The play screen's folder sits above this one, so these calls are
// declared here and its classes implement them: the includes run down while the calls run up.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/handle.h"

namespace jc {

// Menu, on "top".
class ClockAndScoreBar : public Component {
  public:
    // The star jewel has reached the bottom of its column.
    virtual void Win() = 0;
    // A clock jewel's bonus seconds, added a little at a time.
    virtual void timeinc(float _time) = 0;
    // A cleared jewel's score bar points (classic), added a little at a time.
    virtual void scoreinc(std::int64_t _score) = 0;

  protected:
    ClockAndScoreBar() = default;
    ClockAndScoreBar(const ClockAndScoreBar&) = default;
};

// MapLoader, on "Screen".
class ScoreText : public Component {
  public:
    // Shows the score of the game.
    virtual void Scoreupdate() = 0;

  protected:
    ScoreText() = default;
    ScoreText(const ScoreText&) = default;
};

// The component on the object "top", or none.
Ref<ClockAndScoreBar> TopClock();
// The component on the object "Screen", or none.
Ref<ScoreText> ScreenScore();

}  // namespace jc
