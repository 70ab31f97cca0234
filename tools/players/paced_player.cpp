// A look at the board. The draws come in a fixed order (the think time, whether the power-ups
// are seen, whether the best swap is passed over, which other swap) and are taken whether or not
// they change anything, so a small change to the board changes the draws of no later look.
#include "tools/players/paced_player.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"

namespace jc {

namespace {

// Uniform in [least, most] seconds, in whole milliseconds.
double Seconds(double least, double most) {
    const int ms = Random::Range(static_cast<int>(std::lround(least * 1000)),
                                 static_cast<int>(std::lround(most * 1000)) + 1);
    return ms / 1000.0;
}

bool Chance(int percent) {
    return Random::Range(0, 100) < percent;
}

}  // namespace

void PacedPlayer::Look(const std::vector<WeighedMove>& moves, double now) {
    const bool few = static_cast<int>(moves.size()) <= model_.fewSwaps;
    const double think = few ? Seconds(model_.fewLeast, model_.fewMost)
                             : Seconds(model_.thinkLeast, model_.thinkMost);
    const bool missPowerUps = Chance(model_.missPowerUpPercent);
    const bool worse = Chance(model_.worsePercent);
    const int other = Random::Range(1, 3);  // the second or the third best

    // The swaps as this player weighs them now, heaviest first.
    std::vector<WeighedMove> seen;
    for (WeighedMove m : moves) {
        if (missPowerUps) m.weight -= m.powerUp;
        if (m.weight > 0) seen.push_back(m);
    }
    std::stable_sort(seen.begin(), seen.end(), [](const WeighedMove& a, const WeighedMove& b) {
        return a.weight > b.weight;
    });
    choice_ = kNoMove;
    if (!seen.empty()) {
        const std::size_t pick = worse ? std::min<std::size_t>(other, seen.size() - 1) : 0;
        choice_ = seen[pick].move;
    }
    until_ = now + think;
    looking_ = true;
}

BoardMove PacedPlayer::Take() {
    looking_ = false;
    return choice_;
}

}  // namespace jc
