#pragma once

namespace potmax {

// (aReal + j aImag) / (bReal + j bImag). The real part is stored before the
// imaginary part is formed; outputs must not alias inputs.
void ComplexDivide(const double& aReal, const double& aImag, const double& bReal,
                   const double& bImag, double& resultReal, double& resultImag);

// (aReal + j aImag) * (bReal + j bImag), same conventions.
void ComplexMultiply(const double& aReal, const double& aImag, const double& bReal,
                     const double& bImag, double& resultReal, double& resultImag);

} // namespace potmax
