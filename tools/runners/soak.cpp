// The soak. Every game is a child process of this binary (or of --soak-exe): `--bot` checks
// the board rules after every frame and ends with exit code 1 on the first broken one, and a
// sanitizer build stops a child on its first report, so a fault shows as the child's exit.
// Each child records its input (`--record`); the script of a game that failed is kept, the
// others are removed. A child that a sanitizer stops writes no script, so its command line is
// kept beside it: the bot plays the same game for the same seed. The long session, whose
// memory is judged, always runs on this build's player's binary, so a normal build can drive a
// sanitizer build's games and still weigh its own memory.
#include "tools/runners/soak.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/quoted.h"
#include "platform/sanitized.h"
#include "tools/levels/Campaign.h"
#include "tools/levels/LevelPlan.h"
#include "tools/pool/process_pool.h"
#include "tools/runners/soak_verdicts.h"

namespace jc {

namespace fs = std::filesystem;

namespace {

// 205 s of clock, the rebuilds on the way and the monkey's pauses.
constexpr long long kCampaignFrames = 30000;

// Built with AddressSanitizer, its memory is the quarantine's, not the game's.
constexpr bool kSanitized = kAddressSanitized;

struct Game {
    std::string tag;  // "3-042-monkey-4", "classic-solver-17"
    std::vector<std::string> args;
};

// The player's binary of this build, `jewels` beside this one, whose memory is the one a player
// meets (and the one the memory rule was set for); this binary when it is not there.
std::string PlayersBinary(const std::string& self) {
    std::error_code ec;
    const fs::path beside = fs::path(self).parent_path() / "jewels";
    return fs::exists(beside, ec) ? beside.string() : self;
}

std::string Quoted(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& a : args)
        line += (line.empty() ? "" : " ") + a;
    return line;
}

}  // namespace

int RunSoak(const Options& o, const fs::path& assets) {
    const auto started = std::chrono::steady_clock::now();
    const std::string self = SelfExe();
    const std::string exe = o.soakExe.empty() ? self : o.soakExe;
    if (self.empty()) {
        std::fprintf(stderr, "jewels: cannot find this program's own binary\n");
        return 2;
    }
    const fs::path out = o.soakOut;
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "jewels: cannot make the folder %s\n",
                     Quoted(out.string(), kQuotedPath).c_str());
        return 2;
    }
    const std::vector<std::string> common = {"--headless", "--bot", "--assets", assets.string()};
    std::vector<Game> games;
    const int total = levels::kWorlds * levels::kLevelsPerWorld;
    const int count = std::min(o.soakLevels, total);
    for (int i = 0; i < count; ++i) {
        // Spread over the campaign, first and last level included.
        const int index = count > 1 ? i * (total - 1) / (count - 1) : 0;
        const int world = index / levels::kLevelsPerWorld + 1;
        const int number = index % levels::kLevelsPerWorld + 1;
        const std::string name = levels::LevelName(world, number);
        for (const char* style : {"solver", "monkey"})
            for (int seed = 1; seed <= o.soakSeeds; ++seed) {
                Game g{name + "-" + style + "-" + std::to_string(seed), common};
                g.args.insert(
                    g.args.end(),
                    {"--bot-style", style, "--map", name, "--level", std::to_string(index + 1),
                     "--seed", std::to_string(seed), "--frames", std::to_string(kCampaignFrames)});
                games.push_back(std::move(g));
            }
    }
    for (int i = 0; i < o.soakClassic; ++i) {
        const char* style = i % 2 ? "monkey" : "solver";
        const std::string seed = std::to_string(i / 2 + 1);
        Game g{std::string("classic-") + style + "-" + seed, common};
        g.args.insert(g.args.end(), {"--bot-style", style, "--mode", "classic", "--seed", seed,
                                     "--frames", std::to_string(o.soakFrames)});
        games.push_back(std::move(g));
    }
    std::vector<ChildRun> runs;
    for (const Game& g : games) {
        ChildRun run;
        run.args = g.args;
        run.args.insert(run.args.end(), {"--record", (out / (g.tag + ".script")).string()});
        runs.push_back(std::move(run));
    }
    // The long session: the campaign from its first level in one process, with its memory.
    const bool session = o.soakSession > 0;
    if (session) {
        ChildRun run;
        run.exe = PlayersBinary(self);
        run.args = common;
        run.args.insert(run.args.end(),
                        {"--bot-style", "solver", "--bot-session", "--map", "1-001", "--level", "1",
                         "--seed", "1", "--frames", std::to_string(o.soakSession), "--memory-every",
                         std::to_string(std::max(1LL, o.soakSession / 100))});
        runs.push_back(std::move(run));
    }
    const int jobs = o.jobs ? *o.jobs : UsableCores();
    std::fprintf(stderr, "jewels: soaking %zu games%s, %d at a time\n", games.size(),
                 session ? " and a long session" : "", jobs);
    RunChildren(exe, runs, jobs);

    int failed = 0;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const ChildRun& run = runs[i];
        const fs::path script = out / (games[i].tag + ".script");
        const std::string fault = SoakFault(run.exitCode, run.signal, run.err);
        if (fault.empty()) {
            fs::remove(script, ec);
            continue;
        }
        ++failed;
        const std::string command = "jewels " + Quoted(games[i].args);
        std::ofstream(out / (games[i].tag + ".txt")) << command << "\n\n" << run.err;
        std::printf("FAILED %s: %s\n  %s\n  %s\n", games[i].tag.c_str(), fault.c_str(),
                    fs::exists(script, ec) ? ("replay: jewels --replay " + script.string() +
                                              " --headless --check-rules")
                                                 .c_str()
                                           : "no input script (the process was stopped)",
                    ("again: " + command).c_str());
    }
    std::printf("soak: %zu games, %d failed\n", games.size(), failed);
    bool memoryOk = true;
    if (session) {
        const ChildRun& run = runs.back();
        const std::string fault = SoakFault(run.exitCode, run.signal, run.err);
        std::vector<long long> samples;
        const std::size_t at = run.out.rfind("memory-kb=");
        if (at != std::string::npos) {
            std::stringstream list(run.out.substr(at + 10));
            for (std::string kb; std::getline(list, kb, ',');)
                samples.push_back(std::atoll(kb.c_str()));
        }
        const auto field = [&](const std::string& key) {
            const std::size_t from = run.out.find(" " + key + "=");
            if (from == std::string::npos) return std::string("?");
            const std::size_t value = from + key.size() + 2;
            return run.out.substr(value, run.out.find_first_of(" \n", value) - value);
        };
        const std::string won = " " + field("won") + " levels won, " + field("lost") + " lost";
        if (!fault.empty()) {
            ++failed;
            std::printf("FAILED the long session: %s\n", fault.c_str());
        } else if (kSanitized) {
            std::printf("session: %lld frames,%s; memory not judged under the sanitizers\n",
                        o.soakSession, won.c_str());
        } else {
            const MemoryVerdict v = JudgeMemory(samples);
            memoryOk = v.flat;
            std::printf(
                "session: %lld frames,%s; resident memory %lld kB early, %lld kB late "
                "(%zu samples): %s\n",
                o.soakSession, won.c_str(), v.firstKb, v.lastKb, samples.size(),
                v.flat ? "flat" : "GROWING");
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "jewels: soak done in %.0f s%s\n", seconds,
                 failed ? "; failing games are in the soak folder" : "");
    if (!failed && fs::is_empty(out, ec)) fs::remove(out, ec);
    return failed == 0 && memoryOk ? 0 : 1;
}

}  // namespace jc
