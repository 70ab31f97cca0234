// The solver at a person's pace, for measuring how hard a level is for someone playing it: it
// sees the board as the solver does (tools/players/solver.h) but looks at it for a few seconds
// before each swap, longer when the board offers few swaps, and now and then takes a good swap that
// is not the best or does not see what a power-up would do. The bot presses its choice through the
// same pointer and cooldown as every other move. Every draw goes through the engine's generator, so
// a seed replays the same game; docs/levels.md says why these numbers stand for a person.
#pragma once

#include <vector>

#include "tools/players/solver.h"

namespace jc {

struct PaceModel {
    // Seconds of game time from the frame the board could take a swap to the first press.
    double thinkLeast = 1.5, thinkMost = 4.5;
    // A board that offers this many swaps or fewer is not read at a glance: the player waits
    // for the hint (3 s after the board came to rest), then takes it in and drags.
    int fewSwaps = 3;
    double fewLeast = 3.5, fewMost = 4.5;
    int worsePercent = 25;        // takes the second or third best swap instead of the best
    int missPowerUpPercent = 50;  // in a look, weighs the swaps without their power-ups
};

class PacedPlayer {
  public:
    explicit PacedPlayer(PaceModel model = {}) : model_(model) {}

    bool looking() const { return looking_; }
    // The board is ready for a swap and the player is not looking yet: the look starts at game
    // time `now` with the solver's moves, heaviest first. It draws how long the look takes and
    // which swap comes of it (kNoMove: none seems to serve the level, play any).
    void Look(const std::vector<WeighedMove>& moves, double now);
    // The look is over at game time `now`: the swap is to be pressed.
    bool Decided(double now) const { return looking_ && now >= until_; }
    // The swap of the look just over; the next ready board starts a new look.
    BoardMove Take();
    // The board moved or was taken away before the look was over: it starts again next time.
    void LookAway() { looking_ = false; }

  private:
    PaceModel model_;
    bool looking_ = false;
    double until_ = 0;
    BoardMove choice_ = kNoMove;
};

}  // namespace jc
