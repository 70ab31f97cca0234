// Outside text echoed in a message (a map's value, a script's word, a file's name), made safe
// for a terminal: in single quotes, each byte that is not printable ASCII (an escape sequence,
// a line feed) shown as '?', and cut to `shown` bytes with "..." after it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jc {

// Enough for a map's value or a script's word.
inline constexpr std::size_t kQuotedWord = 24;
// Enough for a file's path.
inline constexpr std::size_t kQuotedPath = 160;

// The text with each byte that is not printable ASCII shown as '?', whole and unquoted: for a
// file's name at the head of a "FILE:LINE: what" line.
inline std::string Printable(std::string_view s) {
    std::string p;
    p.reserve(s.size());
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        p += u >= 0x20 && u < 0x7f ? c : '?';
    }
    return p;
}

inline std::string Quoted(std::string_view s, std::size_t shown = kQuotedWord) {
    return "'" + Printable(s.substr(0, shown)) + (s.size() > shown ? "...'" : "'");
}

}  // namespace jc
