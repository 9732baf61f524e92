/*
 * Multiplies and divides complex numbers held as separate parts, dividing by way of the divisor's
 * conjugate and squared magnitude.
 */
#include "core/ComplexArithmetic.h"

namespace potmax {

void ComplexDivide(const double& aReal, const double& aImag, const double& bReal,
                   const double& bImag, double& resultReal, double& resultImag) {
    // (1 + 2j) / (3 + 4j) gives 11 / 25 = 0.44 here and 2 / 25 = 0.08 below.
    resultReal = ((aReal * bReal) + (aImag * bImag)) / DivisorOf(bReal, bImag);
    resultImag = ((aImag * bReal) - (aReal * bImag)) / DivisorOf(bReal, bImag);
}

void ComplexMultiply(const double& aReal, const double& aImag, const double& bReal,
                     const double& bImag, double& resultReal, double& resultImag) {
    resultReal = (aReal * bReal) - (aImag * bImag);
    resultImag = (aReal * bImag) + (aImag * bReal);
}

} // namespace potmax
