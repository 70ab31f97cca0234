// The best classic score, kept as decimal text under "ClassicHightScore". Every screen that
// shows or compares it reads it here, so a damaged value counts as 0 the same way everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace jc {

// An optional "-" and decimal digits, nothing else, within 64 bits.
std::optional<std::int64_t> ParseHightScore(std::string_view text);

// The stored best classic score: 0 when absent, and 0 (logged once) when it is not a decimal
// integer.
std::int64_t ReadClassicHightScore();

// The end of a classic game: a score higher than the stored best (not an equal one) becomes
// the best, merged into the save so that a higher best another copy of the game stored
// meanwhile stays. Returns the best this copy knows now.
std::int64_t KeepClassicHightScore(std::int64_t score);

}  // namespace jc
