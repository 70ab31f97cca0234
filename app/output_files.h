// The files a run writes (--record, --screenshot, --csv, --summary) against the ones it reads
// or keeps (the save file, --replay's script) and against each other: an output that is one
// of them would destroy it, so such a command line is refused before anything runs.
#pragma once

#include <filesystem>
#include <string>

#include "app/options.h"

namespace jc {

// Two paths that are one file: the same file where both exist (a link or another spelling of
// it), else the same absolute path once the links in its existing part are followed.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// One line naming both options when an output is the save file the run uses (--store, else
// `defaultStore` for a game that keeps one), --replay's script or another output; else "".
std::string OutputFileClash(const Options& options, const std::filesystem::path& defaultStore);

}  // namespace jc
