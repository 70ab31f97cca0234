// What the soak reads off its games: a child's fault from how it ended, and whether a long
// session's memory stays flat. Figures in, verdicts out: nothing here starts a process, so the
// browser's build has it too.
#pragma once

#include <string>
#include <vector>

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

}  // namespace jc
