// What the two binaries that take the game's command line (jewels, and jewels_tools beside it)
// do before anything runs: answer a bad command line or --help, and find their own file.
#pragma once

#include <filesystem>
#include <optional>

#include "app/options.h"

namespace jc {

// The exit code when the command line is answered at once: 2 after saying what is wrong with
// it (an output naming a file the run reads or keeps among it), 0 after printing the usage for
// --help; nothing when there is a game or a tool to run.
std::optional<int> AnswerAtOnce(const ParseResult& parsed);

// This process's binary: /proc/self/exe, else `argv0` made absolute.
std::filesystem::path ThisBinary(const char* argv0);

}  // namespace jc
