// Fresh folders under the system's temporary one for tests that write files. Header-only, so
// that the level tools' tests and the benchmarks use it too without linking the game's tests.
#pragma once

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace jc::test {

// Makes a new empty folder "<prefix><16 random hex digits>" and returns it. Not the process
// id: a WebAssembly program's is always 42, and test programs run side by side; a name already
// taken is drawn again.
inline std::filesystem::path NewScratchFolder(std::string_view prefix) {
    std::random_device entropy;
    for (;;) {
        char tail[17];
        std::snprintf(tail, sizeof tail, "%08x%08x", static_cast<unsigned>(entropy()),
                      static_cast<unsigned>(entropy()));
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / (std::string(prefix) + tail);
        if (std::filesystem::create_directory(folder)) return folder;
    }
}

}  // namespace jc::test
