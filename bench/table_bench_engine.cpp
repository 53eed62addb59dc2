// The engine side of the table benchmark.
#include "bench/table_bench.h"

#include <cstdio>

namespace dufo::bench {

Figures runEngine(const Config&, const RowSource&)
{
    Figures f;
    f.error = QStringLiteral("the engine side is not built yet");
    return f;
}

int coldEngine(const QString&, int, std::int64_t)
{
    std::fprintf(stderr, "the engine side is not built yet\n");
    return 1;
}

}  // namespace dufo::bench
