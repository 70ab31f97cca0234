// jewels_levels: makes the campaign's level maps, checks maps against the level rules, draws
// the level sheets and the time-left plot and prints the figures of docs/levels.md.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/quoted.h"
#include "tools/levels/Campaign.h"
#include "tools/levels/LevelFigures.h"
#include "tools/levels/LevelSheet.h"
#include "tools/levels/MapFile.h"
#include "tools/levels/TimeLeftPlot.h"

namespace {

using namespace jc::levels;
using jc::kQuotedPath;
using jc::Quoted;

// Returns 2 so that main can return the call directly, and a wrong command line differs from a run
// that failed with 1.
int Usage() {
    std::fputs(
        "usage: jewels_levels [--seed S] write ASSETS_DIR\n"
        "       jewels_levels check ASSETS_DIR [MAP...]\n"
        "       jewels_levels sheets ASSETS_DIR OUT_DIR\n"
        "       jewels_levels figures ASSETS_DIR\n"
        "       jewels_levels plot ASSETS_DIR CSV OUT_PNG\n"
        "write   makes the 297 campaign maps into ASSETS_DIR/Maps and their default level table,\n"
        "        ASSETS_DIR/WorldData\n"
        "check   reads ASSETS_DIR/Maps/<w>-<nnn> (or the maps named) with the game's reader and\n"
        "        checks the level rules; one line per map, exit code 1 when one breaks a rule\n"
        "sheets  draws each world's 99 maps on one PNG, OUT_DIR/levels-world<w>.png\n"
        "figures prints the per-world figures (cells, layers, locks, ice) as Markdown\n"
        "plot    draws the median time left of each level, for both players of the level check's\n"
        "        CSV (jewels --check-levels --csv), as a PNG\n"
        "The pictures set their words in ASSETS_DIR/Fonts/Comfortaa-Bold.ttf.\n",
        stderr);
    return 2;
}

// The campaign as shipped, read back through the game; false after saying what is wrong.
bool ReadCampaign(const std::filesystem::path& assets, std::vector<Level>& levels) {
    GameMapReader reader(assets);
    bool ok = true;
    for (int world = 1; world <= kWorlds; ++world)
        for (int number = 1; number <= kLevelsPerWorld; ++number) {
            Level level;
            // The plan is worked out again from the world and number, since only the codes are
            // taken from the map read.
            level.plan = PlanFor(world, number);
            level.name = LevelName(world, number);
            MapRead read = reader.Read(level.name);
            // A map that cannot be read is reported and left out, and the loop goes on, so one run
            // names all of them. On false, `levels` therefore holds only the readable ones.
            if (!read.codes) {
                std::fprintf(stderr, "%s: %s\n", level.name.c_str(), read.error.c_str());
                ok = false;
                continue;
            }
            level.codes = *read.codes;
            levels.push_back(std::move(level));
        }
    return ok;
}

// Maps named on the command line, such as the small samples.
bool ReadNamed(const std::filesystem::path& assets, const std::vector<std::string>& names,
               std::vector<Level>& levels) {
    GameMapReader reader(assets);
    bool ok = true;
    for (const std::string& name : names) {
        MapRead read = reader.Read(name);
        if (!read.codes) {
            std::fprintf(stderr, "%s: %s\n", Quoted(name, kQuotedPath).c_str(), read.error.c_str());
            ok = false;
            continue;
        }
        // The plan keeps its default here, because a named map need not belong to the campaign.
        // Check uses just the name and the codes.
        Level level;
        level.name = name;
        level.codes = *read.codes;
        levels.push_back(std::move(level));
    }
    return ok;
}

int Plot(const std::filesystem::path& assets, const std::filesystem::path& csv,
         const std::filesystem::path& out) {
    std::ifstream in(csv, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", csv.string().c_str());
        return 1;
    }
    std::stringstream text;
    // An empty CSV leaves the text empty, and TimesFromCsv then reports it as an empty file.
    text << in.rdbuf();
    std::string error;
    const auto times = TimesFromCsv(text.str(), error);
    if (!times) {
        std::fprintf(stderr, "%s: %s\n", csv.string().c_str(), error.c_str());
        return 1;
    }
    const Font font(GameFontFile(assets));
    // Checked before drawing, since a Font that failed to load has a null face.
    if (!font.ok()) {
        std::fprintf(stderr, "%s\n", font.error().c_str());
        return 1;
    }
    if (!TimeLeftPlot(*times, font).WritePng(out, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}

int Check(const std::filesystem::path& assets, const std::vector<std::string>& names) {
    std::vector<Level> levels;
    // Starts false when a map could not be read. The readable ones are still checked below, but
    // the exit code stays 1.
    bool ok = names.empty() ? ReadCampaign(assets, levels) : ReadNamed(assets, names, levels);
    for (const Level& level : levels) {
        const LevelReport r = CheckLevel(level.codes);
        // The word after the name follows r.ok(). Cells that open empty are counted and then
        // listed, as in "opens-empty=2 (3,0) (4,0)", and each broken rule follows after a bar.
        std::string line = Quoted(level.name, kQuotedPath) + (r.ok() ? " ok" : " BROKEN") +
                           " fills-with-move=" + std::to_string(r.fillsWithMove) + "/" +
                           std::to_string(r.fillTries) +
                           " opens-empty=" + std::to_string(r.opensEmpty.size());
        for (const Cell& c : r.opensEmpty)
            line += " (" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
        for (const Finding& f : r.broken)
            line += std::string(" | ") + RuleName(f.rule) + ": " + f.detail;
        std::puts(line.c_str());
        // One broken map decides the exit code without ending the loop, so the maps after it get
        // their lines too.
        ok = ok && r.ok();
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Drops the program name, so args[0] is either --seed or the command.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Only write uses the seed; the other commands work from files that are already there.
    std::uint64_t seed = kCampaignSeed;
    // A lone --seed without a value does not match here. It then matches no command either and
    // ends in the usage text.
    if (args.size() >= 2 && args[0] == "--seed") {
        char* end = nullptr;
        seed = std::strtoull(args[1].c_str(), &end, 10);
        // strtoull stops at the first character it cannot use, so "12x" leaves `end` at the x. An
        // empty value would leave it at the terminator and look complete, hence the separate test.
        if (args[1].empty() || *end != '\0') return Usage();
        // With the option and its value gone, the command and its arguments have the same
        // positions with or without a seed.
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) return Usage();
    // A reference into args, so args must not be changed from here on.
    const std::string& what = args[0];
    // The argument count is part of each match. A known command with the wrong number of arguments
    // falls through to Usage at the end.
    if (what == "write" && args.size() == 2) {
        std::string error;
        if (!WriteCampaign(GenerateCampaign(seed), args[1], error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (what == "plot" && args.size() == 4) return Plot(args[1], args[2], args[3]);
    // Names after the folder are optional: "check assets" passes an empty list, which makes Check
    // read the whole campaign.
    if (what == "check" && args.size() >= 2)
        return Check(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    // Both commands need the complete campaign, so they share the reading, and a single unreadable
    // map stops them before any output.
    if ((what == "sheets" && args.size() == 3) || (what == "figures" && args.size() == 2)) {
        std::vector<Level> levels;
        if (!ReadCampaign(args[1], levels)) return 1;
        // Done before the font is loaded, so printing the figures works without one.
        if (what == "figures") {
            std::fputs(FiguresMarkdown(levels).c_str(), stdout);
            return 0;
        }
        const Font font(GameFontFile(args[1]));
        if (!font.ok()) {
            std::fprintf(stderr, "%s\n", font.error().c_str());
            return 1;
        }
        std::string error;
        // One sheet a world. The first failure ends the run with 1, and the worlds after it are
        // not drawn.
        for (int world = 1; world <= kWorlds; ++world)
            if (!DrawWorldSheet(levels, world, font,
                                std::filesystem::path(args[2]) /
                                    ("levels-world" + std::to_string(world) + ".png"),
                                error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
        return 0;
    }
    return Usage();
}
