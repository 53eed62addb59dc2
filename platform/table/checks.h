#pragma once
// Checks of the table engine's invariants, made as a storage engine makes them: compiled in for
// Debug builds and for the sanitizer build (DUFO_CHECKS), compiled out of RelWithDebInfo and
// Release so that they cost nothing where speed counts. A check guards what the engine's own
// code guarantees (bounds it computed, locks it took), never what a file says: malformed files
// give errors, a failed check is a fault of the engine. It prints what failed and where, and
// aborts.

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
    std::fprintf(stderr, "%s:%d: table engine invariant broken: %s (%s)\n", file, line, what, condition);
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
