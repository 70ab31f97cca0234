// Games run one process each, a few at a time: the game's state is process-wide, so two games
// can never share one. The level check and the soak hand their games here as command lines of
// this same binary and read back what each printed and how it ended.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace jc {

struct ChildRun {
    std::vector<std::string> args;  // after the program's name
    std::string exe;                // the binary; empty: RunChildren's
    std::string out, err;           // what it printed
    int exitCode = -1;              // -1 when it did not exit normally
    int signal = 0;                 // the signal that ended it, or 0
};

// The processors this process may run on (its affinity, as `nproc` counts them), at least 1.
int UsableCores();

// Runs every command on its binary, else `exe`, at most `jobs` at once, filling in the outcome of
// each. `done` is told of each as it ends, in the order they end. False when a process could not be
// started (the rest are still run).
bool RunChildren(const std::string& exe, std::vector<ChildRun>& runs, int jobs,
                 const std::function<void(const ChildRun&)>& done = {});

// This process's own binary.
std::string SelfExe();

}  // namespace jc
