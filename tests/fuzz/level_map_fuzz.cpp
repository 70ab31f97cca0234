// The level map reader under a fuzzer. Besides never crashing or hanging, it must agree with a
// plain reading of the map format: a UTF-8 byte-order mark at the start aside, values split at
// tabs and line feeds, the first 63 used, each a signed decimal within 32 bits with white space
// around it ignored, each a cell code, at least one of them a cell. Fewer than 63 values, or a
// value out of range, is refused, never wrapped or padded; and the same map with CR LF line
// ends reads the same.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/LevelMapText.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using jc::kColumns;
using jc::kRows;

constexpr std::size_t kValues = kColumns * kRows;

bool IsSeparator(char c) {
    return c == '\t' || c == '\n';
}

// The white space a value may carry: the C locale's, but for the two separators.
bool IsPadding(char c) {
    return c == ' ' || c == '\r' || c == '\v' || c == '\f';
}

// The value of an optional sign and decimal digits, exactly; none when the text is anything
// else or lies outside 32 bits. Digit by digit in 64 bits, stopping as soon as it is too big.
std::optional<std::int32_t> PlainInteger(std::string_view s) {
    while (!s.empty() && IsPadding(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsPadding(s.back()))
        s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > std::int64_t{1} << 32) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

bool IsCellCode(std::int32_t v) {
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
            return v <= 0;
    }
}

// The format read the slow, obvious way.
std::optional<jc::BoardGrid<int>> PlainReading(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string_view> values;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size() && values.size() < kValues; ++i) {
        if (i == text.size() || IsSeparator(text[i])) {
            values.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (values.size() < kValues) return std::nullopt;
    jc::BoardGrid<int> codes{};
    bool anyCell = false;
    for (std::size_t k = 0; k < kValues; ++k) {
        const std::optional<std::int32_t> v = PlainInteger(values[k]);
        if (!v || !IsCellCode(*v)) return std::nullopt;
        codes[k % kColumns][kRows - 1 - k / kColumns] = *v;
        anyCell = anyCell || *v > 0;
    }
    if (!anyCell) return std::nullopt;
    return codes;
}

std::string WithCrLf(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const jc::LevelMapRead read = jc::ReadLevelMapText(text);
    JC_FUZZ_CHECK(read.codes.has_value() == read.error.empty(),
                  "a refused map says why, and an accepted one has no complaint");

    std::size_t separators = 0;
    for (const char c : text)
        separators += IsSeparator(c) ? 1 : 0;
    JC_FUZZ_CHECK(separators + 1 >= kValues || !read.codes, "fewer than 63 values are refused");

    const std::optional<jc::BoardGrid<int>> plain = PlainReading(text);
    JC_FUZZ_CHECK(read.codes.has_value() == plain.has_value(),
                  "a map is accepted exactly when its first 63 values are cell codes within 32 "
                  "bits, not all of them holes");
    JC_FUZZ_CHECK(!plain || *read.codes == *plain,
                  "value k is the code of row 8 - k / 7, column k % 7, as written");

    const jc::LevelMapRead crlf = jc::ReadLevelMapText(WithCrLf(text));
    JC_FUZZ_CHECK(crlf.codes == read.codes, "CR LF line ends read as LF");
    return 0;
}
