// jewels: the game's command line. The level check and the soak hold maps to the level
// generator's rules, which the player's binary does not carry: they run in jewels_tools, beside
// this binary, which takes the same command line, so this one hands its own over unchanged.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"
#include "app/start.h"

namespace {

// Replaces this process with jewels_tools on the same arguments; returns only when it cannot.
int HandOverToTools(const std::filesystem::path& exe, char** argv) {
#ifdef __EMSCRIPTEN__
    // WebAssembly starts no processes, and the browser's build has no jewels_tools.
    (void)exe;
    (void)argv;
    std::fprintf(stderr,
                 "jewels: --check-levels and --soak run in jewels_tools, which this "
                 "WebAssembly build has not: use the native build's\n");
    return 2;
#endif
    const std::string tools = (exe.parent_path() / "jewels_tools").string();
    argv[0] = const_cast<char*>(tools.c_str());
    execv(tools.c_str(), argv);
    std::fprintf(stderr, "jewels: --check-levels and --soak run in %s, which cannot start: %s\n",
                 tools.c_str(), std::strerror(errno));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const jc::ParseResult parsed = jc::ParseOptions(args);
    if (const std::optional<int> code = jc::AnswerAtOnce(parsed)) return *code;
    const std::filesystem::path exe = jc::ThisBinary(argv[0]);
    if (parsed.options.checkLevels || parsed.options.soak) return HandOverToTools(exe, argv);
    return jc::RunGame(parsed.options, exe.parent_path());
}
