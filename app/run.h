// Starting the game from parsed options: the store, the backend, the engine and the scenes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/options.h"
#include "play/BoardInvariants.h"

namespace jc {

class Backend;
class Bot;
class Engine;
class KeyValueStore;

// The assets folder: the one asked for, else beside the binary, else installed, else the
// source tree's. Empty when none exists.
std::filesystem::path FindAssets(const std::string& asked, const std::filesystem::path& exeDir);

// FindAssets, or empty after saying on stderr that there is no assets folder.
std::filesystem::path AssetsOrComplain(const Options& options, const std::filesystem::path& exeDir);

// The seed asked for, else one from the clock.
std::uint64_t SeedFrom(const Options& options);

// Builds the first scene: straight onto the board when --mode or --map asks for it, set up as
// the home menu (classic) or the level screen (campaign) would, with the stored sound and
// music switches applied as the home menu would; else the loading screen.
void LoadStartScene(Engine& engine, const Options& options);

// From now on each save the store's file refuses, and the first it takes again, shows its
// notice in the backend's picture. Both must outlive the run.
void ShowSaveNotices(KeyValueStore& store, Backend& backend);

// How a run of frames ended.
struct RunResult {
    long long frames = 0;                  // frames run
    std::optional<BoardViolation> broken;  // the first broken board rule, when checked
};

// Runs up to `frames` frames (none: until the game quits), with the bot playing when there is
// one. The board rules are checked after every frame when `checkRules` (the bot always checks
// them), and the first broken one ends the run; the bot's game, and with `untilTheEnd` any
// game, also ends in the frame it is won or lost.
RunResult RunFrames(Engine& engine, Backend& backend, std::optional<long long> frames, Bot* bot,
                    bool checkRules, bool untilTheEnd);

// Runs the game; returns the process exit code.
int RunGame(const Options& options, const std::filesystem::path& exeDir);

}  // namespace jc
