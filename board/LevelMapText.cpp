// The level map reader. It checks each value against the code table, so a map the game cannot
// play is refused as a whole rather than drawn half right.
#include "board/LevelMapText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <utility>

#include "platform/quoted.h"

namespace jc {

namespace {

constexpr int kValues = kColumns * kRows;

bool IsCellCode(int v) {
    switch (v) {
        case 1:
        case 2:
        case 3:
        case 14:
        case 24:
        case 34:
        case 15:
        case 25:
        case 35:
            return true;
        default:
            return IsHole(v);
    }
}

bool IsBlank(char c) {
    return c != '\t' && c != '\n' && std::isspace(static_cast<unsigned char>(c));
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A decimal integer with an optional sign, in the 32-bit range, and nothing else.
bool ParseCode(std::string_view s, int& out) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '-' || s.front() == '+') return false;
    }
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

LevelMapRead Refuse(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

LevelMapRead ReadLevelMapText(std::string_view text) {
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no value.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Split at tabs and line feeds; only the first 63 values count.
    std::array<std::string_view, kValues> values;
    int count = 0;
    bool endsText = false;
    for (std::size_t start = 0; count < kValues;) {
        const std::size_t cut = text.find_first_of("\t\n", start);
        values[static_cast<std::size_t>(count++)] = text.substr(start, cut - start);
        endsText = cut == std::string_view::npos;
        if (endsText) break;
        start = cut + 1;
    }
    // An empty piece at the very end is a final separator, not a value.
    const int present = count - (endsText && values[static_cast<std::size_t>(count - 1)].empty());
    if (present < kValues)
        return Refuse("has only " + std::to_string(present) + " values, needs 63");

    BoardGrid<int> codes{};
    bool any = false;
    for (int k = 0; k < kValues; ++k) {
        const std::string_view raw = values[static_cast<std::size_t>(k)];
        const int row = kRows - 1 - k / kColumns, column = k % kColumns;
        const std::string where = "value " + std::to_string(k + 1) + " (row " +
                                  std::to_string(row) + ", column " + std::to_string(column) + ")";
        int v = 0;
        if (!ParseCode(Trim(raw), v))
            return Refuse(where + " is " + Quoted(raw) + ", not a whole number");
        if (!IsCellCode(v)) return Refuse(where + " is " + std::to_string(v) + ", not a cell code");
        codes[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = v;
        any = any || IsCell(v);
    }
    // A board of holes only would open with nothing to play and nothing said.
    if (!any) return Refuse("has no cell: every value is a hole");
    return {codes, {}};
}

}  // namespace jc
