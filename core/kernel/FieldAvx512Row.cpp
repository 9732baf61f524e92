// The field's rows eight pixels at a time, only on x86-64 and only called
// where Avx512Supported(): every function under the pragma is AVX-512 code.
#include <cstddef>
#include <cstring>
#include <limits>

#include "core/kernel/FieldRow.h"

#if defined(__x86_64__)

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f")
#endif
#include "core/kernel/FieldRowBody.h"

namespace potmax::kernel {
namespace {
using Lanes = double __attribute__((vector_size(64)));
} // namespace
} // namespace potmax::kernel
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace potmax::kernel {

FieldRowFn FieldRowAvx512() { return &body::FieldRow<Lanes>; }

} // namespace potmax::kernel

#else

namespace potmax::kernel {

FieldRowFn FieldRowAvx512() { return nullptr; } // never chosen: no AVX-512 here

} // namespace potmax::kernel

#endif
