// `jewels --soak`: the bot, as solver and as monkey, on every level of the campaign with several
// seeds and in many classic games, each a process of its own with the board rules checked every
// frame, so that a sanitizer build of this binary reports anything they meet; then one long
// session of the campaign in one process with its resident memory sampled. A failing game is
// kept as an input script, ready for --replay.
#pragma once

#include <filesystem>

#include "app/options.h"

namespace jc {

// Runs the soak; returns the process exit code: 0 when nothing failed, 1 otherwise, 2 when it
// cannot run.
int RunSoak(const Options& options, const std::filesystem::path& assets);

}  // namespace jc
