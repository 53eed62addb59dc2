// Query helpers against SQLite on the tables the main steps left behind: each query makes a
// new temporary result set (ours: into() a data session; SQLite: CREATE TEMP TABLE ... AS SELECT).
#include "bench/table_bench.h"
#include "platform/table/engine/session.h"
#include "platform/table/query/query.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <cstdio>

namespace dufo::bench {

namespace {

// Times two queries on table files that must already lie in config.dir, once through the engine
// and twice through SQLite, and checks that the answers agree. engineQueries and sqliteQueries
// each return one QueryFigures: seconds for the two queries, with counts and sums read back from
// the result sets. runQueries prints the times side by side, then compares the counts and sums of
// both SQLite runs with the engine's. A non-empty error means that side failed, and the report
// then ends before any time is printed.
struct QueryFigures {
    double grouped = 0;
    double employee = 0;
    std::uint64_t groups = 0;
    std::int64_t groupCents = 0;
    std::uint64_t employeeRows = 0;
    std::int64_t employeeCheck = 0;  // sum over rows of position * component
    QString error;
};

constexpr int kFirstPeriod = 202401;
// Both ends are inclusive in the queries, so 202401 to 202406 covers six periods; the printed
// label says "6 periods" and has to follow a change here.
constexpr int kLastPeriod = 202406;
constexpr std::uint32_t kEmployeeQueries = 200;

// The fixed seed matters: each side calls this for itself, and their row counts can agree only if
// randomKeys gives the same keys for the same arguments.
std::vector<std::int64_t> employees(const RowSource& source)
{
    std::vector<std::int64_t> out;
    for (const auto& k : source.randomKeys(kEmployeeQueries, 99))
        out.push_back(k.employee);
    return out;
}

QueryFigures engineQueries(const Config& config, const RowSource& source)
{
    using namespace dufo::query;
    QueryFigures f;
    DataSessions sessions;
    DataSession& s = sessions.defaultSession();
    UseOptions use;
    use.alias = QStringLiteral("ROKDATA");
    if (!s.use(QDir(config.dir).filePath(QStringLiteral("rokdata.dbf")), use)) {
        f.error = s.lastError();
        return f;
    }
    QString err;
    double t0 = now();
    WorkArea* a = Query::from(s, "ROKDATA")
                      .where(between("DOBD", kFirstPeriod, kLastPeriod))
                      .select({col("DPRAC"), col("DSLM"), sum("DCASTKA").as("CASTKA")})
                      .groupBy({"DPRAC", "DSLM"})
                      .into("C_SUM", &err);
    // The clock stops before the result is walked, so the checking sums below are not part of the
    // time.
    f.grouped = now() - t0;
    if (!a) {
        f.error = err;
        return f;
    }
    f.groups = a->recordCount();
    const int castka = a->fieldIndex(u"CASTKA");
    // Amounts are brought to two decimals and added as whole hundredths, 12.34 as 1234, to compare
    // exactly with the integer cents SQLite stores.
    for (a->goTop(); !a->eof(); a->skip())
        f.groupCents += std::int64_t(a->value(castka)->number().withScale(2).mantissa());

    const auto people = employees(source);
    t0 = now();
    for (std::int64_t e : people) {
        WorkArea* c = Query::from(s, "ROKDATA")
                          .where(eq("DPRAC", qint64(e)))
                          .select({col("DSLM"), col("DOBD"), col("DCASTKA")})
                          .orderBy({asc("DSLM"), asc("DOBD")})
                          .into("C_PRAC", &err);
        if (!c) {
            f.error = err;
            return f;
        }
        f.employeeRows += c->recordCount();
    }
    f.employee = now() - t0;
    // check the last one
    WorkArea* c = s.area(QStringLiteral("C_PRAC"));
    std::int64_t pos = 0;
    // Weighting by position makes the sum depend on order: components 10, 20, 30 give 10 + 40 + 90
    // = 140, but 20, 10, 30 give 130. Only field 0, DSLM, is read, so the order of periods within
    // a component is not covered.
    for (c->goTop(); !c->eof(); c->skip())
        f.employeeCheck += ++pos * c->value(0)->number().toInt64();
    return f;
}

// On the database of the default or of the tuned side, opened as that side opens it.
QueryFigures sqliteQueries(const Config& config, const RowSource& source, bool tuned)
{
    QueryFigures f;
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(QDir(config.dir).filePath(sqliteFile(tuned)));
    // No create flag, so a missing database ends in an error instead of a new empty file.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | (tuned ? SQLITE_OPEN_NOMUTEX : 0), nullptr) != SQLITE_OK) {
        f.error = QStringLiteral("SQLite open failed");
        return f;
    }
    // WAL mode is recorded in the database file and needs no repeating; these two statements are
    // run again for this connection.
    if (tuned) {
        sqlite3_exec(db, kTunedCacheSize, nullptr, nullptr, nullptr);
        sqlite3_exec(db, kTunedMmap, nullptr, nullptr, nullptr);
    }
    // sqlite3_errmsg describes the latest call on the connection, so call this before any other
    // SQLite call. A later failure replaces the text of an earlier one.
    auto fail = [&](const char* what) {
        f.error = QStringLiteral("SQLite %1: %2").arg(QString::fromUtf8(what), QString::fromUtf8(sqlite3_errmsg(db)));
    };
    auto exec = [&](const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            fail(sql);
            return false;
        }
        return true;
    };
    sqlite3_stmt* group = nullptr;
    sqlite3_stmt* emp = nullptr;
    sqlite3_stmt* sumAll = nullptr;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db,
                           "CREATE TEMP TABLE c_sum AS SELECT dprac, dslm, sum(dcastka) AS castka "
                           "FROM rokdata WHERE dobd BETWEEN ?1 AND ?2 GROUP BY dprac, dslm "
                           "ORDER BY dprac, dslm",
                           -1, &group, nullptr) != SQLITE_OK) {
        fail("prepare");
        sqlite3_close(db);
        return f;
    }
    // The prepare is outside the time here, whereas the employee loop below counts its drops and
    // prepares.
    double t0 = now();
    sqlite3_bind_int(group, 1, kFirstPeriod);
    sqlite3_bind_int(group, 2, kLastPeriod);
    // One step runs the whole CREATE ... AS SELECT; it returns no rows, so success is SQLITE_DONE,
    // not SQLITE_ROW.
    if (sqlite3_step(group) != SQLITE_DONE)
        fail("group");
    f.grouped = now() - t0;
    if (sqlite3_prepare_v2(db, "SELECT count(*), sum(castka) FROM c_sum", -1, &sumAll, nullptr) == SQLITE_OK &&
        sqlite3_step(sumAll) == SQLITE_ROW) {
        f.groups = std::uint64_t(sqlite3_column_int64(sumAll, 0));
        f.groupCents = sqlite3_column_int64(sumAll, 1);
    }
    // sumAll still stands on its row, and SQLite refuses to drop a table while a read is active on
    // the same connection; without this reset the drops below would fail.
    sqlite3_reset(sumAll);
    sqlite3_reset(group);

    const auto people = employees(source);
    // the statement names a table that each round drops: prepared anew each time
    t0 = now();
    for (std::int64_t e : people) {
        sqlite3_finalize(emp);
        // Cleared so that leaving the loop at the failed drop does not finalize the same statement
        // twice at the end.
        emp = nullptr;
        // Must come before the prepare, which fails while c_prac still exists. The temp prefix
        // keeps the drop away from the main database.
        if (!exec("DROP TABLE IF EXISTS temp.c_prac"))
            break;
        if (sqlite3_prepare_v2(db,
                               "CREATE TEMP TABLE c_prac AS SELECT dslm, dobd, dcastka FROM rokdata "
                               "WHERE dprac = ?1 ORDER BY dslm, dobd, rowid",
                               -1, &emp, nullptr) != SQLITE_OK) {
            fail("prepare");
            break;
        }
        sqlite3_bind_int64(emp, 1, e);
        if (sqlite3_step(emp) != SQLITE_DONE) {
            fail("employee");
            break;
        }
        sqlite3_stmt* n = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM c_prac", -1, &n, nullptr) == SQLITE_OK &&
            sqlite3_step(n) == SQLITE_ROW)
            f.employeeRows += std::uint64_t(sqlite3_column_int64(n, 0));
        // Ends the count's read before the next round drops the table.
        sqlite3_finalize(n);
    }
    f.employee = now() - t0;
    // Reads the table of the last round; rowid order is the order in which the sorted SELECT
    // inserted the rows.
    if (sqlite3_prepare_v2(db, "SELECT dslm FROM c_prac ORDER BY rowid", -1, &check, nullptr) == SQLITE_OK) {
        std::int64_t pos = 0;
        while (sqlite3_step(check) == SQLITE_ROW)
            f.employeeCheck += ++pos * sqlite3_column_int64(check, 0);
    }
    // Statements go before the connection, since sqlite3_close refuses to close while any remain;
    // finalizing a null one does nothing.
    sqlite3_finalize(group);
    sqlite3_finalize(emp);
    sqlite3_finalize(sumAll);
    sqlite3_finalize(check);
    sqlite3_close(db);
    return f;
}

}  // namespace

// False means a side failed or an answer differed. A SLOW line alone does not change the result.
bool runQueries(const Config& config, const RowSource& source)
{
    const QueryFigures ours = engineQueries(config, source);
    const QueryFigures plain = sqliteQueries(config, source, false);
    const QueryFigures tuned = sqliteQueries(config, source, true);
    if (!ours.error.isEmpty() || !plain.error.isEmpty() || !tuned.error.isEmpty()) {
        std::printf("queries: %s %s %s\n", qPrintable(ours.error), qPrintable(plain.error), qPrintable(tuned.error));
        return false;
    }
    // As the main steps' lines: the engine's time over tuned SQLite's, at most 1 to pass.
    auto line = [](const char* what, double a, double b, double c, double per, const char* unit) {
        // 0.030 s against 0.040 s gives 0.75 and "ok"; 0.040 s over 200 queries prints as 200.0 us
        // per query.
        const double ratio = c > 0 ? a / c : 0;
        std::printf("%-38s %9.3f s %9.3f s %9.3f s   %5.2f %s  (%.1f / %.1f / %.1f us per %s)\n", what, a, b, c,
                    ratio, ratio <= 1.0 ? "ok  " : "SLOW", a / per * 1e6, b / per * 1e6, c / per * 1e6, unit);
    };
    std::printf("\n%-38s %11s %11s %11s   %s\n", "query helpers, into a result set", "engine", "SQLite",
                "SQLite tuned", "engine / tuned");
    line("sums by employee+component, 6 periods", ours.grouped, plain.grouped, tuned.grouped, double(ours.groups), "group");
    line("rows of one employee by component", ours.employee, plain.employee, tuned.employee, double(kEmployeeQueries),
         "query");
    bool ok = true;
    // Both SQLite runs are compared in full, so one call can print several mismatches.
    for (const auto& [side, theirs] : {std::pair{"SQLite", &plain}, std::pair{"SQLite tuned", &tuned}}) {
        auto check = [&](const char* what, long long x, long long y) {
            if (x != y) {
                std::printf("MISMATCH %s: engine %lld, %s %lld\n", what, x, side, y);
                ok = false;
            }
        };
        check("groups", (long long)ours.groups, (long long)theirs->groups);
        check("group sums", ours.groupCents, theirs->groupCents);
        check("employee rows", (long long)ours.employeeRows, (long long)theirs->employeeRows);
        check("employee row order", ours.employeeCheck, theirs->employeeCheck);
    }
    return ok;
}

}  // namespace dufo::bench
