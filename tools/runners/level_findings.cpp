// The level check's rules and figures. A level's own rules hold for any run; the curve's rules
// (how much time the paced player has left in each third of each world, and its stars in world
// 3) only for a run over the whole campaign with 10 seeds or more, where a median means
// something. A lost game counts 0 s left in every median.
#include "tools/runners/level_findings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "platform/quoted.h"
#include "play/WinUI.h"

namespace jc {

namespace {

// Judges the games of a level check and writes the verdict as CSV and Markdown. JudgeCheck appends
// findings first to each level and then, for a full run, to the whole, and ok() and CheckSummary
// only read those lists, so judging has to come first. The rules across levels and the summary's
// tables both draw on Groups, which gathers one player's games by world and by third. WithSummary
// then uses the two markers to find and replace the part an earlier run wrote.
const char* const kSummaryStart = "<!-- level check: written by jewels --check-levels -->";
const char* const kSummaryEnd = "<!-- end of the level check -->";

// Stands for an open side of a band, and as the start value that any first median lies below.
constexpr double kNone = std::numeric_limits<double>::infinity();

// The paced player's median time left in the first or last third of a world lies in
// (above, below): a world opens easier than it ends, and each world where the last ended.
struct TimeBand {
    int world;
    int third;  // 0 the first, 2 the last
    double above, below;
};
// The middle thirds have no band; they are held only by the rule that each third's median is below
// the one before.
constexpr TimeBand kTimeBands[] = {
    {1, 0, 100, kNone}, {1, 2, -kNone, 70},  // world 1: from above 100 s to below 70 s
    {2, 0, 60, 80},     {2, 2, 30, 50},      // world 2: from about 70 s to about 40 s
    {3, 0, 30, 50},     {3, 2, -kNone, 20},  // world 3: from about 40 s to below 20 s
};

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 20, 30, 40, 50 gives 35. No values give 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string Fixed(double v, int decimals = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

std::string Percent(int part, int whole) {
    // Adding half of whole before the integer division rounds to the nearest percent: 2 of 3 is
    // (200 + 1) / 3 = 67. A whole of 0 gives 0%.
    return std::to_string(whole ? (100 * part + whole / 2) / whole : 0) + "%";
}

// The figures of a group of levels (a world or a third of one) for one player.
struct Group {
    // fewest starts far above any real count of wins, so the first level added sets it.
    int levels = 0, games = 0, wins = 0, fewest = 1 << 30, three = 0, twoOrMore = 0;
    // left has an entry for each game, with 0 for one not won; won has the times of won games
    // alone.
    std::vector<double> left, won;
    void Add(const CheckedLevel& l, Pace p) {
        ++levels;
        fewest = std::min(fewest, l.Wins(p));
        for (const CheckedGame& g : l.Games(p)) {
            ++games;
            wins += g.won();
            left.push_back(g.won() ? g.timeLeft : 0);
            if (g.won()) won.push_back(g.timeLeft);
            three += g.stars >= 3;
            twoOrMore += g.stars >= 2;
        }
    }
};

// Groups by world (third -1) and by world and third.
std::map<std::pair<int, int>, Group> Groups(const CheckFindings& f, Pace p) {
    std::map<std::pair<int, int>, Group> groups;
    for (const CheckedLevel& l : f.levels) {
        if (!l.Played()) continue;
        // Each played level is added twice, once to its world and once to its third, so the two
        // kinds of group must not be summed together.
        groups[{l.world, -1}].Add(l, p);
        groups[{l.world, l.Third()}].Add(l, p);
    }
    return groups;
}

const char* const kThirdNames[] = {"first third", "middle third", "last third"};

}  // namespace

// The text for reports; the game's command line calls the second player "person" instead.
const char* PaceWord(Pace pace) {
    return pace == Pace::Instant ? "instant" : "paced";
}

// A game not won gets no time bonus. For a won game a reported final score of 0 or more is used as
// it is; without one, 31.9 s left counts as 31 whole seconds of bonus.
long long CheckedGame::FinalScore() const {
    if (!won()) return score;
    if (finalScore >= 0) return finalScore;
    return score + static_cast<long long>(std::floor(timeLeft)) * WinUI::kBonusPerSecond;
}

// False for a level whose map could not be read, which keeps it out of the groups and the star
// counts.
bool CheckedLevel::Played() const {
    return std::any_of(games.begin(), games.end(), [](const auto& g) { return !g.empty(); });
}

int CheckedLevel::Wins(Pace p) const {
    const auto& g = Games(p);
    return static_cast<int>(
        std::count_if(g.begin(), g.end(), [](const CheckedGame& x) { return x.won(); }));
}

// Games at 40 s, 30 s and 20 s and one lost sort to 0, 20, 30, 40 and give 25 s, so losses pull
// the median down.
double CheckedLevel::MedianTimeLeft(Pace p) const {
    std::vector<double> left;
    for (const CheckedGame& g : Games(p))
        left.push_back(g.won() ? g.timeLeft : 0);
    return Median(left);
}

int CheckedLevel::BestStars(Pace p) const {
    int best = 0;
    for (const CheckedGame& g : Games(p))
        best = std::max(best, g.stars);
    return best;
}

int CheckedLevel::Third() const {
    // Level 99 gives 98 / 33 = 2, the last third of world 1, and level 100 wraps round to 0, the
    // first third of world 2.
    return ((level - 1) % 99) / 33;
}

// Reads only the lists filled so far, and holds for an empty set of levels.
bool CheckFindings::ok() const {
    return broken.empty() && std::all_of(levels.begin(), levels.end(),
                                         [](const CheckedLevel& l) { return l.broken.empty(); });
}

int WinsNeeded(Pace pace, int world, int seeds) {
    // The solver proves a level can be won; a person wins nearly every level of world 1, most
    // of world 2 and, with luck and care, every level of world 3 now and then.
    const int tenths = pace == Pace::Instant ? 8 : world == 1 ? 9 : world == 2 ? 6 : 2;
    // Rounds up, so a share is never eased by a fraction: 8 tenths of 12 seeds is 9.6, and (96 +
    // 9) / 10 asks for 10 wins.
    return (tenths * seeds + 9) / 10;
}

// Appends without clearing, so findings made while reading the maps are kept, and a second call on
// the same findings would list each breach twice.
void JudgeCheck(CheckFindings& f, int seeds, bool wholeCampaign) {
    const bool full = seeds >= 10;
    for (CheckedLevel& l : f.levels) {
        if (!l.Played()) continue;  // unreadable: said already
        for (const Pace p : kPaces)
            for (const CheckedGame& g : l.Games(p)) {
                const std::string game =
                    std::string(PaceWord(p)) + " seed " + std::to_string(g.seed) + ": ";
                // The two tests are independent, and one game can add both findings.
                if (g.fillBound)
                    l.broken.push_back("first-fill-bound: " + game +
                                       "the first fill found no board with a move in 1,000 "
                                       "tries (E401)");
                if (!g.fault.empty()) l.broken.push_back("game-failed: " + game + g.fault);
            }
        const int solved = l.Wins(Pace::Instant);
        // Needs no minimum number of seeds, so even a quick run catches a level the solver did not
        // win once.
        if (solved == 0 && !l.Games(Pace::Instant).empty())
            l.broken.push_back("never-won: the instant solver won in 0 of " +
                               std::to_string(l.Games(Pace::Instant).size()) + " seeds");
        // With fewer than 10 seeds the shares of wins are not judged.
        if (!full) continue;
        for (const Pace p : kPaces) {
            const int wins = l.Wins(p), needed = WinsNeeded(p, l.world, seeds);
            if (p == Pace::Instant && wins == 0) continue;  // said as never-won
            if (wins < needed)
                l.broken.push_back("too-few-wins: the " + std::string(PaceWord(p)) +
                                   " player won in " + std::to_string(wins) + " of " +
                                   std::to_string(seeds) + " seeds, world " +
                                   std::to_string(l.world) + " asks " + std::to_string(needed));
        }
    }
    if (!full || !wholeCampaign) return;

    const auto groups = Groups(f, Pace::Person);
    // Each third harder than the one before it, across the worlds too.
    double before = kNone;
    std::string before_name;
    // The map sorts by world and then third, which is campaign order; the comparison with the
    // previous third relies on that.
    for (const auto& [key, g] : groups) {
        // Third -1 is the whole world, which would count the same games again between two thirds.
        if (key.second < 0) continue;
        const double m = Median(g.left);
        const std::string name =
            "world " + std::to_string(key.first) + "'s " + kThirdNames[key.second];
        // A median equal to the one before breaks the rule too: 40.0 after 40.0 is reported.
        if (!(m < before))
            f.broken.push_back("time-left-falls: the paced player's median time left, " + Fixed(m) +
                               " s in " + name + ", is not below " + Fixed(before) + " s in " +
                               before_name);
        // Moves on even after a breach, so each third is measured against its direct neighbour.
        // Medians of 50, 60 and 55 give one finding, not two.
        before = m;
        before_name = name;
    }
    for (const TimeBand& b : kTimeBands) {
        const auto it = groups.find({b.world, b.third});
        if (it == groups.end()) continue;
        const double m = Median(it->second.left);
        // Both limits are exclusive: in the first third of world 2 a median of exactly 60 s is a
        // breach and 60.1 s is not.
        if (m > b.above && m < b.below) continue;
        // An open side is left out of the wording, so an infinite limit does not reach the text.
        std::string band = b.above == -kNone ? "below " + Fixed(b.below, 0)
                           : b.below == kNone
                               ? "above " + Fixed(b.above, 0)
                               : "between " + Fixed(b.above, 0) + " and " + Fixed(b.below, 0);
        f.broken.push_back("time-left-world-" + std::to_string(b.world) +
                           ": the paced player's median time left in its " + kThirdNames[b.third] +
                           " is " + Fixed(m) + " s, not " + band + " s");
    }
    if (const auto it = groups.find({3, -1}); it != groups.end()) {
        const Group& g = it->second;
        // Doubling the count avoids a fraction and makes exactly half a breach: 165 of 330 games
        // is reported, 164 is not.
        if (2 * g.three >= g.games)
            f.broken.push_back("paced-stars-world-3: the paced player earns 3 stars in " +
                               std::to_string(g.three) + " of " + std::to_string(g.games) +
                               " games, not fewer than half");
    }
    // The stars stay within reach of a good player: the instant solver's best seed earns 3 on
    // at least half of world 1's levels and 2 on at least half of world 3's.
    std::map<int, int> levels, three, twoOrMore;
    for (const CheckedLevel& l : f.levels) {
        if (!l.Played()) continue;
        ++levels[l.world];
        three[l.world] += l.BestStars(Pace::Instant) >= 3;
        twoOrMore[l.world] += l.BestStars(Pace::Instant) >= 2;
    }
    // Here exactly half is enough. Of 99 levels, 49 is too few because 98 < 99, while 50 passes.
    if (2 * three[1] < levels[1])
        f.broken.push_back("stars-world-1: the instant solver's best seed earns 3 stars on " +
                           std::to_string(three[1]) + " of " + std::to_string(levels[1]) +
                           " levels, fewer than half");
    if (2 * twoOrMore[3] < levels[3])
        f.broken.push_back(
            "stars-world-3: the instant solver's best seed earns 2 stars or more "
            "on " +
            std::to_string(twoOrMore[3]) + " of " + std::to_string(levels[3]) +
            " levels, fewer than half");
}

// Pairs the players' games by position and not by seed, so each level's lists must already be in
// the same seed order. A level without games gets no row.
std::string CheckCsv(const CheckFindings& f) {
    std::string csv = "level,name,world,seed";
    for (const Pace p : kPaces)
        for (const char* column : {"outcome", "time_left", "score", "final_score", "stars"})
            csv += std::string(",") + PaceWord(p) + "_" + column;
    csv += "\n";
    for (const CheckedLevel& l : f.levels) {
        std::size_t seeds = 0;
        // The longer list sets the number of rows, so a game that only one player has is still
        // written.
        for (const Pace p : kPaces)
            seeds = std::max(seeds, l.Games(p).size());
        for (std::size_t i = 0; i < seeds; ++i) {
            int seed = 0;
            for (const Pace p : kPaces)
                if (i < l.Games(p).size()) seed = l.Games(p)[i].seed;
            csv += std::to_string(l.level) + "," + l.name + "," + std::to_string(l.world) + "," +
                   std::to_string(seed);
            for (const Pace p : kPaces) {
                if (i >= l.Games(p).size()) {
                    // Five empty columns, each led by its comma, keep the later columns in place.
                    csv += ",,,,,";
                    continue;
                }
                const CheckedGame& g = l.Games(p)[i];
                csv += "," + g.outcome + "," + Fixed(g.timeLeft) + "," + std::to_string(g.score) +
                       "," + std::to_string(g.FinalScore()) + "," + std::to_string(g.stars);
            }
            csv += "\n";
        }
    }
    return csv;
}

// Expects findings that JudgeCheck has already filled in. The tables are built afresh from the
// games, and a world or third without played levels has no row.
std::string CheckSummary(const CheckFindings& f, int seeds, int cores, double seconds,
                         bool wholeCampaign) {
    std::string s = std::string(kSummaryStart) + "\n";
    for (const Pace p : kPaces) {
        s += p == Pace::Instant ? "The instant solver:\n\n" : "The paced player:\n\n";
        s += "| levels | games won | fewest seeds a level won, of " + std::to_string(seeds) +
             " | seeds a level must win | median time left (s) | median time left, games won "
             "(s) | games with 3 stars | with 2 stars or more |\n";
        s += "|---|---|---|---|---|---|---|---|\n";
        for (const auto& [key, g] : Groups(f, p)) {
            const auto [world, third] = key;
            // World 2's middle third starts at 99 + 1 + 33 = 133 and ends at 165.
            const int from = 99 * (world - 1) + 1 + (third < 0 ? 0 : 33 * third);
            const int to = third < 0 ? from + 98 : from + 32;
            const std::string name = third < 0
                                         ? "**world " + std::to_string(world) + "**"
                                         : std::string(kThirdNames[third]) + ", " +
                                               std::to_string(from) + "–" + std::to_string(to);
            // Below 10 seeds the only demand on wins is the instant solver's single one, so the
            // paced player's column shows a dash.
            const std::string needed = seeds >= 10 ? std::to_string(WinsNeeded(p, world, seeds))
                                       : p == Pace::Instant ? "1"
                                                            : "–";
            s += "| " + name + " | " + Percent(g.wins, g.games) + " | " + std::to_string(g.fewest) +
                 " | " + needed + " | " + Fixed(Median(g.left)) + " | " + Fixed(Median(g.won)) +
                 " | " + Percent(g.three, g.games) + " | " + Percent(g.twoOrMore, g.games) + " |\n";
        }
        s += "\n";
    }
    int games = 0;
    for (const CheckedLevel& l : f.levels)
        for (const auto& g : l.games)
            games += static_cast<int>(g.size());
    s += std::to_string(f.levels.size()) + " levels, " + std::to_string(seeds) +
         " seeds each, both players: " + std::to_string(games) + " games, " +
         (wholeCampaign ? "the whole campaign" : "a part of the campaign") + ": " +
         (f.ok() ? "every rule holds." : "rules broken:") + "\n";
    // Remembers whether a list was written, since a blank line has to close it before the text
    // that follows.
    bool listed = false;
    for (const CheckedLevel& l : f.levels)
        for (const std::string& b : l.broken) {
            s += "- " + Quoted(l.name, kQuotedPath) + ": " + b + "\n";
            listed = true;
        }
    for (const std::string& b : f.broken) {
        s += "- " + b + "\n";
        listed = true;
    }
    if (listed) s += "\n";
    s += "\nThe run took " + Fixed(seconds) + " s on " + std::to_string(cores) +
         (cores == 1 ? " core" : " cores") + ".\n";
    s += std::string(kSummaryEnd) + "\n";
    return s;
}

std::string WithSummary(const std::string& document, const std::string& summary) {
    const std::size_t from = document.find(kSummaryStart);
    const std::size_t end = document.find(kSummaryEnd);
    // Without both markers in the right order nothing is cut: the summary goes at the end, after a
    // blank line, with a newline first where the last line lacks one.
    if (from == std::string::npos || end == std::string::npos || end < from)
        return document + (document.empty() || document.back() == '\n' ? "" : "\n") + "\n" +
               summary;
    std::size_t to = end + std::string(kSummaryEnd).size();
    // The new summary ends in its own newline, so the old one is dropped with the old part;
    // otherwise each run would add a blank line.
    if (to < document.size() && document[to] == '\n') ++to;
    return document.substr(0, from) + summary + document.substr(to);
}

}  // namespace jc
