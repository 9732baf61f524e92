// Built for baseline x86-64, unlike the core it tests: it must be able to
// tell a processor without AVX-512 that there is nothing to run.
#include <gtest/gtest.h>

namespace {

class NeedsAvx512 : public testing::Environment {
public:
    void SetUp() override {
        __builtin_cpu_init();
        // x86-64-v4: AVX-512 F, BW, CD, DQ and VL.
        if (!__builtin_cpu_supports("avx512f") || !__builtin_cpu_supports("avx512bw") ||
            !__builtin_cpu_supports("avx512cd") || !__builtin_cpu_supports("avx512dq") ||
            !__builtin_cpu_supports("avx512vl"))
            GTEST_SKIP() << "no AVX-512 on this processor";
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new NeedsAvx512);
    return RUN_ALL_TESTS();
}
