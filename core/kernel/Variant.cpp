#include "core/kernel/GridKernel.h"
#include "core/kernel/WorkerPool.h"

namespace potmax::kernel {

bool Avx2Supported() noexcept {
    static const bool supported = [] {
        __builtin_cpu_init(); // may run before the library's own constructors
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return supported;
}

Variant ResolveVariant(Variant v) noexcept {
    if (v == Variant::Best || v == Variant::Avx2)
        return Avx2Supported() ? Variant::Avx2 : Variant::Scalar;
    return Variant::Scalar;
}

unsigned AvailableThreads() { return WorkerPool::Shared().Threads(); }

} // namespace potmax::kernel
