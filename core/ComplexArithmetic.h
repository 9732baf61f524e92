#pragma once

namespace potmax {

// The divisor of ComplexDivide for bReal + j bImag: bReal^2 + bImag^2.
inline double DivisorOf(double bReal, double bImag) { return (bReal * bReal) + (bImag * bImag); }

// (aReal + j aImag) / (bReal + j bImag). The real part is stored before the
// imaginary part is formed; outputs must not alias inputs.
void ComplexDivide(const double& aReal, const double& aImag, const double& bReal,
                   const double& bImag, double& resultReal, double& resultImag);

// (aReal + j aImag) * (bReal + j bImag), same conventions.
void ComplexMultiply(const double& aReal, const double& aImag, const double& bReal,
                     const double& bImag, double& resultReal, double& resultImag);

} // namespace potmax
