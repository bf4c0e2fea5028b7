#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace cog {

/// Collects the log, and fails the test if an error is logged that it does not take.
class LoggedTest : public testing::Test {
protected:
    LoggedTest();
    ~LoggedTest() override;

    /// The errors logged since the last call, which the test thereby expects.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> warnings;

private:
    std::vector<std::string> errors;
};

} // namespace cog
