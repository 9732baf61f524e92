#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "CircuitFixtures.h"
#include "core/MaximumSearch.h"
#include "core/PowerGrid.h"
#include "core/kernel/GridKernel.h"

using namespace potmax;
using potmax::test::SetDefaults;

namespace {

long VirtualKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0)
            return std::strtol(line.c_str() + 7, nullptr, 10);
    return -1;
}

// In a fresh process: no room left for a thread stack, so the grid is gone
// through on the calling thread alone, with the same bits.
[[noreturn]] void FillWithoutRoomForThreads() {
    CircuitState one, s;
    SetDefaults(one);
    SetDefaults(s);
    one.N = s.N = 1000;
    if (kernel::FillPowerGrid(one, kernel::Variant::Best, 1) != ComputeStatus::Ok)
        std::exit(3);
    const long kib = VirtualKiB();
    // Room for the column tables and small allocations, less than one thread stack.
#if defined(__SANITIZE_ADDRESS__)
    const rlim_t slack = 3u << 20; // the sanitizer's own bookkeeping
#else
    const rlim_t slack = 1u << 20;
#endif
    const rlim_t bytes = static_cast<rlim_t>(kib) * 1024 + slack;
    const rlimit limit{bytes, bytes};
    if (kib < 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        std::exit(4);
    if (ComputePowerGrid(s) != ComputeStatus::Ok)
        std::exit(5);
    if (kernel::AvailableThreads() != 1)
        std::exit(6); // the limit did not stop the threads: nothing was tested
    double a[1001], b[1001];
    for (std::size_t i : {0u, 100u, 1000u}) {
        one.PowerGrid.Read(i * 1001, 1001, a);
        s.PowerGrid.Read(i * 1001, 1001, b);
        if (std::memcmp(a, b, sizeof a) != 0 || std::memcmp(&one.IL, &s.IL, sizeof s.IL) != 0)
            std::exit(7);
    }
    FindMaximumPower(s);
    std::exit(s.iMax == 100 && s.jMax == 450 ? 0 : 8); // the load 50 - j20
}

} // namespace

TEST(GridKernelDeathTest, NoThreadsUnderAnAddressSpaceLimit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FillWithoutRoomForThreads(), ::testing::ExitedWithCode(0), "");
}
