#include "core/ComplexArithmetic.h"

namespace potmax {

void ComplexDivide(const double& aReal, const double& aImag, const double& bReal,
                   const double& bImag, double& resultReal, double& resultImag) {
    resultReal = ((aReal * bReal) + (aImag * bImag)) / ((bReal * bReal) + (bImag * bImag));
    resultImag = ((aImag * bReal) - (aReal * bImag)) / ((bReal * bReal) + (bImag * bImag));
}

void ComplexMultiply(const double& aReal, const double& aImag, const double& bReal,
                     const double& bImag, double& resultReal, double& resultImag) {
    resultReal = (aReal * bReal) - (aImag * bImag);
    resultImag = (aReal * bImag) + (aImag * bReal);
}

} // namespace potmax
