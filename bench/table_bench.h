#pragma once
// The table benchmark: the same work done by our table engine and by SQLite, timed in one run.
//
// The table is ROKDATA-like: DOBD N6 (period), DPRAC N10 (employee), DSLM N3 (component),
// DCASTKA N12.2 (amount), DTEXT C30. Rows come in the order payroll writes them: period by
// period, employee by employee, a run of components each. Three tags: DOBD, DPRAC and
// str(DOBD,6)+str(DPRAC,10) (SQLite: an index on dobd, one on dprac, one on (dobd, dprac)).

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace dufo::bench {

struct Config {
    std::uint32_t rows = 1000000;
    std::uint32_t seeks = 100000;
    std::uint32_t replaces = 100000;
    std::uint64_t seed = 20250131;
    QString dir;           // where the files go (a fresh temporary folder by default)
    QString self;          // this program, for the cold runs in a new process
    bool engine = true;
    bool sqlite = true;
    // For profiling one step: only these engine steps run (append, seek, scan, replace, cold);
    // without append the table already in `dir` is used. Empty: all.
    QStringList phases;
    bool runs(const char* phase) const
    {
        return phases.isEmpty() || phases.contains(QString::fromLatin1(phase));
    }
};

// One generated row. Amounts are in hundredths.
struct Row {
    int period = 0;
    std::int64_t employee = 0;
    int component = 0;
    std::int64_t cents = 0;
    std::string text;  // UTF-8, at most 30 characters
};

class RowSource {
public:
    explicit RowSource(const Config& config);
    std::uint32_t count() const { return rows_; }
    Row row(std::uint32_t i) const;
    // The component every twentieth row has (the scan filter).
    int filterComponent() const { return componentCode(7); }

    // A (period, employee) pair that exists, chosen at random.
    struct Key {
        int period;
        std::int64_t employee;
    };
    std::vector<Key> randomKeys(std::uint32_t n, std::uint64_t seed) const;
    static int componentCode(int i) { return 100 + (i * 37) % 900; }

    static constexpr int kComponents = 20;  // rows per employee and period
    static constexpr int kPeriods = 12;

private:
    int periodAt(int index) const;
    std::uint32_t rows_;
    std::int64_t employees_;
};

// Figures of one side, in seconds; the checks must agree between the sides.
struct Figures {
    double append = 0;
    double seek = 0;
    double scan = 0;
    double replace = 0;
    double coldOpenSeek = 0;  // inside the new process: open and one seek
    double coldProcess = 0;   // the whole new process, as the parent sees it
    // checks
    std::uint64_t seekFound = 0;
    std::int64_t seekCents = 0;   // sum of the amounts of the rows found
    std::uint64_t scanCount = 0;
    std::int64_t scanCents = 0;
    std::uint64_t replaced = 0;
    std::int64_t coldCents = -1;
    QString error;
};

// Seeks and replaces go in batches of this many: the engine's read and write batches, tuned
// SQLite's transactions.
constexpr std::size_t kBatchOps = 1000;
// Tuned SQLite's page cache: the engine's index page cache (64 MB clean + 64 MB dirty pages).
constexpr const char* kTunedCacheSize = "PRAGMA cache_size=-131072";
// Tuned SQLite reads through a mapping of the database file, as the engine reads its rows.
constexpr const char* kTunedMmap = "PRAGMA mmap_size=1073741824";

// SQLite at its defaults, or tuned (see table_bench_sqlite.cpp); its file in config.dir.
Figures runSqlite(const Config& config, const RowSource& source, bool tuned);
QString sqliteFile(bool tuned);
Figures runEngine(const Config& config, const RowSource& source);

// Query helpers against SQLite on the files both sides left in config.dir; prints its figures.
// False when the results differ.
bool runQueries(const Config& config, const RowSource& source);

// The child side of a cold run: opens the database/table in `path`, seeks `key` once, prints
// "<seconds> <cents>" on stdout. Returns the exit code.
int coldSqlite(const QString& path, int period, std::int64_t employee, bool tuned);
int coldEngine(const QString& path, int period, std::int64_t employee);

// Runs this program again with the arguments and reads the child's "<seconds> <cents>".
bool runCold(const Config& config, const QStringList& args, double* inside, double* whole,
             std::int64_t* cents, QString* error);

// Seconds on a monotonic clock.
double now();

}  // namespace dufo::bench
