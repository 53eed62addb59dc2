#pragma once
// Checks of invariants, made as a storage engine makes them (the table engine and the payroll
// engine use them): compiled in for Debug builds and for the sanitizer build (DUFO_CHECKS),
// compiled out of RelWithDebInfo and Release so that they cost nothing where speed counts. A
// check guards what the code's own logic guarantees (bounds it computed, locks it took, sums it
// made), never what a file or the user says: malformed input gives errors, a failed check is a
// fault of the code. It prints what failed and where, and aborts.

#include <cstdio>
#include <cstdlib>

#if !defined(NDEBUG) || defined(DUFO_CHECKS)
#define DUFO_CHECKS_ENABLED 1
#else
#define DUFO_CHECKS_ENABLED 0
#endif

namespace dufo::checks {

[[noreturn]] inline void failed(const char* condition, const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s (%s)\n", file, line, what, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace dufo::checks

#if DUFO_CHECKS_ENABLED
#define DUFO_ASSERT(condition, what) \
    ((condition) ? static_cast<void>(0) : ::dufo::checks::failed(#condition, what, __FILE__, __LINE__))
#else
// Not evaluated; still compiled, so that a check cannot rot.
#define DUFO_ASSERT(condition, what) static_cast<void>(sizeof(!(condition)))
#endif
