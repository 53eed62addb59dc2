/*
 * Computes the benchmark's rows from their index and runs the child process of a cold step. A row
 * depends only on its index and the row count, so both sides can ask for the same data without
 * anyone storing it. randomKeys picks its pairs by calling row, which is why they exist in the
 * table.
 */
#include "bench/table_bench.h"

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <random>

namespace dufo::bench {

namespace {

// The SplitMix64 step: neighbouring indexes give unrelated numbers, and the same index gives the
// same one in each run. Unsigned overflow wraps, as intended.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// row picks with c % 12, so the list needs twelve entries.
const char* const kWords[] = {"Mzda", "Příplatek", "Náhrada", "Prémie", "Srážka", "Záloha",
                              "Odměna", "Dovolená", "Čistá mzda", "Daň", "Pojištění", "Přesčas"};

}  // namespace

RowSource::RowSource(const Config& config) : rows_(config.rows)
{
    // 1,000,000 rows give 4,166 employees; the 160 rows left over fall in a thirteenth period,
    // 202501. At least one employee keeps row from dividing by zero.
    employees_ = std::max<std::int64_t>(1, std::int64_t(rows_) / (kPeriods * kComponents));
}

int RowSource::periodAt(int index) const
{
    return (2024 + index / 12) * 100 + index % 12 + 1;
}

Row RowSource::row(std::uint32_t i) const
{
    const std::int64_t perPeriod = employees_ * kComponents;
    Row r;
    r.period = periodAt(int(i / perPeriod));
    r.employee = 1000 + (i / kComponents) % employees_;
    const int c = int(i % kComponents);
    r.component = componentCode(c);
    const std::uint64_t h = mix(i);
    r.cents = std::int64_t(h % 10000000) - 1000000;  // -10,000.00 .. 89,999.99
    r.text = std::string(kWords[c % 12]) + " " + std::to_string(r.component) + "/" +
             std::to_string(r.employee);
    return r;
}

std::vector<RowSource::Key> RowSource::randomKeys(std::uint32_t n, std::uint64_t seed) const
{
    std::mt19937_64 rng(seed);
    // Rounded up, so a last, partly filled group counts too; its first row still exists. Keys may
    // repeat.
    const std::uint64_t groups = (rows_ + kComponents - 1) / kComponents;
    std::vector<Key> keys;
    keys.reserve(n);
    for (std::uint32_t k = 0; k < n; ++k) {
        const std::uint64_t g = rng() % groups;
        const Row r = row(std::uint32_t(g * kComponents));
        keys.push_back({r.period, r.employee});
    }
    return keys;
}

double now()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool runCold(const Config& config, const QStringList& args, double* inside, double* whole,
             std::int64_t* cents, QString* error)
{
    QProcess p;
    QElapsedTimer t;
    // Started before the process, so creating it is part of the whole time.
    t.start();
    p.start(config.self, args);
    // Waits two minutes at most; a program that could not be started also ends up here.
    if (!p.waitForFinished(120000)) {
        *error = QStringLiteral("cold run did not finish: ") + p.errorString();
        return false;
    }
    *whole = double(t.nsecsElapsed()) / 1e9;
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    const QStringList parts = out.split(u' ');
    if (p.exitCode() != 0 || parts.size() != 2) {
        *error = QStringLiteral("cold run failed: ") + out + u' ' +
                 QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    *inside = parts[0].toDouble();
    *cents = parts[1].toLongLong();
    return true;
}

}  // namespace dufo::bench
