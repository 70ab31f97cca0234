// Floats as text, read and written by our own code in every build: what std::from_chars takes
// and refuses, and the shortest text std::to_chars writes, so an input script reads the same in
// the desktop's build and the browser's.
#include "platform/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace jc {
namespace {

// The bits of a float (Emscripten's libc++ has no std::bit_cast).
std::uint32_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

float FromBits(std::uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

TEST(FloatTextTest, ReadsWhatFromCharsReadsAndRefusesTheRest) {
    // Test that the decimal forms std::from_chars takes read to the nearest float, to the bit,
    // and that signs in front, blanks, hex, infinities, half numbers and numbers out of a
    // float's range are refused and leave the value alone.
    struct Case {
        const char* text;
        bool reads;
        float value;
    };
    const Case cases[] = {
        {"412.5", true, 412.5f},
        {"-3.75", true, -3.75f},
        {"1.", true, 1.0f},
        {".5", true, 0.5f},
        {"-.5", true, -0.5f},
        {"00012.500", true, 12.5f},
        {"1E5", true, 1e5f},
        {"25e-1", true, 2.5f},
        {"0.1", true, 0.1f},
        {"123.456789", true, 123.456789f},
        {"16777217", true, 16777216.0f},  // halfway between two floats: the even one
        {"3.4028235e38", true, std::numeric_limits<float>::max()},
        {"1e-40", true, 1e-40f},  // below the normal floats, still one
        {"0e999", true, 0.0f},
        {"-0", true, -0.0f},
        {"+1", false, 0},
        {" 1", false, 0},
        {"1 ", false, 0},
        {"0x10", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"1,5", false, 0},
        {"1e39", false, 0},          // too large
        {"3.4028236e38", false, 0},  // rounds past the largest float
        {"1e-50", false, 0},         // so small it would read as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float out = 7;
        EXPECT_EQ(ParseFloat(c.text, out), c.reads);
        const float want = c.reads ? c.value : 7.0f;
        EXPECT_EQ(Bits(out), Bits(want));
    }
}

TEST(FloatTextTest, WritesTheShortestTextToCharsWrites) {
    // Test that a float is written as std::to_chars writes it: the fewest digits that read
    // back, plain unless the scientific form is shorter (a tie stays plain), a whole number
    // written out exactly, and the nearest of the shortest where the gap below a power of two
    // is half the one above.
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {412.5f, "412.5"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {1000.0f, "1000"},
        {1e7f, "1e+07"},
        {12345678.0f, "12345678"},
        {123456792.0f, "123456792"},  // the whole number, not 123456790
        {1.25e8f, "1.25e+08"},
        {1e10f, "1e+10"},
        {0.001f, "0.001"},  // as long as 1e-03: plain
        {1e-4f, "1e-04"},
        {1.5e-7f, "1.5e-07"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::ldexp(1.0f, -96), "1.2621775e-29"},  // printf's nearest 8 digits lie below the gap
        {std::ldexp(1.0f, 87), "1.5474251e+26"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortestFloat(c.value), c.text);
}

TEST(FloatTextTest, EveryWrittenFloatReadsBackToTheSameBits) {
    // Test that across the whole range of finite floats, a float written and read again is
    // the same float, to the last bit.
    for (std::uint64_t bits = 0; bits < 0x100000000ull; bits += 0x10001 * 7) {
        const float value = FromBits(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(value)) continue;
        const std::string text = ShortestFloat(value);
        float back = 0;
        ASSERT_TRUE(ParseFloat(text, back)) << text;
        ASSERT_EQ(Bits(back), static_cast<std::uint32_t>(bits)) << text;
    }
}

}  // namespace
}  // namespace jc
