// The stored best classic score.
#include "progress/ClassicHightScore.h"

#include <charconv>
#include <string>

#include "platform/log.h"
#include "platform/store.h"

namespace jc {

namespace {
constexpr const char* kKey = "ClassicHightScore";
}  // namespace

std::optional<std::int64_t> ParseHightScore(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit: "12x" gives 12 with ptr at the x,
    // so the end test is what rejects it. Empty text and overflow fail through ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::int64_t ReadClassicHightScore() {
    const std::string stored = Store::GetString(kKey, "0");
    if (const auto best = ParseHightScore(stored)) return *best;
    Log::Once(LogCode::StoredScoreInvalid, kKey,
              "stored best classic score '" + stored +
                  "' is not a whole number; it counts as 0 until a game beats it");
    return 0;
}

std::int64_t KeepClassicHightScore(std::int64_t score) {
    const std::int64_t best = ReadClassicHightScore();
    if (best >= score) return best;
    // The save may have changed since the read above, so the score is compared again with what it
    // holds now. With 500 read, a score of 700 and 900 stored meanwhile, 900 stays. Unreadable
    // text is replaced.
    Store::MergeString(kKey, [score](std::optional<std::string_view> stored) {
        const std::optional<std::int64_t> there = stored ? ParseHightScore(*stored) : std::nullopt;
        return there && *there >= score ? std::string(*stored) : std::to_string(score);
    });
    return score;
}

}  // namespace jc
