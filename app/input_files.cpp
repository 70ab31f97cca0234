// A replay's script against the command line, and a recording's header.
#include "app/input_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/quoted.h"

namespace jc {

namespace {

namespace fs = std::filesystem;

// The file's text, or none with what the system says of it.
std::optional<std::string> ReadScriptFile(const std::string& file, std::string& why) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        why = "it is a folder, not a file";
        return std::nullopt;
    }
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char block[1 << 14];
    for (std::size_t got = 0; (got = std::fread(block, 1, sizeof block, in)) > 0;)
        text.append(block, got);
    const bool failed = std::ferror(in) != 0;
    if (failed) why = std::strerror(errno);
    std::fclose(in);
    if (failed) return std::nullopt;
    return text;
}

// The line of the script that holds its args line, for an error about one of them.
int ArgsLineNumber(const std::string& text) {
    // Counts from 1 and stops at the first line that starts with "args" after blanks: in a text of
    // two comment lines and then "  args --map x" it gives 3. Without such a line it gives 1, so
    // an error still names a line.
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start != std::string::npos && line.compare(start, 4, "args") == 0) return n;
    }
    return 1;
}

}  // namespace

ReplayStart ReadReplay(const Options& commandLine) {
    ReplayStart r;
    r.options = commandLine;
    std::string why;
    const std::optional<std::string> text = ReadScriptFile(commandLine.replay, why);
    if (!text) {
        r.error =
            "cannot read the input script " + Quoted(commandLine.replay, kQuotedPath) + ": " + why;
        return r;
    }
    return ReplayFromText(commandLine, commandLine.replay, *text);
}

ReplayStart ReplayFromText(const Options& commandLine, const std::string& fileName,
                           const std::string& text) {
    ReplayStart r;
    r.options = commandLine;
    const std::string file = Printable(fileName);
    const InputScriptResult read = ReadInputScript(text);
    if (!read.ok()) {
        r.error = file + ":" + std::to_string(read.errorLine) + ": " + read.error;
        return r;
    }
    r.script = read.script;

    const auto argsError = [&](const std::string& what) {
        r.error = file + ":" + std::to_string(ArgsLineNumber(text)) + ": " + what;
        return r;
    };
    // A script says how its game starts and how long it runs, and nothing else: no output,
    // no other input, no other store.
    for (const std::string& a : read.script.args) {
        if (a.rfind("--", 0) != 0) continue;
        const std::string name = a.substr(0, a.find('='));
        if (name != "--mode" && name != "--map" && name != "--level" && name != "--frames" &&
            name != "--ads")
            return argsError(Quoted(name) +
                             " is not for an args line, which holds only --mode, --map, "
                             "--level, --frames and --ads");
    }
    const ParseResult args = ParseOptions(read.script.args);
    if (!args.error.empty()) return argsError(args.error);

    Options& o = r.options;
    o.mode = args.options.mode;
    o.map = args.options.map;
    o.level = args.options.level;
    if (!o.frames) o.frames = args.options.frames;
    // No ad may hold a replay's frames or differ between the window and headless unless the
    // script (or the command line) asks for it: the recorded game never waited on one.
    if (!args.options.ads.empty()) o.ads = args.options.ads;
    if (o.ads.empty()) o.ads = "offline";
    if (read.script.seed) {
        if (commandLine.seed) {
            r.error = file + ": the script sets the seed; leave out --seed";
            return r;
        }
        o.seed = read.script.seed;
    }
    if (!o.frames && (o.headless || !o.screenshot.empty())) {
        r.error = file +
                  ": a replay without a window needs --frames N, on the command line or in the "
                  "args line";
        return r;
    }
    return r;
}

// Writes the frames that were really run, not the number asked for, so a replay ends where the
// recording did.
InputScript RecordedScript(const Options& options, std::uint64_t seed, int width, int height,
                           long long framesRun, const std::vector<InputEvent>& events) {
    InputScript s;
    s.seed = seed;
    s.width = width;
    s.height = height;
    if (!options.mode.empty()) s.args.insert(s.args.end(), {"--mode", options.mode});
    if (!options.map.empty()) s.args.insert(s.args.end(), {"--map", options.map});
    if (options.level) s.args.insert(s.args.end(), {"--level", std::to_string(*options.level)});
    s.args.insert(s.args.end(), {"--frames", std::to_string(framesRun)});
    s.events = events;
    return s;
}

}  // namespace jc
