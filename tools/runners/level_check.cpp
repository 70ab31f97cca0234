// The level check. The maps are read and held to the structural rules here, in this process;
// each game is a child process of this binary (`--bot --bot-style solver --bot-pace instant`
// or `person`, `--print-state`), run `--jobs` at a time, whose two lines say how the game
// ended and whose stderr says whether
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

// The value of `key=` in a line of space-separated fields, or "".
std::string Field(const std::string& line, const std::string& key) {
    const std::string k = " " + key + "=";
    // The added space lets the first field match too, while the space in front of the key stops
    // "time" from matching inside a longer name such as "playtime=".
    const std::string padded = " " + line;
    const std::size_t at = padded.rfind(k);
    if (at == std::string::npos) return {};
    const std::size_t from = at + k.size();
    // For the last field find gives npos, and the huge length that results is cut by substr to the
    // end of the line. In "score=120 time=31.4" the key "time" yields "31.4".
    return padded.substr(from, padded.find(' ', from) - from);
}

std::string LastLine(const std::string& text) {
    // Trailing newlines go first, otherwise the text after the last newline would be empty for
    // output that ends in one.
    std::string t = text;
    while (!t.empty() && t.back() == '\n')
        t.pop_back();
    const std::size_t nl = t.rfind('\n');
    return nl == std::string::npos ? t : t.substr(nl + 1);
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Turns a finished child into a game: the last line of its stdout gives the figures, its stderr
// the reasons for a failure.
CheckedGame ReadGame(const ChildRun& run, int seed) {
    CheckedGame g;
    g.seed = seed;
    // Read before the failure test, so a game that failed later still reports its first fill.
    g.fillBound = run.err.find("[E401]") != std::string::npos;
    const std::string state = LastLine(run.out);
    // A game counts only when the process exited with 0 and its last line names an outcome;
    // otherwise the figures keep their defaults and fault says why.
    if (run.exitCode != 0 || Field(state, "outcome").empty()) {
        g.outcome = "failed";
        // The most telling cause comes first: a signal, then a broken board rule, then the bare
        // exit code with the first line of stderr.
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
    // A field absent from the line reads as "", which these conversions turn into 0.
    g.timeLeft = std::atof(Field(state, "time").c_str());
    g.score = std::atoll(Field(state, "score").c_str());
    g.stars = std::atoi(Field(state, "stars").c_str());
    // Without a final field finalScore stays -1, which tells FinalScore to work the value out
    // itself.
    if (const std::string final = Field(state, "final"); !final.empty())
        g.finalScore = std::atoll(final.c_str());
    return g;
}

struct Named {
    std::string name;
    int world = 1;
    int level = 1;
};

// Maps named by hand win over the campaign walk, and checkEvery is then ignored.
std::vector<Named> LevelsToCheck(const Options& o) {
    std::vector<Named> names;
    if (!o.checkMaps.empty()) {
        std::stringstream list(o.checkMaps);
        for (std::string name; std::getline(list, name, ',');)
            if (!name.empty()) {
                // The world comes from a leading 1, 2 or 3, and any other name is judged as world
                // 1. A list such as "2a,,test" gives "2a" in world 2 and "test" in world 1, with
                // the empty entry dropped.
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

int RunLevelCheck(const Options& o, const fs::path& assets) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<Named> names = LevelsToCheck(o);
    // The rules across levels need each level present, so a hand-made list or a sample turns them
    // off in JudgeCheck.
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
    struct RunOf {
        std::size_t level;
        int seed;
        Pace pace;
    };
    // Runs in step with runs: entry i says which level, seed and player runs[i] belongs to, since
    // a ChildRun does not carry them.
    std::vector<RunOf> runOf;
    {
        levels::GameMapReader reader(assets);
        for (const Named& n : names) {
            CheckedLevel l;
            l.name = n.name;
            l.world = n.world;
            l.level = n.level;
            const levels::MapRead read = reader.Read(n.name);
            // An unreadable map gets no games, but its level is still added so that the finding is
            // reported. A map that reads but breaks a rule is played all the same.
            if (!read.codes) {
                l.broken.push_back("map: " + read.error);
            } else {
                const levels::LevelReport report = levels::CheckLevel(*read.codes);
                for (const levels::Finding& b : report.broken)
                    l.broken.push_back(std::string(levels::RuleName(b.rule)) + ": " + b.detail);
                for (int seed = 1; seed <= seeds; ++seed)
                    for (const Pace p : kPaces) {
                        ChildRun run;
                        run.args = {"--headless",   "--bot",
                                    "--bot-style",  "solver",
                                    "--bot-pace",   p == Pace::Person ? "person" : "instant",
                                    "--assets",     assets.string(),
                                    "--map",        n.name,
                                    "--level",      std::to_string(n.level),
                                    "--seed",       std::to_string(seed),
                                    "--frames",     std::to_string(kFrameCap),
                                    "--print-state"};
                        runs.push_back(std::move(run));
                        // The level is pushed only after this loop, so the present size of
                        // findings.levels is the index it is about to get.
                        runOf.push_back({findings.levels.size(), seed, p});
                    }
            }
            findings.levels.push_back(std::move(l));
        }
    }
    std::fprintf(stderr, "jewels: checking %zu levels, %d seeds each, %d at a time\n", names.size(),
                 seeds, jobs);
    // A false result does not end the check: a game that did not start has exit code -1 and no
    // output, so ReadGame marks it failed and JudgeCheck reports it.
    if (!RunChildren(exe, runs, jobs)) std::fprintf(stderr, "jewels: some games did not start\n");
    for (std::size_t i = 0; i < runs.size(); ++i)
        findings.levels[runOf[i].level]
            .Games(runOf[i].pace)
            .push_back(ReadGame(runs[i], runOf[i].seed));
    // CheckCsv pairs the two players' games by position, so both lists must be in seed order.
    for (CheckedLevel& l : findings.levels)
        for (auto& games : l.games)
            std::sort(games.begin(), games.end(),
                      [](const CheckedGame& a, const CheckedGame& b) { return a.seed < b.seed; });
    // Has to follow the last game and precede all reporting, because the lines, the summary and
    // ok() read the broken lists it fills.
    JudgeCheck(findings, seeds, wholeCampaign);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    for (const CheckedLevel& l : findings.levels) {
        std::string line = Quoted(l.name, kQuotedPath) + (l.broken.empty() ? " ok" : " BROKEN");
        // A level without games prints only its name, its state and its findings.
        if (l.Played())
            for (const Pace p : kPaces) {
                const std::string word = PaceWord(p);
                char left[32];
                std::snprintf(left, sizeof left, "%.1f", l.MedianTimeLeft(p));
                line += " " + word + "-won=" + std::to_string(l.Wins(p)) + "/" +
                        std::to_string(l.Games(p).size()) + " " + word + "-time-left=" + left +
                        " " + word + "-best-stars=" + std::to_string(l.BestStars(p));
            }
        for (const std::string& b : l.broken)
            line += " | " + b;
        std::puts(line.c_str());
    }
    for (const std::string& b : findings.broken)
        std::printf("campaign BROKEN | %s\n", b.c_str());
    const std::string summary =
        CheckSummary(findings, seeds, UsableCores(), seconds, wholeCampaign);
    // A file that cannot be written raises the code to 2 below, even over a 1 for broken rules.
    int code = findings.ok() ? 0 : 1;
    if (!o.csv.empty()) {
        std::ofstream out(o.csv, std::ios::binary | std::ios::trunc);
        out << CheckCsv(findings);
        // Flushing here brings out a write error while it can still be reported; a failed open
        // shows up in the same test.
        if (!out.flush()) {
            std::fprintf(stderr, "jewels: cannot write %s\n", Quoted(o.csv, kQuotedPath).c_str());
            code = 2;
        }
    }
    if (!o.summary.empty()) {
        std::string document;
        // The old text is read in full before the file is opened for writing, since trunc empties
        // it. A file that does not exist yet gives an empty document.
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
