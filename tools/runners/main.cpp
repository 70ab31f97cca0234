// jewels_tools: the game's command line without the window, with the level check and the soak.
// `jewels --check-levels` and `jewels --soak` hand over to it; the games those two start are
// this binary again (`--headless --bot ...`), so each child process maps the game and none of
// the window's libraries.
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"
#include "app/start.h"
#include "tools/runners/level_check.h"
#include "tools/runners/soak.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const jc::ParseResult parsed = jc::ParseOptions(args);
    if (const std::optional<int> code = jc::AnswerAtOnce(parsed)) return *code;
    const std::filesystem::path exeDir = jc::ThisBinary(argv[0]).parent_path();
    const jc::Options& options = parsed.options;
    if (options.checkLevels || options.soak) {
        const std::filesystem::path assets = jc::AssetsOrComplain(options, exeDir);
        if (assets.empty()) return 2;
        return options.soak ? jc::RunSoak(options, assets) : jc::RunLevelCheck(options, assets);
    }
    return jc::RunGame(options, exeDir);
}
