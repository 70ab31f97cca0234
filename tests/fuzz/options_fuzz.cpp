// The command-line option table under a fuzzer; the input is one argument per line. Besides
// never crashing or hanging: an accepted command line is one the game can run (the options
// that need others have them, no output names a file the run reads or keeps), each number
// taken is one the command line wrote, not a wrapped one, and the options written out again
// as a command line parse to the same options, whether the values follow their option with
// "=" or as the next argument.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Treats fuzzer bytes as a command line and checks what the option parser makes of it. The input
// is cut at newlines into arguments and parsed once; a line the parser rejects ends the run there,
// with nothing more to check. For an accepted one, the parsed options are held against rules on
// combinations, ranges and file names, and the numbers that could wrap are looked up in the
// original arguments. Last, the options are turned back into arguments in two spellings and parsed
// again, and each result must equal the first.
std::vector<std::string> Arguments(std::string_view text) {
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t cut = text.find('\n', start);
        if (cut == std::string_view::npos) cut = text.size();
        args.emplace_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    return args;
}

// The command line that gives `o`, by the table's option names.
std::vector<std::string> CommandLine(const jc::Options& o, bool joined) {
    std::vector<std::string> args;
    // With `joined` a value makes one argument, "--frames=60"; without it two, "--frames" and then
    // "60".
    const auto value = [&](const char* name, const std::string& v) {
        if (joined) {
            args.push_back(std::string(name) + "=" + v);
        } else {
            args.emplace_back(name);
            args.push_back(v);
        }
    };
    // An option is written only when it differs from what a line without it gives. An option added
    // to the parser needs its line here too, or the options parsed again lack it.
    if (o.help) args.emplace_back("--help");
    if (o.headless) args.emplace_back("--headless");
    if (o.bot) args.emplace_back("--bot");
    // The flag decides here, not the value, so a style that was given is written even if it equals
    // the default.
    if (o.botStyleGiven) value("--bot-style", o.botStyle);
    if (o.botPace != "instant") value("--bot-pace", o.botPace);
    if (o.checkRules) args.emplace_back("--check-rules");
    // This tests whether a number is present, not whether it is zero: zero frames, which the
    // checks below accept, are written as "0".
    if (o.frames) value("--frames", std::to_string(*o.frames));
    if (o.seed) value("--seed", std::to_string(*o.seed));
    if (!o.assets.empty()) value("--assets", o.assets);
    if (!o.store.empty()) value("--store", o.store);
    if (!o.mode.empty()) value("--mode", o.mode);
    if (!o.map.empty()) value("--map", o.map);
    if (o.level) value("--level", std::to_string(*o.level));
    if (o.printBoard) args.emplace_back("--print-board");
    if (o.printState) args.emplace_back("--print-state");
    if (!o.record.empty()) value("--record", o.record);
    if (!o.replay.empty()) value("--replay", o.replay);
    if (!o.screenshot.empty()) value("--screenshot", o.screenshot);
    if (o.renderer != "auto") value("--renderer", o.renderer);
    if (o.timing) args.emplace_back("--timing");
    if (!o.ads.empty()) value("--ads", o.ads);
    if (o.verbose) args.emplace_back("--verbose");
    if (o.botSession) args.emplace_back("--bot-session");
    if (o.botKeys) args.emplace_back("--bot-keys");
    // A plain number, not an optional one: 0 stands for not given and is left out.
    if (o.memoryEvery) value("--memory-every", std::to_string(o.memoryEvery));
    // A default-constructed set supplies the defaults for the comparisons below, so a changed
    // default needs no edit in this function.
    const jc::Options plain;
    if (o.checkLevels) args.emplace_back("--check-levels");
    if (o.checkSeeds != plain.checkSeeds) value("--check-seeds", std::to_string(o.checkSeeds));
    if (o.checkEvery != plain.checkEvery) value("--check-every", std::to_string(o.checkEvery));
    if (!o.checkMaps.empty()) value("--check-maps", o.checkMaps);
    if (!o.csv.empty()) value("--csv", o.csv);
    if (!o.summary.empty()) value("--summary", o.summary);
    if (o.soak) args.emplace_back("--soak");
    if (o.soakLevels != plain.soakLevels) value("--soak-levels", std::to_string(o.soakLevels));
    if (o.soakSeeds != plain.soakSeeds) value("--soak-seeds", std::to_string(o.soakSeeds));
    if (o.soakClassic != plain.soakClassic) value("--soak-classic", std::to_string(o.soakClassic));
    if (o.soakFrames != plain.soakFrames) value("--soak-frames", std::to_string(o.soakFrames));
    if (o.soakSession != plain.soakSession) value("--soak-session", std::to_string(o.soakSession));
    if (o.soakOut != plain.soakOut) value("--soak-out", o.soakOut);
    if (!o.soakExe.empty()) value("--soak-exe", o.soakExe);
    if (o.jobs) value("--jobs", std::to_string(*o.jobs));
    return args;
}

// Whether some argument, or the value after an "=" in one, is the decimal `number` as written
// (leading zeros, and the sign of a zero, aside).
bool Written(const std::vector<std::string>& args, const std::string& number) {
    for (const std::string& arg : args) {
        std::string_view v = arg;
        // Only an argument that starts with "--" is cut, and at its first "=": "--seed=7" leaves
        // "7", while "a=7" stays whole.
        if (const std::size_t eq = v.find('='); v.rfind("--", 0) == 0 && eq != v.npos)
            v.remove_prefix(eq + 1);
        // The sign comes off first so that the zeros behind it can be stripped: "-007" becomes "7"
        // here and is compared as "-7".
        const bool negative = !v.empty() && v.front() == '-';
        if (negative) v.remove_prefix(1);
        // The last character always stays, so "000" ends as "0" and not as an empty string.
        while (v.size() > 1 && v.front() == '0')
            v.remove_prefix(1);
        // "-0" is compared as "0", because std::to_string never gives a signed zero. A number that
        // wrapped fails here: 4294967297 cut to 32 bits would be 1, and "1" is not what was
        // written.
        if ((negative && v != "0" ? "-" + std::string(v) : std::string(v)) == number) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args =
        Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
    const jc::ParseResult parsed = jc::ParseOptions(args);
    // Refusing a line is a proper outcome, so the options that come with an error are not looked
    // at.
    if (!parsed.error.empty()) return 0;
    const jc::Options& o = parsed.options;

    const bool replay = !o.replay.empty();
    JC_FUZZ_CHECK(!o.bot || (o.headless && o.frames && (!o.mode.empty() || !o.map.empty())),
                  "--bot comes with --headless, --frames and --mode or --map");
    JC_FUZZ_CHECK(!o.botStyleGiven || o.bot, "--bot-style comes with --bot");
    JC_FUZZ_CHECK(o.botStyle == "finder" || o.botStyle == "solver" || o.botStyle == "monkey",
                  "the bot is one of the three");
    JC_FUZZ_CHECK(
        o.botPace == "instant" || (o.botPace == "person" && o.bot && o.botStyle == "solver"),
        "--bot-pace person comes with the solver bot");
    JC_FUZZ_CHECK(o.bot || (!o.botSession && !o.memoryEvery),
                  "--bot-session and --memory-every come with --bot");
    JC_FUZZ_CHECK(!o.botKeys || (o.bot && o.botStyle != "monkey"),
                  "--bot-keys comes with the finder's or the solver's --bot");
    JC_FUZZ_CHECK(
        !(o.checkLevels || o.soak) || (!o.bot && o.mode.empty() && o.map.empty() && !o.frames &&
                                       !replay && o.record.empty() && !(o.checkLevels && o.soak)),
        "--check-levels and --soak play their own games, one of them at a time");
    // Without --check-levels these must still hold their defaults. The 10 and the 1 are spelled
    // out, so a changed default has to be changed here as well.
    JC_FUZZ_CHECK(o.checkLevels || (o.checkSeeds == 10 && o.checkEvery == 1 &&
                                    o.checkMaps.empty() && o.csv.empty() && o.summary.empty()),
                  "the level check's options come with --check-levels");
    JC_FUZZ_CHECK(!o.jobs || o.checkLevels || o.soak, "--jobs comes with --check-levels or --soak");
    // The soak's levels, classic games and session may be 0; the other counts start at 1.
    JC_FUZZ_CHECK(o.checkSeeds >= 1 && o.checkEvery >= 1 && o.soakSeeds >= 1 && o.soakLevels >= 0 &&
                      o.soakClassic >= 0 && o.soakFrames >= 1 && o.soakSession >= 0 &&
                      (!o.jobs || *o.jobs >= 1),
                  "the check's and the soak's counts are in range");
    // Zero means the option was not given, so there is no written number to look for.
    JC_FUZZ_CHECK(!o.memoryEvery || Written(args, std::to_string(o.memoryEvery)),
                  "--memory-every is the number written, never a wrapped one");
    JC_FUZZ_CHECK(!o.checkRules || o.headless, "--check-rules comes with --headless");
    JC_FUZZ_CHECK(!replay || (!o.bot && o.mode.empty() && o.map.empty() && !o.level),
                  "--replay starts the game its script names, and no bot plays it");
    // `files` repeats the four outputs, so they are also compared with each other, and adds the
    // two files that are not outputs: the store and the replayed script.
    const std::string* outputs[] = {&o.record, &o.screenshot, &o.csv, &o.summary};
    const std::string* files[] = {&o.record,  &o.screenshot, &o.csv,
                                  &o.summary, &o.store,      &o.replay};
    // Comparing the pointers first skips a field paired with itself. Empty names are skipped
    // because two outputs that were not given would otherwise count as the same file.
    for (const std::string* output : outputs)
        for (const std::string* file : files)
            JC_FUZZ_CHECK(output == file || output->empty() || *output != *file,
                          "an output never names the save file, the replayed script or another "
                          "output");
    JC_FUZZ_CHECK(o.mode != "campaign" || !o.map.empty(), "--mode campaign comes with --map");
    JC_FUZZ_CHECK(!o.level || !o.mode.empty() || !o.map.empty(), "--level comes with --map");
    JC_FUZZ_CHECK(!o.printBoard || o.frames || replay,
                  "--print-board comes with --frames or --replay");
    JC_FUZZ_CHECK(o.screenshot.empty() || ((o.frames || replay) && !o.headless),
                  "--screenshot comes with --frames or --replay and draws a window");
    JC_FUZZ_CHECK(o.renderer == "auto" || o.renderer == "software" || o.renderer == "accelerated",
                  "the renderer is one of the three");
    JC_FUZZ_CHECK(!o.frames || (*o.frames >= 0 && Written(args, std::to_string(*o.frames))),
                  "--frames is a number >= 0 as written, never a wrapped one");
    // Unlike the frames and the level, the seed has no range to keep, so only its digits are
    // checked.
    JC_FUZZ_CHECK(!o.seed || Written(args, std::to_string(*o.seed)),
                  "--seed is the number written, never a wrapped one");
    JC_FUZZ_CHECK(!o.level || (*o.level >= 1 && Written(args, std::to_string(*o.level))),
                  "--level is a number >= 1 as written, within 32 bits, never a wrapped one");

    for (const bool joined : {true, false}) {
        const jc::ParseResult again = jc::ParseOptions(CommandLine(o, joined));
        // The error is checked before the options, so a refused line is reported as such and not
        // as a difference in values.
        JC_FUZZ_CHECK(again.error.empty(), "the options written out parse");
        JC_FUZZ_CHECK(again.options == o, "the options written out parse to the same options");
    }
    return 0;
}
