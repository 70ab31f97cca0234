// The soak's verdicts.
#include "tools/runners/soak_verdicts.h"

#include <algorithm>
#include <cstddef>

namespace jc {

namespace {

// Takes a copy so the caller's samples keep their time order; an even count gives the upper
// middle, so 10, 20, 30, 40 gives 30.
long long Median(std::vector<long long> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

// The text is searched before signal and exit code, so a report is named by its own line and
// counts even after exit code 0.
std::string SoakFault(int exitCode, int signal, const std::string& err) {
    const auto firstLineWith = [&](const char* what) -> std::string {
        const std::size_t at = err.find(what);
        if (at == std::string::npos) return {};
        const std::size_t from = err.rfind('\n', at);
        const std::size_t start = from == std::string::npos ? 0 : from + 1;
        // On a last line without a newline the count is huge, and substr stops at the end.
        return err.substr(start, err.find('\n', at) - start);
    };
    for (const char* report :
         {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "board rule broken"})
        if (std::string line = firstLineWith(report); !line.empty()) return line;
    if (signal) return "ended by signal " + std::to_string(signal);
    if (exitCode != 0) return "exit code " + std::to_string(exitCode);
    return {};
}

MemoryVerdict JudgeMemory(const std::vector<long long>& samples) {
    MemoryVerdict v;
    const std::size_t skip = samples.size() / 10;
    const std::vector<long long> kept(samples.begin() + static_cast<std::ptrdiff_t>(skip),
                                      samples.end());
    // Too few samples for quarters pass as flat, with both medians 0.
    if (kept.size() < 4) return v;
    const std::size_t quarter = kept.size() / 4;
    v.firstKb = Median({kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(quarter)});
    v.lastKb = Median({kept.end() - static_cast<std::ptrdiff_t>(quarter), kept.end()});
    const long long growth = v.lastKb - v.firstKb;
    // From 20000 kB, growth up to 400 kB passes; above 25600 kB the 512 kB cap decides.
    v.flat = growth <= 512 && growth * 50 <= v.firstKb;
    return v;
}

}  // namespace jc
