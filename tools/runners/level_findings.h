// What the level check found, and the rules it holds the campaign to. Every level is played by
// two players on the same seeds: the instant solver, which proves a level can be won, and the
// solver at a person's pace (tools/players/paced_player.h), which measures how hard it is for a
// person. The curve's rules are read off the paced player's games, per third of a world.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace jc {

enum class Pace { Instant, Person };
inline constexpr std::array<Pace, 2> kPaces = {Pace::Instant, Pace::Person};
// "instant" or "paced", as the CSV's columns and the lines name them.
const char* PaceWord(Pace pace);

// One game of the check, as its process ended.
struct CheckedGame {
    int seed = 0;
    std::string outcome;  // "won", "lost", "unfinished" (still playing at the frame cap), "failed"
    double timeLeft = 0;  // seconds left on the clock
    long long score = 0;
    int stars = 0;              // the win panel's rating; 0 when not won
    long long finalScore = -1;  // the win panel's final score, when the game's line gives it
    bool fillBound = false;     // the first fill gave up after its 1,000 tries (E401)
    std::string fault;          // a broken board rule or a crash, in one line
    bool won() const { return outcome == "won"; }
    // The final score the win panel rated; for a line without it, the points and the whole
    // seconds left.
    long long FinalScore() const;
};

struct CheckedLevel {
    std::string name;
    int world = 1;  // the name's first digit
    int level = 1;  // the campaign's level number (1..297); 1 for a map named by hand
    std::vector<std::string> broken;  // "rule: detail", each a reason the level fails
    std::array<std::vector<CheckedGame>, kPaces.size()> games;  // by player, seed order
    const std::vector<CheckedGame>& Games(Pace p) const { return games[int(p)]; }
    std::vector<CheckedGame>& Games(Pace p) { return games[int(p)]; }
    bool Played() const;
    int Wins(Pace p) const;
    double MedianTimeLeft(Pace p) const;  // of all its games, a lost one counting 0
    int BestStars(Pace p) const;
    // 0, 1 or 2: the first, middle or last 33 levels of its world.
    int Third() const;
};

// What the whole check found besides each level's own findings: the rules across levels.
struct CheckFindings {
    std::vector<CheckedLevel> levels;
    std::vector<std::string> broken;  // rules across levels: "time-left-falls: ..."
    bool ok() const;
};

// The games a level needs to win, of `seeds`, by the player and the level's world.
int WinsNeeded(Pace pace, int world, int seeds);

// Holds the rules: per level, and, for a full run (every level of the campaign, 10 seeds or
// more), across levels. Fills in `broken` of the levels and of the findings.
void JudgeCheck(CheckFindings& findings, int seeds, bool wholeCampaign);

// docs/levels.csv: a line per level and seed, both players' games side by side.
std::string CheckCsv(const CheckFindings& findings);
// The Markdown summary by world and by third of a world, a table a player, with the rules and
// how long the run took.
std::string CheckSummary(const CheckFindings& findings, int seeds, int cores, double seconds,
                         bool wholeCampaign);
// `document` with the part between the summary's markers replaced by `summary` (added at the
// end, markers and all, when it has none).
std::string WithSummary(const std::string& document, const std::string& summary);

}  // namespace jc
