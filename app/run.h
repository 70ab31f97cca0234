// Starting the game from parsed options: the store, the backend, the engine and the scenes.
#pragma once

#include <filesystem>

#include "app/options.h"

namespace jc {

// The assets folder: the one asked for, else beside the binary, else installed, else the
// source tree's. Empty when none exists.
std::filesystem::path FindAssets(const std::string& asked, const std::filesystem::path& exeDir);

// Runs the game; returns the process exit code.
int RunGame(const Options& options, const std::filesystem::path& exeDir);

}  // namespace jc
