// Log lines go to stderr with their event code; tests read the recorded entries instead.
#include "platform/log.h"

#include <cstdio>
#include <set>
#include <utility>

namespace jc {
namespace {

// Keeps log lines in one shared state and optionally prints them to stderr. Write and Detail
// differ only in the echo flag they hand to Keep, which records before it prints, so Entries, Has
// and Count see a line whether or not it was shown.
struct LogState {
    std::vector<LogEntry> entries;
    std::set<std::pair<int, std::string>> onceKeys;
    bool echo = true;
    bool verbose = false;
};

LogState& state() {
    // Built on the first call, so code that logs during static initialisation still finds it
    // ready.
    static LogState s;
    return s;
}

}  // namespace

void Log::Write(LogCode code, std::string_view text) {
    Keep(code, text, state().echo);
}

void Log::Detail(LogCode code, std::string_view text) {
    Keep(code, text, state().echo && state().verbose);
}

void Log::Keep(LogCode code, std::string_view text, bool echo) {
    LogState& s = state();
    // A long bot run can log forever; keep the recent history bounded.
    if (s.entries.size() >= 10000) s.entries.erase(s.entries.begin(), s.entries.begin() + 5000);
    s.entries.push_back({code, std::string(text)});
    if (!echo) return;
    if (code == LogCode::Message) {
        // The explicit length is needed because a string_view need not end in a null.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    } else {
        std::fprintf(stderr, "jewels [E%d] %.*s\n", static_cast<int>(code),
                     static_cast<int>(text.size()), text.data());
    }
}

void Log::Once(LogCode code, std::string_view key, std::string_view text) {
    if (state().onceKeys.emplace(static_cast<int>(code), std::string(key)).second)
        Write(code, text);
}

const std::vector<LogEntry>& Log::Entries() {
    return state().entries;
}

bool Log::Has(LogCode code) {
    return Count(code) > 0;
}

// Counts only the entries still kept: once Keep drops the oldest 5000, their codes no longer add
// to the result.
int Log::Count(LogCode code) {
    int n = 0;
    for (const LogEntry& e : state().entries)
        n += e.code == code ? 1 : 0;
    return n;
}

void Log::Clear() {
    state().entries.clear();
    // Forgetting the keys lets Once write them again; the echo and verbose settings stay.
    state().onceKeys.clear();
}

void Log::SetEcho(bool echo) {
    state().echo = echo;
}

void Log::SetVerbose(bool verbose) {
    state().verbose = verbose;
}

}  // namespace jc
