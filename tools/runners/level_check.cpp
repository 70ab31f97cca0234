// The level check. The maps are read and held to the structural rules here, in this process;
// each game is a child process of this binary (`--bot --bot-style solver --print-state`), run
// `--jobs` at a time, whose two lines say how the game ended and whose stderr says whether
// the first fill gave up (E401). A game still going at the frame cap (a board that keeps
// running out of moves stops the clock while it is rebuilt) counts as not won.
#include "tools/runners/level_check.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/quoted.h"
#include "play/WinUI.h"
#include "tools/levels/Campaign.h"
#include "tools/levels/LevelPlan.h"
#include "tools/levels/LevelRules.h"
#include "tools/levels/MapFile.h"
#include "tools/pool/process_pool.h"

namespace jc {

namespace fs = std::filesystem;

namespace {

// 205 s of clock from the play screen's start, and room for every rebuild on the way.
constexpr long long kFrameCap = 30000;

const char* const kSummaryStart = "<!-- level check: written by jewels --check-levels -->";
const char* const kSummaryEnd = "<!-- end of the level check -->";

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The value of `key=` in a line of space-separated fields, or "".
std::string Field(const std::string& line, const std::string& key) {
    const std::string k = " " + key + "=";
    const std::string padded = " " + line;
    const std::size_t at = padded.rfind(k);
    if (at == std::string::npos) return {};
    const std::size_t from = at + k.size();
    return padded.substr(from, padded.find(' ', from) - from);
}

std::string LastLine(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == '\n')
        t.pop_back();
    const std::size_t nl = t.rfind('\n');
    return nl == std::string::npos ? t : t.substr(nl + 1);
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

CheckedGame ReadGame(const ChildRun& run, int seed) {
    CheckedGame g;
    g.seed = seed;
    g.fillBound = run.err.find("[E401]") != std::string::npos;
    const std::string state = LastLine(run.out);
    if (run.exitCode != 0 || Field(state, "outcome").empty()) {
        g.outcome = "failed";
        if (run.signal)
            g.fault = "ended by signal " + std::to_string(run.signal);
        else if (const std::size_t at = run.err.find("board rule broken"); at != std::string::npos)
            g.fault = FirstLine(run.err.substr(at));
        else
            g.fault = "exit code " + std::to_string(run.exitCode) + ": " + FirstLine(run.err);
        return g;
    }
    g.outcome = Field(state, "outcome");
    if (g.outcome == "playing") g.outcome = "unfinished";
    g.timeLeft = std::atof(Field(state, "time").c_str());
    g.score = std::atoll(Field(state, "score").c_str());
    g.stars = std::atoi(Field(state, "stars").c_str());
    return g;
}

std::string Fixed(double v, int decimals = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// The final score as the win panel counts it: the points and the whole seconds left.
long long FinalScore(const CheckedGame& g) {
    if (g.outcome != "won") return g.score;
    return g.score + static_cast<long long>(std::floor(g.timeLeft)) * WinUI::kBonusPerSecond;
}

struct Named {
    std::string name;
    int world = 1;
    int level = 1;
};

std::vector<Named> LevelsToCheck(const Options& o) {
    std::vector<Named> names;
    if (!o.checkMaps.empty()) {
        std::stringstream list(o.checkMaps);
        for (std::string name; std::getline(list, name, ',');)
            if (!name.empty()) {
                const int w = name[0] >= '1' && name[0] <= '3' ? name[0] - '0' : 1;
                names.push_back({name, w, 1});
            }
        return names;
    }
    int index = 0;
    for (int w = 1; w <= levels::kWorlds; ++w)
        for (int n = 1; n <= levels::kLevelsPerWorld; ++n, ++index)
            if (index % o.checkEvery == 0) names.push_back({levels::LevelName(w, n), w, index + 1});
    return names;
}

}  // namespace

int CheckedLevel::Wins() const {
    return static_cast<int>(std::count_if(games.begin(), games.end(),
                                          [](const CheckedGame& g) { return g.outcome == "won"; }));
}

double CheckedLevel::MedianTimeLeft() const {
    std::vector<double> left;
    for (const CheckedGame& g : games)
        left.push_back(g.outcome == "won" ? g.timeLeft : 0);
    return Median(left);
}

int CheckedLevel::BestStars() const {
    int best = 0;
    for (const CheckedGame& g : games)
        best = std::max(best, g.stars);
    return best;
}

bool CheckFindings::ok() const {
    return broken.empty() && std::all_of(levels.begin(), levels.end(),
                                         [](const CheckedLevel& l) { return l.broken.empty(); });
}

int WinsNeeded(int world, int seeds) {
    const int tenths = world == 1 ? 8 : world == 2 ? 6 : 4;
    return (tenths * seeds + 9) / 10;
}

void JudgeCheck(CheckFindings& f, int seeds, bool wholeCampaign) {
    const bool full = seeds >= 10;
    for (CheckedLevel& l : f.levels) {
        if (l.games.empty()) continue;  // unreadable: said already
        for (const CheckedGame& g : l.games) {
            if (g.fillBound)
                l.broken.push_back("first-fill-bound: seed " + std::to_string(g.seed) +
                                   ": the first fill found no board with a move in 1,000 tries "
                                   "(E401)");
            if (!g.fault.empty())
                l.broken.push_back("game-failed: seed " + std::to_string(g.seed) + ": " + g.fault);
        }
        const int wins = l.Wins();
        if (wins == 0)
            l.broken.push_back("never-won: won in 0 of " + std::to_string(l.games.size()) +
                               " seeds");
        else if (full && wins < WinsNeeded(l.world, seeds))
            l.broken.push_back("too-few-wins: won in " + std::to_string(wins) + " of " +
                               std::to_string(seeds) + " seeds, world " + std::to_string(l.world) +
                               " asks " + std::to_string(WinsNeeded(l.world, seeds)));
    }
    if (!full || !wholeCampaign) return;
    std::map<int, std::vector<double>> left;
    std::map<int, int> levels, three, twoOrMore;
    for (const CheckedLevel& l : f.levels) {
        ++levels[l.world];
        for (const CheckedGame& g : l.games)
            left[l.world].push_back(g.outcome == "won" ? g.timeLeft : 0);
        three[l.world] += l.BestStars() >= 3;
        twoOrMore[l.world] += l.BestStars() >= 2;
    }
    const double m1 = Median(left[1]), m2 = Median(left[2]), m3 = Median(left[3]);
    if (!(m1 > m2 && m2 > m3))
        f.broken.push_back("median-time-left: " + Fixed(m1) + " s, " + Fixed(m2) + " s, " +
                           Fixed(m3) + " s in worlds 1, 2 and 3 do not fall");
    if (2 * three[1] < levels[1])
        f.broken.push_back("stars-world-1: the best seed earns 3 stars on " +
                           std::to_string(three[1]) + " of " + std::to_string(levels[1]) +
                           " levels, fewer than half");
    if (2 * twoOrMore[3] < levels[3])
        f.broken.push_back("stars-world-3: the best seed earns 2 stars or more on " +
                           std::to_string(twoOrMore[3]) + " of " + std::to_string(levels[3]) +
                           " levels, fewer than half");
}

std::string CheckCsv(const CheckFindings& f) {
    std::string csv = "level,name,world,seed,outcome,time_left,score,final_score,stars\n";
    for (const CheckedLevel& l : f.levels)
        for (const CheckedGame& g : l.games)
            csv += std::to_string(l.level) + "," + l.name + "," + std::to_string(l.world) + "," +
                   std::to_string(g.seed) + "," + g.outcome + "," + Fixed(g.timeLeft) + "," +
                   std::to_string(g.score) + "," + std::to_string(FinalScore(g)) + "," +
                   std::to_string(g.stars) + "\n";
    return csv;
}

std::string CheckSummary(const CheckFindings& f, int seeds, int cores, double seconds,
                         bool wholeCampaign) {
    struct World {
        int levels = 0, games = 0, wins = 0, fewest = 1 << 30, three = 0, twoOrMore = 0;
        std::vector<double> left, won;
        std::vector<double> finals;
    };
    std::map<int, World> worlds;
    for (const CheckedLevel& l : f.levels) {
        World& w = worlds[l.world];
        ++w.levels;
        w.fewest = std::min(w.fewest, l.Wins());
        w.three += l.BestStars() >= 3;
        w.twoOrMore += l.BestStars() >= 2;
        for (const CheckedGame& g : l.games) {
            ++w.games;
            const bool won = g.outcome == "won";
            w.wins += won;
            w.left.push_back(won ? g.timeLeft : 0);
            if (won) w.won.push_back(g.timeLeft);
            w.finals.push_back(double(FinalScore(g)));
        }
    }
    std::string s = std::string(kSummaryStart) + "\n";
    s += "| per world |";
    std::string sep = "|---|";
    for (const auto& [n, w] : worlds) {
        s += " world " + std::to_string(n) + " |";
        sep += "---|";
    }
    s += "\n" + sep + "\n";
    const auto row = [&](const std::string& what, auto&& value) {
        s += "| " + what + " |";
        for (const auto& [n, w] : worlds)
            s += " " + value(n, w) + " |";
        s += "\n";
    };
    const auto percent = [](int part, int whole) {
        return std::to_string(part) + " (" +
               std::to_string(whole ? (100 * part + whole / 2) / whole : 0) + "%)";
    };
    row("levels checked", [](int, const World& w) { return std::to_string(w.levels); });
    row("games won", [&](int, const World& w) { return percent(w.wins, w.games); });
    row("seeds won by the hardest level, of " + std::to_string(seeds),
        [](int, const World& w) { return std::to_string(w.fewest); });
    row("seeds a level must win", [&](int n, const World&) {
        return seeds >= 10 ? std::to_string(WinsNeeded(n, seeds)) : std::string("1");
    });
    row("median time left, all games (s)",
        [](int, const World& w) { return Fixed(Median(w.left)); });
    row("median time left, games won (s)",
        [](int, const World& w) { return Fixed(Median(w.won)); });
    row("median final score", [](int, const World& w) { return Fixed(Median(w.finals), 0); });
    row("levels whose best seed earns 3 stars",
        [&](int, const World& w) { return percent(w.three, w.levels); });
    row("levels whose best seed earns 2 stars or more",
        [&](int, const World& w) { return percent(w.twoOrMore, w.levels); });
    int brokenLevels = 0;
    for (const CheckedLevel& l : f.levels)
        brokenLevels += !l.broken.empty();
    s += "\n";
    s += std::to_string(f.levels.size()) + " levels, " + std::to_string(seeds) + " seeds each, " +
         (wholeCampaign ? "the whole campaign" : "a part of the campaign") + ": " +
         (f.ok() ? "every rule holds." : "rules broken:") + "\n";
    for (const CheckedLevel& l : f.levels)
        for (const std::string& b : l.broken)
            s += "- " + l.name + ": " + b + "\n";
    for (const std::string& b : f.broken)
        s += "- " + b + "\n";
    if (brokenLevels) s += "\n";
    s += "\nThe run took " + Fixed(seconds) + " s on " + std::to_string(cores) +
         (cores == 1 ? " core" : " cores") + ".\n";
    s += std::string(kSummaryEnd) + "\n";
    return s;
}

std::string WithSummary(const std::string& document, const std::string& summary) {
    const std::size_t from = document.find(kSummaryStart);
    const std::size_t end = document.find(kSummaryEnd);
    if (from == std::string::npos || end == std::string::npos || end < from)
        return document + (document.empty() || document.back() == '\n' ? "" : "\n") + "\n" +
               summary;
    std::size_t to = end + std::string(kSummaryEnd).size();
    if (to < document.size() && document[to] == '\n') ++to;
    return document.substr(0, from) + summary + document.substr(to);
}

int RunLevelCheck(const Options& o, const fs::path& assets) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Named> names = LevelsToCheck(o);
    const bool wholeCampaign = o.checkMaps.empty() && o.checkEvery == 1;
    const int seeds = o.checkSeeds;
    const int jobs = o.jobs ? *o.jobs : UsableCores();
    const std::string exe = SelfExe();
    if (exe.empty()) {
        std::fprintf(stderr, "jewels: cannot find this program's own binary\n");
        return 2;
    }
    CheckFindings findings;
    std::vector<ChildRun> runs;
    std::vector<std::pair<std::size_t, int>> runOf;  // level index and seed of each run
    {
        levels::GameMapReader reader(assets);
        for (const Named& n : names) {
            CheckedLevel l;
            l.name = n.name;
            l.world = n.world;
            l.level = n.level;
            const levels::MapRead read = reader.Read(n.name);
            if (!read.codes) {
                l.broken.push_back("map: " + read.error);
            } else {
                const levels::LevelReport report = levels::CheckLevel(*read.codes);
                for (const levels::Finding& b : report.broken)
                    l.broken.push_back(std::string(levels::RuleName(b.rule)) + ": " + b.detail);
                for (int seed = 1; seed <= seeds; ++seed) {
                    ChildRun run;
                    run.args = {"--headless",   "--bot",
                                "--bot-style",  "solver",
                                "--assets",     assets.string(),
                                "--map",        n.name,
                                "--level",      std::to_string(n.level),
                                "--seed",       std::to_string(seed),
                                "--frames",     std::to_string(kFrameCap),
                                "--print-state"};
                    runs.push_back(std::move(run));
                    runOf.push_back({findings.levels.size(), seed});
                }
            }
            findings.levels.push_back(std::move(l));
        }
    }
    std::fprintf(stderr, "jewels: checking %zu levels, %d seeds each, %d at a time\n", names.size(),
                 seeds, jobs);
    if (!RunChildren(exe, runs, jobs)) std::fprintf(stderr, "jewels: some games did not start\n");
    for (std::size_t i = 0; i < runs.size(); ++i)
        findings.levels[runOf[i].first].games.push_back(ReadGame(runs[i], runOf[i].second));
    for (CheckedLevel& l : findings.levels)
        std::sort(l.games.begin(), l.games.end(),
                  [](const CheckedGame& a, const CheckedGame& b) { return a.seed < b.seed; });
    JudgeCheck(findings, seeds, wholeCampaign);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    for (const CheckedLevel& l : findings.levels) {
        std::string line = l.name + (l.broken.empty() ? " ok" : " BROKEN");
        if (!l.games.empty())
            line += " won=" + std::to_string(l.Wins()) + "/" + std::to_string(l.games.size()) +
                    " median-time-left=" + Fixed(l.MedianTimeLeft()) +
                    " best-stars=" + std::to_string(l.BestStars());
        for (const std::string& b : l.broken)
            line += " | " + b;
        std::puts(line.c_str());
    }
    for (const std::string& b : findings.broken)
        std::printf("campaign BROKEN | %s\n", b.c_str());
    const std::string summary =
        CheckSummary(findings, seeds, UsableCores(), seconds, wholeCampaign);
    int code = findings.ok() ? 0 : 1;
    if (!o.csv.empty()) {
        std::ofstream out(o.csv, std::ios::binary | std::ios::trunc);
        out << CheckCsv(findings);
        if (!out.flush()) {
            std::fprintf(stderr, "jewels: cannot write %s\n", Quoted(o.csv, kQuotedPath).c_str());
            code = 2;
        }
    }
    if (!o.summary.empty()) {
        std::string document;
        if (std::ifstream in(o.summary, std::ios::binary); in) {
            std::stringstream text;
            text << in.rdbuf();
            document = text.str();
        }
        std::ofstream out(o.summary, std::ios::binary | std::ios::trunc);
        out << WithSummary(document, summary);
        if (!out.flush()) {
            std::fprintf(stderr, "jewels: cannot write %s\n",
                         Quoted(o.summary, kQuotedPath).c_str());
            code = 2;
        }
    }
    std::fprintf(stderr, "jewels: %s in %.0f s\n",
                 findings.ok() ? "every rule holds" : "rules broken", seconds);
    return code;
}

}  // namespace jc
