// A build that cannot start processes (WebAssembly, under node or in a browser) has no level
// check and no soak: both play each game in a process of its own.
#include <cstdio>

#include "app/level_check.h"
#include "app/soak.h"

namespace jc {

namespace {

int Refuse(const char* option) {
    std::fprintf(stderr,
                 "jewels: %s plays its games in processes of their own, which this build "
                 "cannot start\n",
                 option);
    return 2;
}

}  // namespace

int RunLevelCheck(const Options&, const std::filesystem::path&) {
    return Refuse("--check-levels");
}

int RunSoak(const Options&, const std::filesystem::path&) {
    return Refuse("--soak");
}

}  // namespace jc
