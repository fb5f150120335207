// Runs a test once for each AES implementation. The ones this processor cannot run are skipped,
// so every implementation the machine has goes through the same vectors and comparisons.
#pragma once

#include <gtest/gtest.h>

#include <string>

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
    AesImpl previous_ = AesImpl::Portable;
    bool switched_ = false;
};

class EachAesImpl : public testing::TestWithParam<AesImpl> {
protected:
    void SetUp() override {
        if (!AesImplAvailable(GetParam()))
            GTEST_SKIP() << AesImplName(GetParam()) << " is not available on this processor";
        ASSERT_TRUE(scope_.Enter(GetParam()));
    }

private:
    AesImplScope scope_;
};

inline const auto kAllAesImpls = testing::Values(AesImpl::Portable, AesImpl::AesNi, AesImpl::Vaes);

inline std::string AesImplParamName(const testing::TestParamInfo<AesImpl>& info) {
    return AesImplName(info.param);
}

}  // namespace tessaro::test

// Instantiates the TEST_P tests of `suite` (a class derived from EachAesImpl) for every
// implementation.
#define TESSARO_FOR_EACH_AES_IMPL(suite)                                 \
    INSTANTIATE_TEST_SUITE_P(Impl, suite, ::tessaro::test::kAllAesImpls, \
                             ::tessaro::test::AesImplParamName)
