// The rows four cells at a time, only on x86-64 and only called where
// Avx2Supported(): every function defined under the pragma below is AVX2 code.
#include <cstddef>
#include <cstring>
#include <limits>

#include "core/kernel/RowFill.h"

#if defined(__x86_64__)

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
#include "core/kernel/RowBody.h"

namespace potmax::kernel {
namespace {
using Lanes = double __attribute__((vector_size(32)));
} // namespace
} // namespace potmax::kernel
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace potmax::kernel {

RowFns Avx2RowFns() {
    return {&body::Search<Lanes, false>, &body::Search<Lanes, true>, &body::Read<Lanes, false>,
            &body::Read<Lanes, true>};
}

} // namespace potmax::kernel

#else

namespace potmax::kernel {

RowFns Avx2RowFns() { return ScalarRowFns(); } // never chosen: no AVX2 here

} // namespace potmax::kernel

#endif
