// `jewels --check-levels`: every level read with the game's reader and held to the level rules,
// then played by the solver bot with several seeds, one process a game, under the level's own
// clock; the games go into a CSV file and the figures into a Markdown summary.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"

namespace jc {

// One game of the check, as its process ended.
struct CheckedGame {
    int seed = 0;
    std::string outcome;  // "won", "lost", "unfinished" (still playing at the frame cap), "failed"
    double timeLeft = 0;  // seconds left on the clock
    long long score = 0;
    int stars = 0;           // the win panel's rating; 0 when not won
    bool fillBound = false;  // the first fill gave up after its 1,000 tries (E401)
    std::string fault;       // a broken board rule or a crash, in one line
};

struct CheckedLevel {
    std::string name;
    int world = 1;  // the name's first digit
    int level = 1;  // the campaign's level number (1..297); 1 for a map named by hand
    std::vector<std::string> broken;  // "rule: detail", each a reason the level fails
    std::vector<CheckedGame> games;
    int Wins() const;
    double MedianTimeLeft() const;  // of all its games, a lost one counting 0
    int BestStars() const;
};

// What the whole check found besides each level's own findings: the rules across levels.
struct CheckFindings {
    std::vector<CheckedLevel> levels;
    std::vector<std::string> broken;  // rules across levels: "median-time-left: ..."
    bool ok() const;
};

// The games each level needs to win, of `seeds`, to keep the world's rule (8, 6 and 4 of 10).
int WinsNeeded(int world, int seeds);

// Holds the rules: per level, and, for a full run (every level of the campaign, 10 seeds or
// more), across levels. Fills in `broken` of the levels and of the findings.
void JudgeCheck(CheckFindings& findings, int seeds, bool wholeCampaign);

// docs/levels.csv: a line per game.
std::string CheckCsv(const CheckFindings& findings);
// The Markdown summary by world, with the rules and how long the run took.
std::string CheckSummary(const CheckFindings& findings, int seeds, int cores, double seconds,
                         bool wholeCampaign);
// `document` with the part between the summary's markers replaced by `summary` (added at the
// end, markers and all, when it has none).
std::string WithSummary(const std::string& document, const std::string& summary);

// Runs the check; returns the process exit code: 0 when every rule holds, 1 when one breaks,
// 2 when the check cannot run.
int RunLevelCheck(const Options& options, const std::filesystem::path& assets);

}  // namespace jc
