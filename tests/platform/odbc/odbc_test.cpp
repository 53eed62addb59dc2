/*
 * Checks how ODBC connection text is quoted, then runs queries through a real driver manager
 * against a SQLite database. A live test first makes the peer, which registers the driver, sets
 * the environment variables the driver manager reads and fills the table; only then can a
 * connection open by driver name. The count behind Connection::openCount() outlives a single
 * connection, so both live tests end by expecting zero.
 */
#include "platform/odbc/odbc.h"
#include "platform/odbc/odbc_peer.h"

#include <gtest/gtest.h>

namespace dufo::odbc {
namespace {

TEST(OdbcText, ValuesAreBracedAndClosingBracesDoubled)
{
    // In the fourth case the brace after x is doubled, so the text behind it stays inside the
    // value instead of starting a second Driver pair. An opening brace stays single.
    const struct {
        const char* value;
        const char* braced;
    } cases[] = {
        {"", "{}"},
        {"server", "{server}"},
        {"a}b", "{a}}b}"},
        {"x};Driver={Other", "{x}};Driver={Other}"},
        {"}}", "{}}}}}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(braced(QString::fromUtf8(c.value)), QString::fromUtf8(c.braced)) << c.value;
    // Plain values go as they are; one that could end its pair or add a keyword is braced.
    const struct {
        const char* value;
        const char* text;
    } values[] = {
        {"", ""}, {"srv\\inst", "srv\\inst"}, {"/tmp/a b.db", "/tmp/a b.db"}, {"p;w", "{p;w}"}, {"a=b", "{a=b}"},
        {"x}", "{x}}}"}, {"{y", "{{y}"}, {" lead", "{ lead}"}, {"trail ", "{trail }"},
    };
    for (const auto& v : values)
        EXPECT_EQ(connectionValue(QString::fromUtf8(v.value)), QString::fromUtf8(v.text)) << v.value;
    // The Driver value is braced although an inner space alone does not call for it, as /tmp/a
    // b.db shows above. The last pair ends with a semicolon too.
    EXPECT_EQ(connectionText({{QStringLiteral("Driver"), QStringLiteral("SQL Server")}, {QStringLiteral("Server"), QStringLiteral("srv")},
                              {QStringLiteral("pwd"), QStringLiteral("p;Driver={x}")}}),
              QStringLiteral("Driver={SQL Server};Server=srv;pwd={p;Driver={x}}};"));
}

TEST(OdbcPeerTest, QueryWithBoundParameterGivesExactNumbersAndNulls)
{
    // Declared outside the inner block so that the temporary directory with the database outlives
    // the connection.
    test::OdbcPeer peer;
    ASSERT_TRUE(peer.make(QStringLiteral("Portal SQL"), {{202503, 1, "250.50"}, {202503, 2, nullptr}, {202502, 1, "999"}}));
    {
        Connection c;
        QString error;
        ASSERT_TRUE(c.open(connectionText({{QStringLiteral("Driver"), QStringLiteral("Portal SQL")},
                                           {QStringLiteral("Database"), peer.database}}),
                           5, &error))
            << error.toStdString();
        EXPECT_EQ(Connection::openCount(), 1);
        const auto rows = c.query(QStringLiteral("SELECT * FROM WorkerPayment WHERE Month = ? ORDER BY WorkerNumber"),
                                  {QVariant(202503)}, &error);
        ASSERT_TRUE(rows) << error.toStdString();
        ASSERT_EQ(rows->rows.size(), 2);
        // Column lookup ignores case: the table calls this column WorkerNumber.
        const int worker = rows->column(QStringLiteral("workernumber")), pay = rows->column(QStringLiteral("PAYMENT"));
        ASSERT_GE(worker, 0);
        ASSERT_GE(pay, 0);
        EXPECT_EQ(rows->rows[0][worker].integer(), 1);
        EXPECT_EQ(rows->rows[0][pay].number(), Decimal::parse(u"250.50").value());
        EXPECT_TRUE(rows->rows[1][pay].isNull());

        EXPECT_FALSE(c.query(QStringLiteral("SELECT * FROM NoSuchTable"), {}, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // Read after the block has destroyed the connection, which must give its place in the count
    // back.
    EXPECT_EQ(Connection::openCount(), 0);
}

TEST(OdbcPeerTest, UnknownDriverFailsWithTheDriverManagersText)
{
    test::OdbcPeer peer;
    // The peer is valid and merely empty, so the unregistered driver name is what makes the open
    // fail.
    ASSERT_TRUE(peer.make(QStringLiteral("Portal SQL"), {}));
    Connection c;
    QString error;
    EXPECT_FALSE(c.open(connectionText({{QStringLiteral("Driver"), QStringLiteral("No Such Driver")},
                                        {QStringLiteral("Database"), peer.database}}),
                        5, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(c.isOpen());
    EXPECT_EQ(Connection::openCount(), 0);
}

}  // namespace
}  // namespace dufo::odbc
