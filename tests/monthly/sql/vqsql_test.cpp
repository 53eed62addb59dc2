/*
 * Checks the way from the stored settings to the pay text of an employee. The driver's name comes
 * from SQL.CFG, while the address, login and database come from the NAST.DBF of the attendance
 * program, to which D_CESTY points. The first tests take the pieces alone: connection text, driver
 * name, date literal and pay text. The PortalCompany tests then run nactiPortal against an ODBC
 * peer and read DNAZ of the employees back. Each of those tests must call attendanceProgram()
 * before read(), as SetUp writes only the driver's name.
 */
#include "monthly/sql/portal_pay.h"
#include "monthly/sql/vqsql.h"

#include "employees/employees_fixture.h"
#include "platform/odbc/odbc_peer.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/savedvars.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dufo {
namespace {

using test::num;

TEST(VqSql, ConnectionTextIsTrimmedAndBraced)
{
    AppState app;
    vqSql link(app);
    EXPECT_EQ(link.lcOvladac, kSqlDefaultDriver);  // no SQL.CFG
    link.lcOvladac = QStringLiteral("SQL Server");
    // An empty name gives a trusted connection, and a name brings uid and pwd even with an empty
    // password. A password with special characters goes in braces with its closing brace doubled:
    // " a};Driver={x " is trimmed and becomes {a}};Driver={x}, so its semicolon does not start a
    // new item.
    const struct {
        const char* address;
        const char* database;
        const char* name;
        const char* password;
        const char* text;
    } cases[] = {
        {" srv\\mzdy ", " portal ", "", "", "Driver={SQL Server};Server=srv\\mzdy;Database=portal;Trusted_Connection=Yes;"},
        {"srv", "portal", " web ", "", "Driver={SQL Server};Server=srv;Database=portal;uid=web;pwd=;"},
        {"srv", "db", "web", " a};Driver={x ", "Driver={SQL Server};Server=srv;Database=db;uid=web;pwd={a}};Driver={x};"},
    };
    for (const auto& c : cases) {
        link.lcAdresa = QString::fromUtf8(c.address);
        link.lcDatabaze = QString::fromUtf8(c.database);
        link.lcJmeno = QString::fromUtf8(c.name);
        link.lcHeslo = QString::fromUtf8(c.password);
        EXPECT_EQ(link.connectionText(), QString::fromUtf8(c.text));
    }
}

// The driver's name comes from SQL.CFG of the settings folder, which is stored as "DATA_NAST\"
// and lies under the start folder, whatever the current folder is.
TEST(VqSql, DriverNameIsReadFromTheSettingsFolderUnderTheStartFolder)
{
    QTemporaryDir start;
    ASSERT_TRUE(QDir(start.path()).mkpath(QStringLiteral("DATA_NAST")));
    SavedVars cfg;
    cfg.set(QStringLiteral("OVLADAC"), Value(QStringLiteral("ODBC Driver 18 for SQL Server ")));
    ASSERT_TRUE(cfg.write(start.path() + QStringLiteral("/DATA_NAST/SQL.CFG")));
    // The stored folder with its backslash and an empty one must both lead to the same file. The
    // blank at the end of the stored driver name is trimmed.
    for (const char* stored : {"DATA_NAST\\", ""}) {
        AppState app;
        app.startFolder = start.path();
        app.ccfnas = QString::fromLatin1(stored);
        EXPECT_EQ(sqlDriverName(app), QStringLiteral("ODBC Driver 18 for SQL Server")) << stored;
    }
}

// A valid date is quoted, with month and day padded to two digits, while the NULL of an invalid
// date stands without quotes.
TEST(VqSql, DateLiterals)
{
    EXPECT_EQ(vqSql::VratDatum(QDate()), QStringLiteral("NULL"));
    EXPECT_EQ(vqSql::VratDatum(QDate(2024, 12, 31)), QStringLiteral("'2024/12/31'"));
    EXPECT_EQ(vqSql::VratDatum(QDate(2025, 3, 5)), QStringLiteral("'2025/03/05'"));
}

// The half is the telling case: 250.50 gives 251, where rounding to the even neighbour would give
// 250.
TEST(VqSql, PayTextRoundsHalfAwayFromZero)
{
    EXPECT_EQ(portalPayText(Decimal::parse(u"250.50").value()), QStringLiteral("Předběžně: 251 Kč/hod."));
    EXPECT_EQ(portalPayText(Decimal::parse(u"199.49").value()), QStringLiteral("Předběžně: 199 Kč/hod."));
}

// A company whose attendance program's NAST.DBF names the portal database of an ODBC peer.
struct PortalCompany : ::testing::Test {
    test::EmployeeCompany c;
    test::OdbcPeer peer;

    void SetUp() override
    {
        c.make(0, 202503);
        // Everyone starts with an old text in DNAZ, so a blank found later proves that the read
        // cleared it.
        for (int n = 1; n <= 4; ++n)
            c.append("PRAC", {{"CCIS", num(n)}, {"CPRI", Value(QStringLiteral("P%1").arg(n))}, {"DNAZ", Value("stary text")}});
        // Rows are period, employee and pay. Employee 99 is not in PRAC, and 3 has pay only for
        // another period.
        ASSERT_TRUE(peer.make(QStringLiteral("Portal SQL"),
                              {{202503, 1, "250.50"}, {202503, 2, nullptr}, {202502, 3, "180"}, {202503, 99, "100"}}));
        // Must be the name under which the peer was made, or the connection finds no driver.
        SavedVars cfg;
        cfg.set(QStringLiteral("OVLADAC"), Value(QStringLiteral("Portal SQL")));
        ASSERT_TRUE(cfg.write(sqlConfigPath(c.app)));
    }
    void attendanceProgram(const QString& database, const QString& address = QStringLiteral("portal.local"))
    {
        const QString folder = c.dir.filePath(QStringLiteral("DOCHAZKA"));
        // A test may call this several times, so the folder of the previous call goes first and
        // NAST.DBF is created anew.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        auto nast = Table::create(folder + QStringLiteral("/NAST.DBF"),
                                  {{QStringLiteral("SQLADRESA"), 'C', 60}, {QStringLiteral("SQLJMENO"), 'C', 30},
                                   {QStringLiteral("SQLHESLO"), 'C', 30}, {QStringLiteral("SQLDATA"), 'C', 200}});
        ASSERT_TRUE(nast);
        ASSERT_TRUE(nast->append({{0, Value(address)}, {1, Value("web")}, {2, Value("tajne")}, {3, Value(database)}}));
        EXPECT_TRUE(nast->close());
        auto paths = c.table("D_CESTY");
        ASSERT_TRUE(paths);
        const int f = paths->fieldIndex(QStringLiteral("DOCHAZKA"));
        // The path is kept in record 1 of D_CESTY: appended by the first call, overwritten by
        // later ones.
        if (paths->recordCount() == 0)
            ASSERT_TRUE(paths->append({{f, Value(folder)}}));
        else
            ASSERT_TRUE(paths->replace(1, {{f, Value(folder)}}));
        EXPECT_TRUE(paths->close());
    }
    // Runs one whole read for 202503 and closes the tables again, so that each call in a test
    // starts with none left open by the last.
    bool read()
    {
        EXPECT_TRUE(vquse(c.app, QStringLiteral("PRAC"), QStringLiteral("PRAC")));
        DataSession& s = c.app.vq->session();
        const bool ok = nactiPortal(c.app, s, *s.area(QStringLiteral("PRAC")), 202503);
        EXPECT_TRUE(s.closeAll());
        return ok;
    }
    // A question mark means that no such employee was found, which a blank text could not tell.
    QString dnaz(int n)
    {
        const auto v = c.rowsOf("PRAC", "CCIS", n, "DNAZ");
        return v.isEmpty() ? QStringLiteral("?") : v[0].text().trimmed();
    }
};

TEST_F(PortalCompany, ReadsThePeriodsPayAndSkipsNulls)
{
    attendanceProgram(peer.database);
    ASSERT_TRUE(read());
    EXPECT_EQ(dnaz(1), QStringLiteral("Předběžně: 251 Kč/hod."));
    EXPECT_EQ(dnaz(2), QString());  // NULL pay: no "0 Kč"
    EXPECT_EQ(dnaz(3), QString());  // another period
    EXPECT_EQ(dnaz(4), QString());
    EXPECT_EQ(odbc::Connection::openCount(), 0);  // closed after the read
    EXPECT_TRUE(c.dialogs.messages().isEmpty());
    EXPECT_TRUE(c.dialogs.waitTexts().contains(QStringLiteral("Navazuji spojení s SQL serverem ...")));
}

// Three failures in a row on one company. The messages are cleared in between, so each count
// belongs to its own case.
TEST_F(PortalCompany, FailuresLeaveTheTextsBlank)
{
    // the portal's database lacks the table: the driver's text is shown
    test::OdbcPeer empty;
    ASSERT_TRUE(empty.make(QStringLiteral("Portal SQL"), {}));
    {
        // The block ends the life of the connection object before removeDatabase, which Qt
        // requires of a connection no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("drop"));
        db.setDatabaseName(empty.database);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("DROP TABLE WorkerPayment"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("drop"));
    attendanceProgram(empty.database);
    EXPECT_FALSE(read());
    ASSERT_EQ(c.dialogs.messages().size(), 1);
    EXPECT_FALSE(c.dialogs.messages()[0].box.text.isEmpty());
    // The old text is gone although the read failed: the texts are blanked on failure too.
    EXPECT_EQ(dnaz(1), QString());
    c.dialogs.clear();

    // a driver that is not there
    SavedVars cfg;
    cfg.set(QStringLiteral("OVLADAC"), Value(QStringLiteral("Not Installed")));
    ASSERT_TRUE(cfg.write(sqlConfigPath(c.app)));
    // The database is the good one again, so the driver's name alone makes this read fail.
    attendanceProgram(peer.database);
    EXPECT_FALSE(read());
    ASSERT_EQ(c.dialogs.messages().size(), 1);
    EXPECT_EQ(c.dialogs.messages()[0].box.text, QStringLiteral("Spojení s SQL serverem se nezdařilo."));
    EXPECT_EQ(c.dialogs.messages()[0].box.caption, QStringLiteral("Upozornění ... "));
    EXPECT_EQ(odbc::Connection::openCount(), 0);
    c.dialogs.clear();

    // no address: nothing said, nothing read
    cfg.set(QStringLiteral("OVLADAC"), Value(QStringLiteral("Portal SQL")));
    ASSERT_TRUE(cfg.write(sqlConfigPath(c.app)));
    // An address of blanks counts as none. The read returns false as in the other cases, but
    // without a message.
    attendanceProgram(peer.database, QStringLiteral("   "));
    EXPECT_FALSE(read());
    EXPECT_TRUE(c.dialogs.messages().isEmpty());
    EXPECT_EQ(dnaz(1), QString());
}

}  // namespace
}  // namespace dufo
