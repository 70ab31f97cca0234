// The score of a cleared jewel and the bonuses that count cleared jewels. A jewel scores
// 10 x (step + 1) points, the step rising by one every third jewel of a combo up to 12; in
// classic it also brings the score bar 5 x (step + 1) points. Every 21st scored jewel calls a
// random lightning strike, every 30th the line grant (a jewel becomes a row or column
// lightning). Effect::SpawnNumber scores each cleared jewel through these, around its picture.
#pragma once

#include <cstdint>

namespace jc {

namespace Score {

inline constexpr int kJewelsPerStep = 3;       // jewels of a combo that raise the step by one
inline constexpr int kTopStep = 12;            // once 36 jewels of the combo have scored
inline constexpr std::int64_t kPoints = 10;    // the game's score per step + 1
inline constexpr std::int64_t kBarPoints = 5;  // the classic score bar's points per step + 1
inline constexpr int kStrikeEvery = 21;        // scored jewels to a random lightning strike
inline constexpr int kLineGrantEvery = 30;     // scored jewels to a line grant

// The step of a jewel scored with the combo at `combo`.
constexpr int Step(int combo) {
    return combo / kJewelsPerStep < kTopStep ? combo / kJewelsPerStep : kTopStep;
}

}  // namespace Score

// A cleared jewel scores: the combo goes on into the next tick, the game's score gains its
// points unless the game is already won or lost, and in classic the score bar gains its own
// (it still grows after the end). Returns the jewel's step, which picks its floating score.
int ScoreJewel();

// The jewel scored is counted: the combo rises, and the 21st jewel since the last strike calls
// one, the 30th since the last line grant makes one.
void CountScoredJewel();

}  // namespace jc
