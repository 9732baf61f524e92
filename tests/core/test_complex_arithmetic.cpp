#include <gtest/gtest.h>

#include "core/ComplexArithmetic.h"

using namespace potmax;

TEST(ComplexArithmetic, DivideAndMultiplyWorkedExample) {
    double re = 0, im = 0;
    ComplexDivide(3, 4, 1, 2, re, im);
    // (3*1 + 4*2) / 5 and (4*1 - 3*2) / 5, each rounded once.
    EXPECT_EQ(re, 11.0 / 5.0);
    EXPECT_EQ(im, -2.0 / 5.0);
    EXPECT_DOUBLE_EQ(re, 2.2);
    EXPECT_DOUBLE_EQ(im, -0.4);

    ComplexMultiply(3, 4, 1, 2, re, im);
    EXPECT_EQ(re, -5.0);
    EXPECT_EQ(im, 10.0);
}

TEST(ComplexArithmetic, NoFusedMultiplyAdd) {
    // a*b + c*d with a fused multiply-add would keep the low bits of a*b.
    const double a = 1.0 + 0x1p-30, b = 1.0 - 0x1p-30;
    double re = 0, im = 0;
    ComplexMultiply(a, 1.0, b, 1.0, re, im);
    const volatile double ab = a * b;
    EXPECT_EQ(re, ab - 1.0);
}
