// jewels: the game's command line.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/level_check.h"
#include "app/options.h"
#include "app/output_files.h"
#include "app/run.h"
#include "app/soak.h"
#include "platform/sqlite/sqlite_store.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const jc::ParseResult parsed = jc::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "jewels: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(jc::UsageText().c_str(), stdout);
        return 0;
    }
    // Before anything runs: an output over the save file or the script would destroy it.
    if (const std::string clash = jc::OutputFileClash(parsed.options, jc::DefaultStorePath());
        !clash.empty()) {
        std::fprintf(stderr, "jewels: %s\n", clash.c_str());
        return 2;
    }
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv[0], ec);
    if (parsed.options.checkLevels || parsed.options.soak) {
        const std::filesystem::path assets =
            jc::AssetsOrComplain(parsed.options, exe.parent_path());
        if (assets.empty()) return 2;
        return parsed.options.soak ? jc::RunSoak(parsed.options, assets)
                                   : jc::RunLevelCheck(parsed.options, assets);
    }
    return jc::RunGame(parsed.options, exe.parent_path());
}
