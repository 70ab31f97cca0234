// Command-line parsing: a table of options, each with its value kind and help line.
#include "app/options.h"

#include <charconv>
#include <functional>
#include <utility>

#include "platform/quoted.h"

namespace jc {

namespace {

// One row of the option table. ParseOptions matches `name`, uses `value` to decide whether an
// argument follows, and calls `apply`; UsageText prints the same row, so a new option needs only a
// new entry here.
struct OptionSpec {
    const char* name;
    const char* value;  // nullptr: a flag without a value
    // A string rather than a literal pointer, because the help of --soak-levels is put together at
    // run time from Campaign::kLevels.
    std::string help;
    // A flag's function is handed an empty string. An error returned here ends the parse, so a
    // function checks its value before it stores anything.
    std::function<std::string(Options&, const std::string&)> apply;  // returns an error or ""
};

// Accepts the text only when all of it is one number that fits T. "60" passes; "60fps", " 60" and
// "+60" do not, nor does a value too large for the type.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops quietly at the first character it cannot use, so for "60fps" it reports
    // success with `ptr` at the "f". Comparing with `end` is what refuses it. `out` may already be
    // 60 by then, so callers must not use it after false.
    return ec == std::errc() && ptr == end;
}

// Built on the first call and kept for the rest of the run, so pointers to its entries stay valid.
// The order of the entries is the order of the help text.
const std::vector<OptionSpec>& Specs() {
    static const std::vector<OptionSpec> specs = {
        {"--help", nullptr, "show this help and exit",
         [](Options& o, const std::string&) {
             // Only sets the flag. The arguments after it are still parsed and the combination
             // still checked, so a result can hold both `help` and an error.
             o.help = true;
             return std::string();
         }},
        {"--headless", nullptr, "run without a window, on a fixed 1/60 s step",
         [](Options& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--bot", nullptr,
         "the bot plays, then prints what it did (needs --headless, --frames, --mode or --map)",
         [](Options& o, const std::string&) {
             o.bot = true;
             return std::string();
         }},
        {"--bot-style", "STYLE",
         "finder (the default: plays the move finder's moves on a quiet board), solver (plays "
         "the move that does most for the level: layers, locks and ice, then the star) or "
         "monkey (taps, drags, moves and the back key at random moments, seeded)",
         [](Options& o, const std::string& v) {
             if (v != "finder" && v != "solver" && v != "monkey")
                 return "--bot-style is finder, solver or monkey, not " + Quoted(v);
             o.botStyle = v;
             // Records that the option was typed, which the text alone cannot show: "finder" is
             // also the default, and CheckOptions refuses even `--bot-style finder` without --bot.
             o.botStyleGiven = true;
             return std::string();
         }},
        {"--bot-pace", "PACE",
         "instant (the default: the bot swaps as soon as the board is ready) or person (the "
         "solver looks a few seconds before each swap and now and then errs; needs --bot-style "
         "solver)",
         [](Options& o, const std::string& v) {
             if (v != "instant" && v != "person")
                 return "--bot-pace is instant or person, not '" + v + "'";
             o.botPace = v;
             return std::string();
         }},
        {"--bot-session", nullptr,
         "after a won or lost level the bot takes the panel's next or restart and plays on, "
         "until --frames (campaign only)",
         [](Options& o, const std::string&) {
             o.botSession = true;
             return std::string();
         }},
        {"--bot-keys", nullptr,
         "the bot plays through the keys: the board's cursor, Space and an arrow for a move, "
         "Enter on a panel (finder or solver)",
         [](Options& o, const std::string&) {
             o.botKeys = true;
             return std::string();
         }},
        {"--memory-every", "N",
         "the bot samples the process's resident memory every N frames and ends its line with "
         "memory-kb=K,K,...",
         [](Options& o, const std::string& v) {
             long long n = 0;
             // The order of the test matters: `n` is compared only once ParseNumber has succeeded.
             // Zero is refused because a sample every 0 frames has no meaning.
             if (!ParseNumber(v, n) || n < 1)
                 return "--memory-every needs a whole number >= 1, not " + Quoted(v);
             o.memoryEvery = n;
             return std::string();
         }},
        {"--check-rules", nullptr,
         "check the board rules after every frame of a headless run; the first broken one ends "
         "it with exit code 1 (the bot always checks)",
         [](Options& o, const std::string&) {
             o.checkRules = true;
             return std::string();
         }},
        {"--frames", "N", "run N frames, then exit (N >= 0)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             // Zero frames is a valid request; negative numbers parse, as the type is signed, and
             // are then refused by the range test.
             if (!ParseNumber(v, n) || n < 0)
                 return "--frames needs a whole number >= 0, not " + Quoted(v);
             o.frames = n;
             return std::string();
         }},
        {"--seed", "S", "seed of the random generator (default: the clock)",
         [](Options& o, const std::string& v) {
             std::uint64_t s = 0;
             // No range test is needed: for an unsigned type from_chars takes no minus sign, so
             // "-1" fails to parse, and the largest seed is 18446744073709551615.
             if (!ParseNumber(v, s)) return "--seed needs a whole number >= 0, not " + Quoted(v);
             o.seed = s;
             return std::string();
         }},
        {"--assets", "DIR",
         "folder of the game's assets (default: beside the binary, else the source tree's assets/)",
         [](Options& o, const std::string& v) {
             // An empty value can arrive as `--assets=` or as an empty argument. It is refused
             // here and in the other file, folder and name options.
             if (v.empty()) return std::string("--assets needs a folder");
             o.assets = v;
             return std::string();
         }},
        {"--store", "PATH", "save file to use (default: $XDG_DATA_HOME/jewel-cascade/save.db)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--store needs a file path");
             o.store = v;
             return std::string();
         }},
        {"--mode", "MODE", "start on the play screen: classic or campaign",
         [](Options& o, const std::string& v) {
             // Since only these two words are stored, an empty `mode` means that the option was
             // not given, and CheckOptions relies on that.
             if (v != "classic" && v != "campaign")
                 return "--mode is classic or campaign, not " + Quoted(v);
             o.mode = v;
             return std::string();
         }},
        {"--map", "NAME",
         "level map to play (Maps/NAME); campaign unless --mode classic (default classic)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--map needs a map name");
             // Leaves `mode` alone: a map without a mode stays visible as such to CheckOptions,
             // which accepts either option as a way to start a game.
             o.map = v;
             return std::string();
         }},
        {"--level", "N", "level number of the campaign map (default 1)",
         [](Options& o, const std::string& v) {
             int n = 0;
             // Levels count from 1, so 0 is refused together with the negative numbers.
             if (!ParseNumber(v, n) || n < 1)
                 return "--level needs a whole number >= 1, not " + Quoted(v);
             o.level = n;
             return std::string();
         }},
        {"--print-board", nullptr, "after the last frame, print the board (needs --frames)",
         [](Options& o, const std::string&) {
             o.printBoard = true;
             return std::string();
         }},
        {"--print-state", nullptr,
         "when the run ends, print one line of the game's state (scene, mode, level, score, "
         "clock or bar, outcome, pause, stars)",
         [](Options& o, const std::string&) {
             o.printState = true;
             return std::string();
         }},
        {"--record", "FILE", "write the run's input to FILE as an input script (see --replay)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--record needs a file");
             o.record = v;
             return std::string();
         }},
        {"--replay", "FILE",
         "play the input script FILE (its seed, start options and events) instead of live "
         "input, headless or in the window, until its frames or the game's end",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--replay needs a file");
             // A non-empty path is itself the sign of a replay; CheckOptions tests it to loosen
             // the --frames rules and to refuse options that the script decides.
             o.replay = v;
             return std::string();
         }},
        {"--screenshot", "FILE",
         "run --frames N without a display, then write what the window shows as a PNG",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--screenshot needs a file");
             o.screenshot = v;
             return std::string();
         }},
        {"--renderer", "R",
         "auto, software or accelerated: SDL's renderer for the window (default auto: the "
         "software one where OpenGL would be a software rasteriser)",
         [](Options& o, const std::string& v) {
             if (v != "auto" && v != "software" && v != "accelerated")
                 return "--renderer is auto, software or accelerated, not " + Quoted(v);
             o.renderer = v;
             return std::string();
         }},
        {"--software", nullptr, "the same as --renderer software",
         [](Options& o, const std::string&) {
             // Writes the same field as --renderer, so when both are given the later one on the
             // command line wins.
             o.renderer = "software";
             return std::string();
         }},
        {"--timing", nullptr,
         "at exit, print the renderer picked and why, when the first frame showed and how many "
         "frames were drawn",
         [](Options& o, const std::string&) {
             o.timing = true;
             return std::string();
         }},
        {"--check-levels", nullptr,
         "hold every level to the level rules and play it with the solver bot, one process a "
         "game; exit code 1 when a rule breaks (see docs/levels.md)",
         [](Options& o, const std::string&) {
             o.checkLevels = true;
             return std::string();
         }},
        {"--check-seeds", "N", "seeds the level check plays each level with (default 10)",
         [](Options& o, const std::string& v) {
             int n = 0;
             // Bounded on both sides; 1 and 1000 themselves are allowed.
             if (!ParseNumber(v, n) || n < 1 || n > 1000)
                 return "--check-seeds needs a whole number from 1 to 1000, not " + Quoted(v);
             o.checkSeeds = n;
             return std::string();
         }},
        {"--check-every", "N", "the level check takes every Nth level of the campaign (default 1)",
         [](Options& o, const std::string& v) {
             int n = 0;
             if (!ParseNumber(v, n) || n < 1)
                 return "--check-every needs a whole number >= 1, not " + Quoted(v);
             o.checkEvery = n;
             return std::string();
         }},
        {"--check-maps", "A,B", "the level check takes these maps instead of the campaign",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--check-maps needs map names");
             // The list is kept as typed, commas included; neither its splitting nor the map names
             // are checked at this point.
             o.checkMaps = v;
             return std::string();
         }},
        {"--soak", nullptr,
         "play the bot (solver and monkey) on the campaign and in classic games, one process a "
         "game with the board rules checked, then a long session with its memory; exit code 1 "
         "when a game fails (see docs/reliability.md)",
         [](Options& o, const std::string&) {
             o.soak = true;
             return std::string();
         }},
        {"--soak-levels", "N",
         "campaign levels the soak plays, spread over it (default " +
             std::to_string(Campaign::kLevels) + ")",
         [](Options& o, const std::string& v) {
             int n = 0;
             // Zero is accepted, as it is for --soak-classic and --soak-session, whereas
             // --soak-seeds and --soak-frames need at least 1.
             if (!ParseNumber(v, n) || n < 0)
                 return "--soak-levels needs a whole number >= 0, not " + Quoted(v);
             o.soakLevels = n;
             return std::string();
         }},
        {"--soak-seeds", "N", "seeds a level, for each bot style (default 5)",
         [](Options& o, const std::string& v) {
             int n = 0;
             if (!ParseNumber(v, n) || n < 1 || n > 1000)
                 return "--soak-seeds needs a whole number from 1 to 1000, not " + Quoted(v);
             o.soakSeeds = n;
             return std::string();
         }},
        {"--soak-classic", "N", "classic games the soak plays, the styles in turn (default 1000)",
         [](Options& o, const std::string& v) {
             int n = 0;
             if (!ParseNumber(v, n) || n < 0)
                 return "--soak-classic needs a whole number >= 0, not " + Quoted(v);
             o.soakClassic = n;
             return std::string();
         }},
        {"--soak-frames", "N", "frames a classic soak game may last (default 20000)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseNumber(v, n) || n < 1)
                 return "--soak-frames needs a whole number >= 1, not " + Quoted(v);
             o.soakFrames = n;
             return std::string();
         }},
        {"--soak-session", "N",
         "frames of the soak's long campaign session, its memory sampled (default 2000000; 0 "
         "none)",
         [](Options& o, const std::string& v) {
             long long n = 0;
             if (!ParseNumber(v, n) || n < 0)
                 return "--soak-session needs a whole number >= 0, not " + Quoted(v);
             o.soakSession = n;
             return std::string();
         }},
        {"--soak-out", "DIR", "where the soak keeps failing games (default soak-failures)",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--soak-out needs a folder");
             o.soakOut = v;
             return std::string();
         }},
        {"--soak-exe", "FILE",
         "the binary the soak plays its games with (default: this one), such as a sanitizer "
         "build",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--soak-exe needs a file");
             // An empty `soakExe` stands for the default binary, so CheckOptions can tell that the
             // option was given from the text being non-empty.
             o.soakExe = v;
             return std::string();
         }},
        {"--jobs", "N",
         "games the level check or the soak runs at once (default: the usable cores)",
         [](Options& o, const std::string& v) {
             int n = 0;
             // Both ends are included: 1 runs the games one after another, and 256 is the most
             // that may run at once.
             if (!ParseNumber(v, n) || n < 1 || n > 256)
                 return "--jobs needs a whole number from 1 to 256, not " + Quoted(v);
             o.jobs = n;
             return std::string();
         }},
        {"--csv", "FILE", "the level check writes a line per game into FILE",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--csv needs a file");
             o.csv = v;
             return std::string();
         }},
        {"--summary", "FILE",
         "the level check writes its figures into the Markdown FILE, between its own markers",
         [](Options& o, const std::string& v) {
             if (v.empty()) return std::string("--summary needs a file");
             o.summary = v;
             return std::string();
         }},
        {"--ads", "SDK",
         "house or offline: the game's own ads, or none as with no network (default: house in "
         "a window, offline for --screenshot, a recording SDK headless)",
         [](Options& o, const std::string& v) {
             // The recording SDK has no name here. ChooseAds picks it when `ads` is left empty in
             // a headless run, which is why an empty value must never be stored.
             if (v != "house" && v != "offline")
                 return "--ads is house or offline, not " + Quoted(v);
             o.ads = v;
             return std::string();
         }},
        {"--verbose", nullptr,
         "also write the log's detail lines on stderr, the advertising events among them",
         [](Options& o, const std::string&) {
             o.verbose = true;
             return std::string();
         }},
    };
    return specs;
}

}  // namespace

// Goes through the arguments from left to right, finds each in the table and lets its entry store
// the value. The first error ends the parse, with the options before it already applied, so a
// caller must look at `error` before using `options`. The rules between options are checked once
// at the end.
ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits `--name=value` at the first equals sign only: `--map=a=b` gives the name `--map`
        // and the value `a=b`. An argument that does not start with `--` is left whole and matches
        // no entry.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            // The value has to be taken before the next line cuts it off `arg`.
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            // An empty value does not show whether an equals sign was there. With this flag,
            // `--record=` is reported as empty instead of taking the next argument as its file.
            inlineValue = true;
        }
        const OptionSpec* spec = nullptr;
        // Names must match in full, with no abbreviations. They are unique in the table, so going
        // on after a match changes nothing.
        for (const OptionSpec& s : Specs())
            if (arg == s.name) spec = &s;
        if (!spec) {
            // Quotes the argument as it was typed, including any `=value` part that has been cut
            // from `arg`.
            result.error = "unknown option " + Quoted(args[i]) + " (see --help)";
            return result;
        }
        if (spec->value && !inlineValue) {
            // The value is the next argument, whatever it looks like: in `--map --level` the map
            // name is `--level`. Only the end of the list counts as a missing value.
            if (i + 1 >= args.size()) {
                result.error = std::string(spec->name) + " needs a value " + spec->value;
                return result;
            }
            // Advances `i` past the value, so that the loop does not read it as an option of its
            // own.
            value = args[++i];
        } else if (!spec->value && inlineValue) {
            result.error = std::string(spec->name) + " takes no value";
            return result;
        }
        // Each entry overwrites its field, so of `--level 2 --level 5` the 5 remains.
        if (std::string e = spec->apply(result.options, value); !e.empty()) {
            result.error = e;
            return result;
        }
    }
    // Runs only when every argument has been applied, so the order in which options are typed
    // cannot break a rule between them.
    result.error = CheckOptions(result.options);
    return result;
}

// Holds the combination of options to the rules that no single entry can see. Returns the first
// broken one, or an empty string. The order counts: later tests lean on what earlier ones have
// ruled out, so a new rule belongs after those it assumes.
std::string CheckOptions(const Options& o) {
    // These options are recognised by differing from their defaults, 10 seeds and every level. The
    // literals must therefore follow the defaults in Options, or a plain run would be refused.
    // Typing a default, such as `--check-seeds 10`, looks the same as leaving it out.
    const bool checkOnly = o.checkSeeds != 10 || o.checkEvery != 1 || !o.checkMaps.empty() ||
                           !o.csv.empty() || !o.summary.empty();
    if (checkOnly && !o.checkLevels)
        return "--check-seeds, --check-every, --check-maps, --csv and --summary need "
               "--check-levels";
    // A default-made Options supplies the values to compare with, so a changed soak default needs
    // no change here.
    const Options plain;
    const bool soakOnly = o.soakLevels != plain.soakLevels || o.soakSeeds != plain.soakSeeds ||
                          o.soakClassic != plain.soakClassic || o.soakFrames != plain.soakFrames ||
                          o.soakSession != plain.soakSession || o.soakOut != plain.soakOut ||
                          !o.soakExe.empty();
    if (soakOnly && !o.soak) return "the --soak- options need --soak";
    // --jobs serves both kinds of run, so it is kept out of the two groups above and is satisfied
    // by either.
    if (o.jobs && !o.soak && !o.checkLevels) return "--jobs needs --check-levels or --soak";
    if (o.soak && o.checkLevels) return "--soak and --check-levels are two runs; take one";
    // Both runs choose their own games and lengths, so the options that pick or record a single
    // game are refused.
    if ((o.checkLevels || o.soak) && (o.bot || !o.mode.empty() || !o.map.empty() || o.frames ||
                                      !o.replay.empty() || !o.record.empty()))
        return "--check-levels and --soak play their own games; leave out --bot, --mode, --map, "
               "--frames, --record and --replay";
    // Kept for the tests further down: a script's args line may supply the frame count, which is
    // not known until the file is read.
    const bool replay = !o.replay.empty();
    if (replay && o.bot) return "--replay plays its script's input; it cannot be --bot";
    // ReplayFromText overwrites these three from the script, so a value typed here would be lost
    // without a word. --frames is not in the list because the command line's count wins over the
    // script's.
    if (replay && (!o.mode.empty() || !o.map.empty() || o.level))
        return "--replay starts the game as its script's args line says; leave out --mode, "
               "--map and --level";
    // A bot run must have no window, a frame limit and a game to start in; either --mode or --map
    // is enough for the last.
    if (o.bot && (!o.headless || !o.frames || (o.mode.empty() && o.map.empty())))
        return "--bot needs --headless, --frames N and --mode or --map";
    if (o.botStyleGiven && !o.bot) return "--bot-style needs --bot";
    // Needs no test of --bot: the style can only be "solver" if --bot-style was typed, and the
    // line before has already required --bot for that.
    if (o.botPace != "instant" && o.botStyle != "solver")
        return "--bot-pace person plays the solver: it needs --bot --bot-style solver";
    if ((o.botSession || o.memoryEvery) && !o.bot)
        return "--bot-session and --memory-every need --bot";
    // Only a typed `classic` is refused. With no mode the bot rule above has already required a
    // map, and a map alone means the campaign.
    if (o.botSession && o.mode == "classic") return "--bot-session plays the campaign";
    if (o.botKeys && !o.bot) return "--bot-keys needs --bot";
    // Finder and solver choose whole moves that can be carried out with the cursor; the monkey
    // acts at random moments instead.
    if (o.botKeys && o.botStyle == "monkey")
        return "--bot-keys plays the finder's or the solver's moves";
    if (o.checkRules && !o.headless) return "--check-rules needs --headless";
    if (o.mode == "campaign" && o.map.empty()) return "--mode campaign needs --map NAME";
    // Concerns a level with neither option; `--mode campaign` without a map was refused by the
    // line before.
    if (o.level && o.mode.empty() && o.map.empty()) return "--level needs --map NAME";
    // The board is printed after the last frame, so there must be one. A replay passes here, and
    // ReplayFromText later asks for a frame count if it runs without a window and has none.
    if (o.printBoard && !o.frames && !replay) return "--print-board needs --frames N";
    if (!o.screenshot.empty() && !o.frames && !replay) return "--screenshot needs --frames N";
    if (!o.screenshot.empty() && o.headless)
        return "--screenshot draws a window; it cannot be --headless";
    // The same text twice; app/output_files.h also sees links and other spellings of a path.
    const std::pair<const char*, const std::string*> outputs[] = {{"--record", &o.record},
                                                                  {"--screenshot", &o.screenshot},
                                                                  {"--csv", &o.csv},
                                                                  {"--summary", &o.summary}};
    // The outputs again, plus the save file and the replay script, which an output must not
    // overwrite. Those two are not compared with each other, since neither is in `outputs`.
    const std::pair<const char*, const std::string*> files[] = {
        {"--record", &o.record},   {"--screenshot", &o.screenshot}, {"--csv", &o.csv},
        {"--summary", &o.summary}, {"--store", &o.store},           {"--replay", &o.replay}};
    // `path != otherPath` compares addresses and only keeps an option from being matched with
    // itself; `*path == *otherPath` compares the texts. With `--record a --replay a` the first row
    // meets the last and the run is refused before the script could be overwritten. Outputs that
    // were not given are empty and match nothing.
    for (const auto& [output, path] : outputs)
        for (const auto& [other, otherPath] : files)
            if (path != otherPath && !path->empty() && *path == *otherPath)
                return std::string(output) + " and " + other + " name the same file " +
                       Quoted(*path, kQuotedPath);
    return {};
}

// Builds the --help text from the same table that ParseOptions reads, so the two cannot list
// different options.
std::string UsageText() {
    std::string text =
        "Usage: jewels [options]\n"
        "Jewel Cascade, a match-3 jewel game.\n\n"
        "Options:\n";
    for (const OptionSpec& s : Specs()) {
        std::string left = std::string("  ") + s.name + (s.value ? std::string(" ") + s.value : "");
        // The help starts in column 18 where the name leaves room: `  --seed S` has 10 characters
        // and gets 8 spaces. `  --bot-style STYLE` has 19, so it gets two spaces instead and its
        // help starts further right.
        if (left.size() < 18)
            left.resize(18, ' ');
        else
            left += "  ";
        // Each entry is one line however long its help is; nothing here wraps it.
        text += left + s.help + "\n";
    }
    return text;
}

}  // namespace jc
