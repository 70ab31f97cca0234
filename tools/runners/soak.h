// `jewels --soak`: the bot, as solver and as monkey, on every level of the campaign with several
// seeds and in many classic games, each a process of its own with the board rules checked every
// frame, so that a sanitizer build of this binary reports anything they meet; then one long
// session of the campaign in one process with its resident memory sampled. A failing game is
// kept as an input script, ready for --replay.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"

namespace jc {

// Whether a game's process shows a fault: a broken board rule, a sanitizer's report, a crash.
// Empty when it ended cleanly; else one line saying what.
std::string SoakFault(int exitCode, int signal, const std::string& err);

struct MemoryVerdict {
    long long firstKb = 0, lastKb = 0;  // medians of the first and last quarter of the samples
    bool flat = true;
};
// Memory is flat when the last quarter of the samples (after the first tenth, the warm-up) lies
// within 2% and 512 kB of the first quarter.
MemoryVerdict JudgeMemory(const std::vector<long long>& samplesKb);

// Runs the soak; returns the process exit code: 0 when nothing failed, 1 otherwise, 2 when it
// cannot run.
int RunSoak(const Options& options, const std::filesystem::path& assets);

}  // namespace jc
