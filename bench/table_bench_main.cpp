// Table benchmark: our engine against SQLite, same work, same run. Prints figures.
//
//   bench_table [--rows N] [--seeks N] [--replaces N] [--dir FOLDER] [--quick]
//               [--engine-only | --sqlite-only] [--phases append,seek,scan,replace,cold]
//               [--queries-only] [--repeat N]
// --phases runs only those engine steps (on the table a run with the same --dir left);
// --queries-only runs only the query comparison, on the files a full run left in --dir.
// --repeat N runs both sides N times (alternating which goes first) and prints the medians.
// --quick is a smoke run (20,000 rows, 2,000 seeks and replaces).
#include "bench/table_bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <memory>

using namespace dufo::bench;

namespace {

void line(const char* what, double ours, double theirs, const char* unit, double perUnit)
{
    const double ratio = ours > 0 ? theirs / ours : 0;
    if (perUnit > 0)
        std::printf("%-34s %10.3f s %10.3f s   %6.2fx %s   (%.2f us vs %.2f us per %s)\n", what,
                    ours, theirs, ratio, ratio >= 1 ? "faster" : "SLOWER", ours / perUnit * 1e6,
                    theirs / perUnit * 1e6, unit);
    else
        std::printf("%-34s %10.6f s %10.6f s   %6.2fx %s\n", what, ours, theirs, ratio,
                    ratio >= 1 ? "faster" : "SLOWER");
}

void single(const char* side, const Figures& f, const Config& c)
{
    std::printf("%s\n", side);
    std::printf("  append   %10.3f s  (%.2f us per row)\n", f.append, f.append / c.rows * 1e6);
    std::printf("  seek     %10.3f s  (%.2f us per key)\n", f.seek, f.seek / c.seeks * 1e6);
    std::printf("  scan     %10.3f s\n", f.scan);
    std::printf("  replace  %10.3f s  (%.2f us per row)\n", f.replace, f.replace / c.replaces * 1e6);
    std::printf("  cold     %10.6f s  (process %.3f s)\n", f.coldOpenSeek, f.coldProcess);
}

// The median of each figure over the rounds (the checks are the same in every round).
Figures median(std::vector<Figures> all)
{
    Figures out = all.front();
    auto pick = [&](double Figures::*field) {
        std::vector<double> v;
        for (const Figures& f : all)
            v.push_back(f.*field);
        std::sort(v.begin(), v.end());
        out.*field = v[v.size() / 2];
    };
    for (double Figures::*field : {&Figures::append, &Figures::seek, &Figures::scan, &Figures::replace,
                                   &Figures::coldOpenSeek, &Figures::coldProcess})
        pick(field);
    return out;
}

bool checksAgree(const Figures& a, const Figures& b)
{
    bool ok = true;
    auto check = [&](const char* what, long long x, long long y) {
        if (x != y) {
            std::printf("MISMATCH %s: engine %lld, SQLite %lld\n", what, x, y);
            ok = false;
        }
    };
    check("seek rows found", (long long)a.seekFound, (long long)b.seekFound);
    check("seek amount sum", a.seekCents, b.seekCents);
    check("scan rows", (long long)a.scanCount, (long long)b.scanCount);
    check("scan amount sum", a.scanCents, b.scanCents);
    check("rows replaced", (long long)a.replaced, (long long)b.replaced);
    check("cold seek amount", a.coldCents, b.coldCents);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();

    if (args.size() == 5 && (args[1] == u"--cold-sqlite" || args[1] == u"--cold-engine")) {
        const int period = args[3].toInt();
        const qint64 employee = args[4].toLongLong();
        return args[1] == u"--cold-sqlite" ? coldSqlite(args[2], period, employee)
                                           : coldEngine(args[2], period, employee);
    }

    Config c;
    c.self = app.applicationFilePath();
    bool queriesOnly = false;
    int repeat = 1;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        auto next = [&]() { return i + 1 < args.size() ? args[++i] : QString(); };
        if (a == u"--rows")
            c.rows = next().toUInt();
        else if (a == u"--seeks")
            c.seeks = next().toUInt();
        else if (a == u"--replaces")
            c.replaces = next().toUInt();
        else if (a == u"--dir")
            c.dir = next();
        else if (a == u"--quick") {
            c.rows = 20000;
            c.seeks = 2000;
            c.replaces = 2000;
        } else if (a == u"--phases")
            c.phases = next().split(u',', Qt::SkipEmptyParts);
        else if (a == u"--repeat")
            repeat = std::max(1, next().toInt());
        else if (a == u"--queries-only")
            queriesOnly = true;
        else if (a == u"--engine-only")
            c.sqlite = false;
        else if (a == u"--sqlite-only")
            c.engine = false;
        else {
            std::fprintf(stderr,
                         "usage: %s [--rows N] [--seeks N] [--replaces N] [--dir FOLDER] "
                         "[--quick] [--engine-only|--sqlite-only] [--phases LIST] [--queries-only] [--repeat N]\n",
                         argv[0]);
            return 2;
        }
    }
    if (c.rows < RowSource::kComponents || c.seeks == 0 || c.replaces == 0) {
        std::fprintf(stderr, "need at least %d rows and one seek and replace\n",
                     RowSource::kComponents);
        return 2;
    }
    std::unique_ptr<QTemporaryDir> temp;
    if (c.dir.isEmpty()) {
        temp = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/dufo-bench-XXXXXX"));
        if (!temp->isValid()) {
            std::fprintf(stderr, "no temporary folder\n");
            return 1;
        }
        c.dir = temp->path();
    } else {
        QDir().mkpath(c.dir);
    }

    const RowSource source(c);
    std::printf("rows %u, seeks %u, replaces %u, folder %s\n", c.rows, c.seeks, c.replaces,
                qPrintable(c.dir));
    std::fflush(stdout);

    if (queriesOnly)  // on the files a run with --dir left there
        return runQueries(c, source) ? 0 : 1;

    // Each round runs both sides, the one that goes first alternating, and the figures are the
    // medians over the rounds (the machine's load changes between the sides otherwise).
    std::vector<Figures> engines, sqlites;
    for (int round = 0; round < repeat; ++round) {
        for (int side = 0; side < 2; ++side) {
            const bool engineNow = (side == 0) == (round % 2 == 0);
            if (engineNow && c.engine) {
                engines.push_back(runEngine(c, source));
                if (!engines.back().error.isEmpty()) {
                    std::printf("engine: %s\n", qPrintable(engines.back().error));
                    return 1;
                }
            } else if (!engineNow && c.sqlite) {
                sqlites.push_back(runSqlite(c, source));
                if (!sqlites.back().error.isEmpty()) {
                    std::printf("SQLite: %s\n", qPrintable(sqlites.back().error));
                    return 1;
                }
            }
        }
    }
    const Figures engine = c.engine ? median(engines) : Figures{};
    const Figures sqlite = c.sqlite ? median(sqlites) : Figures{};
    if (repeat > 1)
        std::printf("medians of %d rounds\n", repeat);
    if (!(c.engine && c.sqlite)) {
        single(c.engine ? "engine" : "SQLite", c.engine ? engine : sqlite, c);
        return 0;
    }

    std::printf("\n%-34s %12s %12s   %s\n", "", "engine", "SQLite", "engine vs SQLite");
    line("append rows, three tags", engine.append, sqlite.append, "row", c.rows);
    line("seek random keys", engine.seek, sqlite.seek, "key", c.seeks);
    line("scan all rows, filter one field", engine.scan, sqlite.scan, "row", c.rows);
    line("replace one field by key", engine.replace, sqlite.replace, "row", c.replaces);
    line("cold open + one seek", engine.coldOpenSeek, sqlite.coldOpenSeek, "", 0);
    line("cold, whole new process", engine.coldProcess, sqlite.coldProcess, "", 0);
    const bool agree = checksAgree(engine, sqlite);
    const bool queries = !c.phases.isEmpty() || runQueries(c, source);
    return agree && queries ? 0 : 1;
}
