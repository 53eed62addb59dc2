#pragma once
// The options of the benchmarks' command lines.
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace dufo::bench {

// The number after `flag` ("--employees 1000"), at least 1; `fallback` when the flag is not given.
inline int countOption(int argc, char** argv, const char* flag, int fallback)
{
    int n = fallback;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0 && i + 1 < argc)
            n = std::max(1, std::atoi(argv[++i]));
    return n;
}

}  // namespace dufo::bench
