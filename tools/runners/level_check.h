// `jewels --check-levels`: every level read with the game's reader and held to the level rules,
// then played with several seeds by the solver bot, instantly and at a person's pace, one
// process a game, under the level's own clock; the games go into a CSV file and the figures
// into a Markdown summary (tools/runners/level_findings.h).
#pragma once

#include <filesystem>

#include "app/options.h"
#include "tools/runners/level_findings.h"

namespace jc {

// Runs the check; returns the process exit code: 0 when every rule holds, 1 when one breaks,
// 2 when the check cannot run.
int RunLevelCheck(const Options& options, const std::filesystem::path& assets);

}  // namespace jc
