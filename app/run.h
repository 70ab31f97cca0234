// Starting the game from parsed options: the store, the backend, the engine and the scenes.
#pragma once

#include <cstdint>
#include <filesystem>

#include "app/options.h"

namespace jc {

class Engine;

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

// Runs the game; returns the process exit code.
int RunGame(const Options& options, const std::filesystem::path& exeDir);

}  // namespace jc
