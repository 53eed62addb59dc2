// The SQLite side, run twice. Default: a file database in its default journal mode (rollback
// journal, synchronous=FULL), indexes made before the load, one transaction around the load and
// around the replaces, each seek on its own. Tuned, as a user who picks SQLite for this work
// would set it: WAL, synchronous=NORMAL, a page cache as large as the engine's index cache, no
// mutexes, the indexes built after the bulk load, one read transaction per batch of seeks (the
// engine's read batches) and one transaction around all the replaces.
#include "bench/table_bench.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>

namespace dufo::bench {

namespace {

class Db {
public:
    Db(const QString& path, bool tuned)
    {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (tuned ? SQLITE_OPEN_NOMUTEX : 0);
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr) != SQLITE_OK)
            fail("open");
    }
    ~Db()
    {
        for (sqlite3_stmt* s : stmts_)
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

    void exec(const char* sql)
    {
        if (ok() && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql);
    }
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* s = nullptr;
        if (ok() && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
            fail(sql);
            return nullptr;
        }
        stmts_.push_back(s);
        return s;
    }
    // Steps once; true when a row came back.
    bool step(sqlite3_stmt* s)
    {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail("step");
        return false;
    }
    void fail(const char* what)
    {
        if (error_.isEmpty())
            error_ = QStringLiteral("SQLite %1: %2").arg(QString::fromUtf8(what),
                                                         QString::fromUtf8(sqlite3_errmsg(db_)));
    }

private:
    sqlite3* db_ = nullptr;
    std::vector<sqlite3_stmt*> stmts_;
    QString error_;
};

constexpr const char* kSeek = "SELECT rowid, dcastka FROM rokdata WHERE dobd = ?1 AND dprac = ?2 LIMIT 1";

void createIndexes(Db& db)
{
    db.exec("CREATE INDEX rokdata_dobd ON rokdata(dobd)");
    db.exec("CREATE INDEX rokdata_dprac ON rokdata(dprac)");
    db.exec("CREATE INDEX rokdata_key ON rokdata(dobd, dprac)");
}

// Tuned: opens or closes a read transaction around batches of kBatchOps seeks.
void batchEdge(Db& db, bool tuned, std::size_t done, std::size_t total)
{
    if (!tuned)
        return;
    if (done % kBatchOps == 0 && done < total)
        db.exec(done == 0 ? "BEGIN" : "COMMIT; BEGIN");
    else if (done == total && total > 0)
        db.exec("COMMIT");
}

}  // namespace

QString sqliteFile(bool tuned)
{
    return tuned ? QStringLiteral("rokdata-tuned.sqlite") : QStringLiteral("rokdata.sqlite");
}

Figures runSqlite(const Config& config, const RowSource& source, bool tuned)
{
    Figures f;
    const QString path = QDir(config.dir).filePath(sqliteFile(tuned));
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    {
        Db db(path, tuned);
        if (tuned) {
            db.exec("PRAGMA journal_mode=WAL");
            db.exec("PRAGMA synchronous=NORMAL");
            db.exec(kTunedCacheSize);
            db.exec(kTunedMmap);
            db.exec("PRAGMA locking_mode=EXCLUSIVE");
        }
        db.exec("CREATE TABLE rokdata(dobd INTEGER, dprac INTEGER, dslm INTEGER, "
                "dcastka INTEGER, dtext TEXT)");
        if (!tuned)
            createIndexes(db);

        // append
        sqlite3_stmt* ins = db.prepare("INSERT INTO rokdata VALUES (?1, ?2, ?3, ?4, ?5)");
        double t0 = now();
        db.exec("BEGIN");
        for (std::uint32_t i = 0; i < source.count() && db.ok(); ++i) {
            const Row r = source.row(i);
            sqlite3_bind_int(ins, 1, r.period);
            sqlite3_bind_int64(ins, 2, r.employee);
            sqlite3_bind_int(ins, 3, r.component);
            sqlite3_bind_int64(ins, 4, r.cents);
            sqlite3_bind_text(ins, 5, r.text.data(), int(r.text.size()), SQLITE_TRANSIENT);
            db.step(ins);
            sqlite3_reset(ins);
        }
        if (tuned)
            createIndexes(db);  // inside the load's transaction, after the rows
        db.exec("COMMIT");
        f.append = now() - t0;
        if (tuned) {
            // the seeks and replaces run shared, as the engine's do; the exclusive lock goes
            // with the next read
            db.exec("PRAGMA locking_mode=NORMAL");
            db.exec("SELECT count(*) FROM sqlite_schema");
        }

        // seek
        const auto keys = source.randomKeys(config.seeks, config.seed);
        sqlite3_stmt* seek = db.prepare(kSeek);
        t0 = now();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            batchEdge(db, tuned, i, keys.size());
            const auto& k = keys[i];
            if (!db.ok())
                break;
            sqlite3_bind_int(seek, 1, k.period);
            sqlite3_bind_int64(seek, 2, k.employee);
            if (db.step(seek)) {
                ++f.seekFound;
                f.seekCents += sqlite3_column_int64(seek, 1);
            }
            sqlite3_reset(seek);
        }
        batchEdge(db, tuned, keys.size(), keys.size());
        f.seek = now() - t0;

        // scan with a filter on one field (no index on it)
        sqlite3_stmt* scan = db.prepare("SELECT dcastka FROM rokdata WHERE dslm = ?1");
        t0 = now();
        if (scan) {
            sqlite3_bind_int(scan, 1, source.filterComponent());
            while (db.step(scan)) {
                ++f.scanCount;
                f.scanCents += sqlite3_column_int64(scan, 0);
            }
            sqlite3_reset(scan);
        }
        f.scan = now() - t0;

        // replace one field in rows found by key
        const auto rkeys = source.randomKeys(config.replaces, config.seed + 1);
        sqlite3_stmt* find = db.prepare(kSeek);
        sqlite3_stmt* upd = db.prepare("UPDATE rokdata SET dcastka = ?1 WHERE rowid = ?2");
        t0 = now();
        db.exec("BEGIN");  // one transaction for all (tuned too: its best case)
        for (std::size_t i = 0; i < rkeys.size(); ++i) {
            const auto& k = rkeys[i];
            if (!db.ok())
                break;
            sqlite3_bind_int(find, 1, k.period);
            sqlite3_bind_int64(find, 2, k.employee);
            if (db.step(find)) {
                const sqlite3_int64 rowid = sqlite3_column_int64(find, 0);
                const sqlite3_int64 cents = sqlite3_column_int64(find, 1);
                sqlite3_reset(find);
                sqlite3_bind_int64(upd, 1, cents + 1);
                sqlite3_bind_int64(upd, 2, rowid);
                db.step(upd);
                sqlite3_reset(upd);
                ++f.replaced;
            } else {
                sqlite3_reset(find);
            }
        }
        db.exec("COMMIT");
        f.replace = now() - t0;
        if (!db.ok()) {
            f.error = db.error();
            return f;
        }
    }

    // cold: a new process opens the file and seeks once
    const auto ck = source.randomKeys(1, config.seed + 2).front();
    QString error;
    if (!runCold(config,
                 {tuned ? QStringLiteral("--cold-sqlite-tuned") : QStringLiteral("--cold-sqlite"), path, QString::number(ck.period),
                  QString::number(ck.employee)},
                 &f.coldOpenSeek, &f.coldProcess, &f.coldCents, &error))
        f.error = error;
    return f;
}

int coldSqlite(const QString& path, int period, std::int64_t employee, bool tuned)
{
    const double t0 = now();
    std::int64_t cents = -1;
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                            SQLITE_OPEN_READWRITE | (tuned ? SQLITE_OPEN_NOMUTEX : 0), nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "open failed\n");
            return 1;
        }
        if (tuned) {
            sqlite3_exec(db, kTunedCacheSize, nullptr, nullptr, nullptr);
            sqlite3_exec(db, kTunedMmap, nullptr, nullptr, nullptr);
        }
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, kSeek, -1, &s, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            return 1;
        }
        sqlite3_bind_int(s, 1, period);
        sqlite3_bind_int64(s, 2, employee);
        if (sqlite3_step(s) == SQLITE_ROW)
            cents = sqlite3_column_int64(s, 1);
        sqlite3_finalize(s);
        // Timed up to here: the answer is known; closing adds nothing the engine side does.
        const double t = now() - t0;
        sqlite3_close(db);
        std::printf("%.9f %lld\n", t, static_cast<long long>(cents));
    }
    return 0;
}

}  // namespace dufo::bench
