/*
 * Picks the row functions that suit the processor. Each instruction set is looked up once and
 * remembered, and a requested variant is lowered to one the processor has before its table is
 * handed out.
 */
#include "core/kernel/GridKernel.h"
#include "core/kernel/RowFill.h"
#include "core/kernel/WorkerPool.h"

namespace potmax::kernel {

#if defined(__x86_64__)

bool Avx2Supported() noexcept {
    static const bool supported = [] {
        __builtin_cpu_init(); // may run before the library's own constructors
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return supported;
}

bool Avx512Supported() noexcept {
    static const bool supported = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") != 0;
    }();
    return supported;
}

#else

bool Avx2Supported() noexcept { return false; }
bool Avx512Supported() noexcept { return false; }

#endif

// Best takes the highest level there is; a named one can only go down: Avx512 without avx512f
// becomes Avx2 or Scalar, while Avx2 is never raised.
Variant ResolveVariant(Variant v) noexcept {
    if ((v == Variant::Best || v == Variant::Avx512) && Avx512Supported())
        return Variant::Avx512;
    if (v != Variant::Scalar && Avx2Supported())
        return Variant::Avx2;
    return Variant::Scalar;
}

const RowFns& RowFnsOf(Variant v) noexcept {
    static const RowFns scalar = ScalarRowFns(), avx2 = Avx2RowFns(), avx512 = Avx512RowFns();
    switch (ResolveVariant(v)) {
        case Variant::Avx512:
            return avx512;
        case Variant::Avx2:
            return avx2;
        default:
            return scalar;
    }
}

// Gives 1 while another job holds the pool, so two calls may differ.
unsigned AvailableThreads() { return WorkerPool::Shared().Threads(); }

} // namespace potmax::kernel
