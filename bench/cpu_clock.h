#pragma once
// The CPU time of this process so far, in seconds, for the benchmarks' figures.
#include <ctime>

namespace dufo::bench {

inline double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

}  // namespace dufo::bench
