// Built for baseline x86-64, unlike the core it tests: it must be able to
// tell a processor without AVX2 and FMA that there is nothing to run.
#include <gtest/gtest.h>

namespace {

class NeedsAvx2AndFma : public testing::Environment {
public:
    void SetUp() override {
        __builtin_cpu_init();
        if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma"))
            GTEST_SKIP() << "no AVX2 and FMA on this processor";
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new NeedsAvx2AndFma);
    return RUN_ALL_TESTS();
}
