// Runs a test once for each AES implementation. The ones this processor cannot run are skipped,
// so every implementation the machine has goes through the same vectors and comparisons; with
// TESSARO_TEST_REQUIRE_AES_IMPL naming one (as the run under an emulator does), that one fails
// instead of skipping, so a run that never reached it cannot pass.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "aes.h"

namespace tessaro::test {

// Puts the process on one AES implementation for a test and back on the earlier one afterwards.
class AesImplScope {
public:
    AesImplScope() = default;
    AesImplScope(const AesImplScope&) = delete;
    AesImplScope& operator=(const AesImplScope&) = delete;
    ~AesImplScope() {
        if (switched_ && !AesUseImpl(previous_)) ADD_FAILURE() << "could not restore the AES path";
    }
    [[nodiscard]] bool Enter(AesImpl impl) {
        previous_ = AesCurrentImpl();
        switched_ = AesUseImpl(impl);
        return switched_;
    }

private:
    AesImpl previous_ = AesImpl::Table;
    bool switched_ = false;
};

// Skips the running test when the processor lacks `impl`, or fails it when `impl` is required.
inline void SkipUnlessAvailable(AesImpl impl) {
    if (AesImplAvailable(impl)) return;
    const char* required = std::getenv("TESSARO_TEST_REQUIRE_AES_IMPL");
    if (required != nullptr && AesImplName(impl) == std::string_view(required))
        FAIL() << required << " is required but not available on this processor";
    GTEST_SKIP() << AesImplName(impl) << " is not available on this processor";
}

// Enters `impl` for the running test, unless SkipUnlessAvailable skipped or failed it.
inline void EnterOrSkip(AesImplScope& scope, AesImpl impl) {
    SkipUnlessAvailable(impl);
    if (testing::Test::IsSkipped() || testing::Test::HasFailure()) return;
    ASSERT_TRUE(scope.Enter(impl));
}

class EachAesImpl : public testing::TestWithParam<AesImpl> {
protected:
    void SetUp() override { EnterOrSkip(scope_, GetParam()); }

private:
    AesImplScope scope_;
};

inline const auto kAllAesImpls = testing::ValuesIn(kAesImpls);

inline std::string AesImplParamName(const testing::TestParamInfo<AesImpl>& info) {
    return AesImplName(info.param);
}

}  // namespace tessaro::test

// Instantiates the TEST_P tests of `suite` (a class derived from EachAesImpl) for every
// implementation.
#define TESSARO_FOR_EACH_AES_IMPL(suite)                                 \
    INSTANTIATE_TEST_SUITE_P(Impl, suite, ::tessaro::test::kAllAesImpls, \
                             ::tessaro::test::AesImplParamName)
