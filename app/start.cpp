// The start both binaries share.
#include "app/start.h"

#include <cstdio>
#include <system_error>

namespace jc {

std::optional<int> AnswerAtOnce(const ParseResult& parsed) {
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "jewels: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    return std::nullopt;
}

std::filesystem::path ThisBinary(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) exe = std::filesystem::absolute(argv0, ec);
    return exe;
}

}  // namespace jc
