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

// One step: the engine's time, default and tuned SQLite's, and the engine's time over tuned
// SQLite's (at or below 1.00: the engine is as fast or faster).
void line(const char* what, double ours, double plain, double tuned, const char* unit, double perUnit)
{
    // A tuned time of 0 gives ratio 0 instead of a division by zero. Otherwise 1.2 s against 1.5 s
    // gives 0.80 and "ok".
    const double ratio = tuned > 0 ? ours / tuned : 0;
    // With a count, the line adds the time for one unit: 2 s over 1,000,000 rows is 2.00 us. The
    // cold steps pass 0, as they have no count, and get six decimals because they can be very
    // short.
    if (perUnit > 0)
        std::printf("%-32s %9.3f s %9.3f s %9.3f s   %5.2f %s  (%.2f / %.2f / %.2f us per %s)\n", what, ours,
                    plain, tuned, ratio, ratio <= 1.0 ? "ok  " : "SLOW", ours / perUnit * 1e6,
                    plain / perUnit * 1e6, tuned / perUnit * 1e6, unit);
    else
        std::printf("%-32s %9.6f s %9.6f s %9.6f s   %5.2f %s\n", what, ours, plain, tuned, ratio,
                    ratio <= 1.0 ? "ok  " : "SLOW");
}

// What each side does durably, so that the figures can be judged.
void closingNote()
{
    // The batch size is filled in from kBatchOps, but the cache and mapping sizes are plain text:
    // a change to kTunedCacheSize (131072 KiB, the 128 MB here) or kTunedMmap must be repeated in
    // it.
    std::printf(
        "\nWhat each side does durably:\n"
        "  engine: the load is an exclusive open of a new table (created with 3 fsyncs: the file and its\n"
        "    folder); the rows and keys are held back and written at close, without fsync (a killed load\n"
        "    leaves whole rows and an index that is rebuilt). Seeks and replaces run in a shared open, in\n"
        "    read and write batches of %zu. A read batch takes the index read lock once (2 fcntl), reads\n"
        "    the two headers once (2 pread) and reads rows through a read-only mapping (no system call a\n"
        "    row). A write batch holds the table lock and the index write lock (4 fcntl), writes each row\n"
        "    with one pwrite (a row spanning a page goes through the write journal first) and flushes the\n"
        "    index once at its end. No fsync: a row is in the page cache when its call returns, so a\n"
        "    killed process loses nothing; an index marked dirty is rebuilt by the next opener.\n"
        "  SQLite default: rollback journal, synchronous=FULL: each transaction fsyncs the journal and\n"
        "    the database (the load and the replaces are one transaction each; each seek is its own).\n"
        "  SQLite tuned: WAL, synchronous=NORMAL: a commit appends to the WAL without fsync (only\n"
        "    checkpoints fsync), cache_size 128 MB, mmap_size 1 GB, NOMUTEX, the load in exclusive\n"
        "    locking mode, indexes built after the load, one read transaction per batch of %zu seeks,\n"
        "    one transaction around all the replaces. A power cut\n"
        "    may lose the last commits of either the engine or tuned SQLite; a killed process loses\n"
        "    neither's.\n",
        kBatchOps, kBatchOps);
}

// Used when only one side ran and there is no ratio to show. The divisors are not zero, because
// main refuses such counts. An engine step left out by --phases shows as 0.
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
    // Needs at least one round, since front() of an empty vector is undefined. The copy also
    // brings along the first round's checks, which are not averaged.
    Figures out = all.front();
    // Takes a pointer to a member, so that one piece of code serves all the timings.
    auto pick = [&](double Figures::*field) {
        std::vector<double> v;
        for (const Figures& f : all)
            v.push_back(f.*field);
        std::sort(v.begin(), v.end());
        // With an even number of rounds this is the upper of the two middle values: 3.0 and 5.0
        // give 5.0.
        out.*field = v[v.size() / 2];
    };
    // Each timing gets its own median, so the result can mix rounds. A timing missing from this
    // list would keep the first round's value.
    for (double Figures::*field : {&Figures::append, &Figures::seek, &Figures::scan, &Figures::replace,
                                   &Figures::coldOpenSeek, &Figures::coldProcess})
        pick(field);
    return out;
}

// The times can be compared only if both sides found and changed the same rows. Every difference
// is printed, not just the first. Amounts are whole hundredths, so they can be compared exactly.
bool checksAgree(const Figures& a, const Figures& b, const char* other)
{
    bool ok = true;
    auto check = [&](const char* what, long long x, long long y) {
        if (x != y) {
            std::printf("MISMATCH %s: engine %lld, %s %lld\n", what, x, other, y);
            ok = false;
        }
    };
    check("seek rows found", (long long)a.seekFound, (long long)b.seekFound);
    check("seek amount sum", a.seekCents, b.seekCents);
    check("scan rows", (long long)a.scanCount, (long long)b.scanCount);
    check("scan amount sum", a.scanCents, b.scanCents);
    check("rows replaced", (long long)a.replaced, (long long)b.replaced);
    // The amount starts at -1, which the engine's child also reports when it does not find the
    // key, so a missed row differs from an amount of zero.
    check("cold seek amount", a.coldCents, b.coldCents);
    return ok;
}

}  // namespace

// Exit codes: 0 when all went well, 1 for a failed step or results that differ, 2 for bad
// arguments. A "SLOW" line does not change the code.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();

    // The child side of runCold, which starts this same program with four arguments. It is handled
    // before anything is printed, because the parent expects exactly two values on standard
    // output.
    if (args.size() == 5 && (args[1] == u"--cold-sqlite" || args[1] == u"--cold-sqlite-tuned" ||
                             args[1] == u"--cold-engine")) {
        const int period = args[3].toInt();
        const qint64 employee = args[4].toLongLong();
        return args[1] == u"--cold-engine" ? coldEngine(args[2], period, employee)
                                           : coldSqlite(args[2], period, employee, args[1] == u"--cold-sqlite-tuned");
    }

    Config c;
    // The cold steps start this path again as a new process.
    c.self = app.applicationFilePath();
    bool queriesOnly = false;
    int repeat = 1;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the following argument and moves i past it. At the end of the list it gives an
        // empty string, which reads as 0, so a trailing --rows is refused by the check below,
        // while a trailing --dir means a temporary folder.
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
            // Options apply from left to right: "--quick --rows 50000" runs 50,000 rows, the other
            // way round 20,000.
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
    // Twenty rows are one full run of components for one employee. Zero seeks or replaces would
    // make the times per key and per row a division by zero.
    if (c.rows < RowSource::kComponents || c.seeks == 0 || c.replaces == 0) {
        std::fprintf(stderr, "need at least %d rows and one seek and replace\n",
                     RowSource::kComponents);
        return 2;
    }
    // Declared outside the branch so that the folder lives until main returns; the cold child
    // processes open files in it. A folder given with --dir is not removed.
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

    // Created only after the options are read, because it copies the row count and derives the
    // number of employees from it.
    const RowSource source(c);
    std::printf("rows %u, seeks %u, replaces %u, folder %s\n", c.rows, c.seeks, c.replaces,
                qPrintable(c.dir));
    // Output to a file or a pipe is buffered; the flush shows the settings before the long steps
    // begin.
    std::fflush(stdout);

    if (queriesOnly)  // on the files a run with --dir left there
        return runQueries(c, source) ? 0 : 1;

    // Each round runs the three sides, the one that goes first turning with the round, and the
    // figures are the medians over the rounds (the machine's load changes between the sides).
    std::vector<Figures> engines, plains, tuneds;
    for (int round = 0; round < repeat; ++round) {
        for (int k = 0; k < 3; ++k) {
            // Side 0 is the engine, 1 default SQLite, 2 tuned SQLite. Round 0 runs 0, 1, 2, round
            // 1 runs 1, 2, 0 and round 2 runs 2, 0, 1; then it starts over.
            const int side = (k + round) % 3;
            if (side == 0 && c.engine) {
                engines.push_back(runEngine(c, source));
                // One failed step ends the program, and the figures of earlier rounds are not
                // printed.
                if (!engines.back().error.isEmpty()) {
                    std::printf("engine: %s\n", qPrintable(engines.back().error));
                    return 1;
                }
            } else if (side > 0 && c.sqlite) {
                std::vector<Figures>& into = side == 1 ? plains : tuneds;
                into.push_back(runSqlite(c, source, side == 2));
                if (!into.back().error.isEmpty()) {
                    std::printf("SQLite%s: %s\n", side == 2 ? " tuned" : "", qPrintable(into.back().error));
                    return 1;
                }
            }
        }
    }
    // A side that is switched off has an empty list, which median cannot take, so it gets default
    // figures instead.
    const Figures engine = c.engine ? median(engines) : Figures{};
    const Figures plain = c.sqlite ? median(plains) : Figures{};
    const Figures tuned = c.sqlite ? median(tuneds) : Figures{};
    if (repeat > 1)
        std::printf("medians of %d rounds\n", repeat);
    // With one side alone there is nothing to compare: this returns before the checks and the
    // query comparison.
    if (!(c.engine && c.sqlite)) {
        if (c.engine)
            single("engine", engine, c);
        else {
            single("SQLite default", plain, c);
            single("SQLite tuned", tuned, c);
        }
        return 0;
    }

    std::printf("\n%-32s %11s %11s %11s   %s\n", "", "engine", "SQLite", "SQLite tuned",
                "engine / tuned");
    line("append rows, three tags", engine.append, plain.append, tuned.append, "row", c.rows);
    line("seek random keys", engine.seek, plain.seek, tuned.seek, "key", c.seeks);
    line("scan all rows, filter one field", engine.scan, plain.scan, tuned.scan, "row", c.rows);
    line("replace one field by key", engine.replace, plain.replace, tuned.replace, "row", c.replaces);
    // The 0 selects the form of the line without a time per unit.
    line("cold open + one seek", engine.coldOpenSeek, plain.coldOpenSeek, tuned.coldOpenSeek, "", 0);
    line("cold, whole new process", engine.coldProcess, plain.coldProcess, tuned.coldProcess, "", 0);
    closingNote();
    // The tuned side is compared only if the default one agreed, so after a mismatch there the
    // output says nothing about tuned SQLite.
    const bool agree = checksAgree(engine, plain, "SQLite") && checksAgree(engine, tuned, "SQLite tuned");
    // With --phases the query comparison is left out and counts as passed. Otherwise it runs even
    // when the checks above failed, because their result is already stored.
    const bool queries = !c.phases.isEmpty() || runQueries(c, source);
    return agree && queries ? 0 : 1;
}
