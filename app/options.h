// The command line of `jewels`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "progress/CampaignShape.h"

namespace jc {

struct Options {
    bool help = false;
    bool headless = false;
    bool bot = false;                 // play with the bot and print what it did
    std::string botStyle = "finder";  // "finder" (the move finder's moves), "solver" or "monkey"
    bool botStyleGiven = false;
    std::string botPace = "instant";    // "instant" or "person" (the solver at a person's pace)
    bool botSession = false;            // the bot plays on through the panels' next and restart
    bool botKeys = false;               // the bot plays through the keys, not the pointer
    long long memoryEvery = 0;          // the bot samples the resident memory every N frames
    bool checkRules = false;            // check the board rules after every frame
    std::optional<long long> frames;    // run this many frames, then exit
    std::optional<std::uint64_t> seed;  // the clock when absent
    std::string assets;                 // empty: found beside the binary or in the source tree
    std::string store;                  // empty: the default save file
    std::string mode;                   // "classic" or "campaign": start on the play screen
    std::string map;                    // the level map to play
    std::optional<int> level;           // the level number shown for a campaign map
    bool printBoard = false;            // print the board after the last frame
    bool printState = false;            // print the game's state when the run ends
    std::string record;                 // write the run's input here, as an input script
    std::string replay;                 // play this input script instead of live input
    std::string screenshot;             // write a PNG of the last frame here (no display)
    std::string renderer = "auto";      // "auto", "software" or "accelerated"
    bool timing = false;                // report when the first frame showed, at exit
    std::string ads;                    // "house" or "offline"; empty: by how the game runs
    bool verbose = false;               // the log's detail lines (the ad events) on stderr too
    // The level check: every level held to the rules and played by the solver.
    bool checkLevels = false;
    int checkSeeds = 10;    // seeds a level
    int checkEvery = 1;     // every Nth level of the campaign
    std::string checkMaps;  // these maps (comma-separated) instead of the campaign
    // The soak: the bot on the campaign and in classic games, one process a game.
    bool soak = false;
    int soakLevels = Campaign::kLevels;     // campaign levels, spread over the campaign
    int soakSeeds = 5;                      // seeds a level, for each of solver and monkey
    int soakClassic = 1000;                 // classic games, solver and monkey in turn
    long long soakFrames = 20000;           // frames a classic game may last
    long long soakSession = 2000000;        // frames of the long session; 0: none
    std::string soakOut = "soak-failures";  // where a failing game's script goes
    std::string soakExe;                    // the binary that plays the games; empty: this one
    std::optional<int> jobs;                // games at once; default: the usable cores
    std::string csv;                        // the check's games, a line each
    std::string summary;  // the Markdown file whose summary part the check rewrites

    friend bool operator==(const Options&, const Options&) = default;
};

struct ParseResult {
    Options options;
    std::string error;  // one line; empty when the command line is good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// What is wrong with a whole set of options (one line), or nothing. ParseOptions runs it; a
// replay runs it again once its script's args line has been added.
std::string CheckOptions(const Options& options);
std::string UsageText();

}  // namespace jc
