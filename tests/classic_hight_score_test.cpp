// The stored best classic score as every screen reads it.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "progress/ClassicHightScore.h"
#include "tests/harness.h"

namespace jc {
namespace {

TEST(ClassicHightScoreTest, StoredTextReadsAsItsNumberOrAsZero) {
    // Test that an optional "-" and digits within 64 bits read as their number, an absent key
    // as 0, and that anything else counts as 0 with one E105 in the log, however often read.
    {
        test::TestGame game;
        EXPECT_EQ(ReadClassicHightScore(), 0);
        EXPECT_FALSE(Log::Has(LogCode::StoredScoreInvalid));
    }
    const std::pair<const char*, std::int64_t> good[] = {
        {"0", 0},
        {"81000", 81000},
        {"-5", -5},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
    };
    for (const auto& [text, value] : good) {
        SCOPED_TRACE(text);
        test::TestGame game;
        game.store().SetString("ClassicHightScore", text);
        EXPECT_EQ(ReadClassicHightScore(), value);
        EXPECT_FALSE(Log::Has(LogCode::StoredScoreInvalid));
    }
    for (const char* text : {"", "abc", "12a", " 12", "12 ", "+12", "-", "1.5", "1e5", "0x10",
                             "9223372036854775808", "-9223372036854775809"}) {
        SCOPED_TRACE(text);
        test::TestGame game;
        game.store().SetString("ClassicHightScore", text);
        EXPECT_EQ(ReadClassicHightScore(), 0);
        EXPECT_EQ(ReadClassicHightScore(), 0);
        EXPECT_EQ(Log::Count(LogCode::StoredScoreInvalid), 1);
    }
}

}  // namespace
}  // namespace jc
