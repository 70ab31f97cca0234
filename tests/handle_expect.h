// Expectations on handles. Every empty handle equals every other, so `found == expected` also
// passes when both objects are gone; EXPECT_SAME_OBJECT passes only for one live object.
#pragma once

#include <gtest/gtest.h>

#include "platform/handle.h"

namespace jc::test {

template <class A, class B>
::testing::AssertionResult SameObject(const char* actualText, const char* expectedText,
                                      const Ref<A>& actual, const Ref<B>& expected) {
    if (!expected)
        return ::testing::AssertionFailure()
               << expectedText << " is empty, so it says nothing about " << actualText;
    if (!actual)
        return ::testing::AssertionFailure() << actualText << " is empty, not " << expectedText;
    if (actual.id() == expected.id()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actualText << " is another object than " << expectedText;
}

}  // namespace jc::test

#define EXPECT_SAME_OBJECT(actual, expected) \
    EXPECT_PRED_FORMAT2(::jc::test::SameObject, actual, expected)
