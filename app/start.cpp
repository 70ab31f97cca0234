// The start both binaries share.
#include "app/start.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "app/output_files.h"
#include "app/save_file.h"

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
    // An output over the save file or the script would destroy it.
    if (const std::string clash = OutputFileClash(parsed.options, DefaultSaveFile());
        !clash.empty()) {
        std::fprintf(stderr, "jewels: %s\n", clash.c_str());
        return 2;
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
