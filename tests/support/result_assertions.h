#pragma once
// A Result in a test's assertion: ASSERT_TRUE(Succeeded(database.open(url)))
// fails with the Result's own message.

#include <gtest/gtest.h>

#include "base/result.h"

namespace zvarne::testing {

template <typename T>
::testing::AssertionResult Succeeded(const Result<T>& result) {
    if (result) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.error();
}

// A failure whose message holds `part`.
template <typename T>
::testing::AssertionResult FailedWith(const Result<T>& result, const std::string& part) {
    if (result) return ::testing::AssertionFailure() << "it succeeded";
    if (result.error().find(part) == std::string::npos)
        return ::testing::AssertionFailure() << "'" << result.error() << "' does not say '" << part << "'";
    return ::testing::AssertionSuccess();
}

}  // namespace zvarne::testing
