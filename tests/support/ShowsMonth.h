/*
 * Turns the oracle's optional text into a gtest result: a text becomes a failure that carries it,
 * none a success.
 */
#pragma once

#include "core/DateValue.h"
#include "support/GridOracle.h"

#include <gtest/gtest.h>

// GridOracle for gtest: EXPECT_TRUE(showsMonth(calendar, day)) says what was wrong.
inline testing::AssertionResult showsMonth(const Calendar& calendar, DateValue shown)
{
    if (const auto wrong = GridOracle::mismatch(calendar, shown))
        return testing::AssertionFailure() << *wrong;
    return testing::AssertionSuccess();
}
// Passes for whichever month the controller holds; showsMonth pins a particular one.
inline testing::AssertionResult showsItsMonth(const Calendar& calendar)
{
    if (const auto wrong = GridOracle::mismatch(calendar))
        return testing::AssertionFailure() << *wrong;
    return testing::AssertionSuccess();
}
