// Reading leans on strtof and writing on printf, both exact in the C libraries we build with
// (glibc and musl round correctly, ties to even): the grammar is checked here first, since
// strtof also takes blanks, '+', hex and infinities.
//
// The one tricky idea in writing: for each count of digits, printf gives the nearest decimal of
// that length; when it does not read back, the next decimal of that length above the value can
// still read back, where the gap below a power of two is half the one above. The first length
// that reads back is the shortest; its nearest decimal is the one std::to_chars picks.
#include "platform/float_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace jc {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a decimal written as digits and an exponent: "d.ddde+XX" from printf's %e.
struct Decimal {
    std::string digits;  // the significant digits, the first not 0
    int exponent = 0;    // of the first digit
};

Decimal FromScientific(const char* text) {
    Decimal d;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (IsDigit(*p)) d.digits += *p;
    if (*p == 'e') d.exponent = std::atoi(p + 1);
    return d;
}

std::string ToScientific(const Decimal& d) {
    std::string s(1, d.digits[0]);
    if (d.digits.size() > 1) s += "." + d.digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return s + exp;
}

bool ReadsBackAs(const Decimal& d, float value) {
    return std::strtof(ToScientific(d).c_str(), nullptr) == value;
}

// The decimal of the same length one step above `d`.
Decimal Above(Decimal d) {
    int i = static_cast<int>(d.digits.size()) - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
        d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.exponent;
    } else {
        ++d.digits[static_cast<std::size_t>(i)];
    }
    return d;
}

// The fewest significant digits that read back to `value` (positive, finite), nearest first.
Decimal ShortestDigits(float value) {
    Decimal found;
    for (int count = 1; count <= 9; ++count) {
        char text[48];
        std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
        const Decimal nearest = FromScientific(text);
        if (ReadsBackAs(nearest, value)) return nearest;
        if (std::strtof(text, nullptr) < value) {
            const Decimal above = Above(nearest);
            if (ReadsBackAs(above, value)) return above;
        }
        found = nearest;
    }
    return found;  // nine digits always read back; not reached
}

}  // namespace

bool ParseFloat(std::string_view text, float& out) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && text[i] == '-') ++i;
    std::size_t digits = 0;
    bool nonZero = false;
    for (; i < n && IsDigit(text[i]); ++i, ++digits)
        nonZero = nonZero || text[i] != '0';
    if (i < n && text[i] == '.')
        for (++i; i < n && IsDigit(text[i]); ++i, ++digits)
            nonZero = nonZero || text[i] != '0';
    if (digits == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        for (; i < n && IsDigit(text[i]); ++i)
            ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    if (i != n) return false;
    const std::string copy(text);
    const float value = std::strtof(copy.c_str(), nullptr);
    // Too large reads as infinity; too small, from digits that are not all 0, as 0.
    if (!std::isfinite(value) || (value == 0 && nonZero)) return false;
    out = value;
    return true;
}

std::string ShortestFloat(float value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const float magnitude = std::fabs(value);
    const Decimal d = ShortestDigits(magnitude);
    const int count = static_cast<int>(d.digits.size());
    const std::string scientific = ToScientific(d);
    const int x = d.exponent;
    std::string plain;
    if (x >= count - 1) {
        // Every whole number of this many digits is as short, and the value itself is nearest.
        char whole[64];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(magnitude));
        plain = whole;
    } else if (x >= 0) {
        plain = d.digits.substr(0, static_cast<std::size_t>(x) + 1) + "." +
                d.digits.substr(static_cast<std::size_t>(x) + 1);
    } else {
        plain = "0." + std::string(static_cast<std::size_t>(-x - 1), '0') + d.digits;
    }
    // A tie goes to the plain form.
    return sign + (plain.size() <= scientific.size() ? plain : scientific);
}

}  // namespace jc
