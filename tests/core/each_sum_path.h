// Runs a test once for each byte-sum path (and with it each table-cell version). The paths this
// processor cannot run are skipped, so every path the machine has goes through the same cases.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "byte_sum.h"

namespace tessaro::test {

class EachSumPath : public testing::TestWithParam<SumPath> {
protected:
    void SetUp() override {
        if (!SumPathAvailable(GetParam()))
            GTEST_SKIP() << SumPathName(GetParam()) << " is not available on this processor";
        previous_ = SumCurrentPath();
        ASSERT_TRUE(SumUsePath(GetParam()));
        switched_ = true;
    }
    void TearDown() override {
        if (switched_ && !SumUsePath(previous_)) ADD_FAILURE() << "could not restore the path";
    }

private:
    SumPath previous_ = SumPath::Portable;
    bool switched_ = false;
};

inline std::string SumPathParamName(const testing::TestParamInfo<SumPath>& info) {
    return SumPathName(info.param);
}

}  // namespace tessaro::test

#define TESSARO_FOR_EACH_SUM_PATH(suite)                                             \
    INSTANTIATE_TEST_SUITE_P(Path, suite, ::testing::ValuesIn(::tessaro::kSumPaths), \
                             ::tessaro::test::SumPathParamName)
