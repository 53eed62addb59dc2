// Files we write read back by independent dBase readers, and files they write read by us.
#include "platform/table/file/dbf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace dufo {
namespace {

// Outside programs act as referees for the table code, in both directions. The first three tests
// write a table in a temporary directory, let its handle go at the end of an inner block, and only
// then start the other reader, so that it sees a finished file. The Python reader answers with one
// JSON object and the shapelib dump with text lines, and both are started through the same process
// helper. The last test has shapelib build the table and reads it through DbfFile. A test is
// skipped, not failed, when its outside tool is not installed.
Decimal dec(const char* s)
{
    return *Decimal::parse(QString::fromLatin1(s));
}

// The defaults describe a program that never started: started stays false and exitCode stays -1.
// Callers look at started first where a missing program must be told from one that ran and failed.
struct ToolRun {
    bool started = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Blocks until the program ends, waiting up to 10 seconds for the start and 60 for the finish.
// QProcess collects both output channels during the wait, so they can be read in full afterwards.
ToolRun run(const QString& program, const QStringList& args)
{
    ToolRun r;
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return r;
    r.started = true;
    p.waitForFinished(60000);
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Prints the whole table as one JSON object. With load=True the records and the deleted records
// are lists, so len works on the latter. Strict decoding turns a byte that does not fit the code
// page into an exception and so into a non-zero exit code. JSON has no date, decimal or bytes
// type, hence conv: decimals become strings and keep each digit, while floats pass through as
// numbers.
const char* kDbfread = R"PY(
import sys, json, datetime, decimal
import dbfread
t = dbfread.DBF(sys.argv[1], load=True, char_decode_errors='strict')
def conv(v):
    if isinstance(v, (datetime.date, datetime.datetime)):
        return v.isoformat()
    if isinstance(v, decimal.Decimal):
        return str(v)
    if isinstance(v, bytes):
        return v.hex()
    return v
print(json.dumps({
    "version": t.header.dbversion,
    "fields": [[f.name, f.type, f.length, f.decimal_count] for f in t.fields],
    "records": [{k: conv(v) for k, v in r.items()} for r in t.records],
    "deleted": len(t.deleted),
}))
)PY";

// An empty object means there is no result. A missing interpreter or module gives it silently,
// while a failure of the script itself is also recorded as a test failure with the Python error
// text. Callers must assert that the object is not empty before looking into it.
QJsonObject dbfread(const QString& path)
{
    if (!QFile::exists("/usr/bin/python3"))
        return {};
    const ToolRun r = run("/usr/bin/python3", {"-c", kDbfread, path});
    if (!r.started)
        return {};
    if (r.exitCode != 0) {
        if (r.err.contains("No module named 'dbfread'"))
            return {};
        ADD_FAILURE() << "dbfread failed: " << r.err.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(r.out).object();
}

// Tries the import itself, since an installed interpreter does not imply an installed module.
// Tests call it before they write anything.
bool haveDbfread()
{
    if (!QFile::exists("/usr/bin/python3"))
        return false;
    const ToolRun r = run("/usr/bin/python3", {"-c", "import dbfread"});
    return r.started && r.exitCode == 0;
}

// All three tools are required together, even by the test that only dumps, so both shapelib tests
// run or skip as a pair.
bool haveShapelib()
{
    return QFile::exists("/usr/bin/dbfdump") && QFile::exists("/usr/bin/dbfcreate") && QFile::exists("/usr/bin/dbfadd");
}

// gtest builds a new fixture for each test, so each has its own directory, which QTemporaryDir
// removes afterwards. The fatal assertion in SetUp keeps the test body from running without one.
class DbfPeerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& n) const { return dir_.filePath(n); }
    QTemporaryDir dir_;
};

TEST_F(DbfPeerTest, DbfreadReadsEveryTypeAndTheMemos)
{
    if (!haveDbfread())
        GTEST_SKIP() << "python3-dbfread is not installed";
    // 41 characters repeated 100 times make a memo of 4100 characters, with accented letters and
    // CR LF pairs that must all come back unchanged.
    const QString memo = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy.\r\n").repeated(100);
    {
        QString err;
        // Widths of 0 leave the size to the type; the list of expected fields below shows what
        // each becomes. MAYBE is the one field declared nullable.
        auto t = DbfFile::create(path("all.dbf"),
                                 {{"NAME", 'C', 20, 0}, {"AMOUNT", 'N', 12, 2}, {"RATE", 'F', 10, 4},
                                  {"BORN", 'D', 0, 0}, {"ACTIVE", 'L', 0, 0}, {"NOTE", 'M', 0, 0},
                                  {"COUNT", 'I', 0, 0}, {"STAMP", 'T', 0, 0}, {"PRICE", 'Y', 0, 0},
                                  {"RATIO", 'B', 0, 3}, {"MAYBE", 'N', 5, 0, true}},
                                 {}, &err);
        ASSERT_TRUE(t) << err.toStdString();
        // Values are given as pairs of a zero-based field index and a value. The PRICE amount,
        // counted in ten-thousandths, is 9223372036854775, which lies above 2^53, so a detour
        // through double could lose its last digit.
        ASSERT_TRUE(t->append({{0, QString::fromUtf8("Čech Dvořák")}, {1, dec("-12345.67")}, {2, dec("3.1416")},
                               {3, QDate(1980, 2, 29)}, {4, true}, {5, memo}, {6, qint64(-7)},
                               {7, QDateTime(QDate(2025, 1, 31), QTime(13, 45, 7, 250))},
                               {8, dec("922337203685.4775")}, {9, dec("0.125")}, {10, Value()}}));
        // Record 2 is marked deleted and record 3 is appended without values. The reader should
        // therefore report one deleted record and two live ones, the second of them blank.
        ASSERT_TRUE(t->append({{0, QStringLiteral("deleted")}}));
        ASSERT_TRUE(t->setDeleted(2, true));
        ASSERT_TRUE(t->append());
    }
    const QJsonObject o = dbfread(path("all.dbf"));
    ASSERT_FALSE(o.isEmpty());
    EXPECT_EQ(o["version"].toInt(), 0x30);
    const QJsonArray fields = o["fields"].toArray();
    // The zero widths have turned into 8 for D, T, Y and B, 1 for L and 4 for M and I. The
    // nullable MAYBE adds a twelfth field, _NullFlags, which the create call does not list.
    const QList<QStringList> expectFields = {
        {"NAME", "C", "20", "0"}, {"AMOUNT", "N", "12", "2"}, {"RATE", "F", "10", "4"}, {"BORN", "D", "8", "0"},
        {"ACTIVE", "L", "1", "0"}, {"NOTE", "M", "4", "0"}, {"COUNT", "I", "4", "0"}, {"STAMP", "T", "8", "0"},
        {"PRICE", "Y", "8", "0"}, {"RATIO", "B", "8", "3"}, {"MAYBE", "N", "5", "0"}, {"_NullFlags", "0", "1", "0"},
    };
    ASSERT_EQ(fields.size(), expectFields.size());
    for (int i = 0; i < fields.size(); ++i) {
        const QJsonArray f = fields[i].toArray();
        // Name, type, length and decimals are joined into one string list, so a mismatch prints
        // the whole field description.
        EXPECT_EQ(QStringList({f[0].toString(), f[1].toString(), QString::number(f[2].toInt()), QString::number(f[3].toInt())}),
                  expectFields[i]);
    }
    EXPECT_EQ(o["deleted"].toInt(), 1);
    const QJsonArray recs = o["records"].toArray();
    ASSERT_EQ(recs.size(), 2);
    const QJsonObject r = recs[0].toObject();
    EXPECT_EQ(r["NAME"].toString(), QString::fromUtf8("Čech Dvořák"));
    EXPECT_DOUBLE_EQ(r["AMOUNT"].toDouble(), -12345.67);
    EXPECT_DOUBLE_EQ(r["RATE"].toDouble(), 3.1416);
    EXPECT_EQ(r["BORN"].toString(), QStringLiteral("1980-02-29"));
    EXPECT_EQ(r["ACTIVE"].toBool(), true);
    EXPECT_EQ(r["NOTE"].toString(), memo);
    EXPECT_EQ(r["COUNT"].toInt(), -7);
    // Python's isoformat writes microseconds, so the 250 milliseconds appear as .250000.
    EXPECT_EQ(r["STAMP"].toString(), QStringLiteral("2025-01-31T13:45:07.250000"));
    // Compared as text because the script hands decimals over as strings; a comparison of doubles
    // could hide a wrong last digit.
    EXPECT_EQ(r["PRICE"].toString(), QStringLiteral("922337203685.4775"));
    EXPECT_DOUBLE_EQ(r["RATIO"].toDouble(), 0.125);
    EXPECT_TRUE(r["MAYBE"].isNull());
    const QJsonObject blank = recs[1].toObject();
    EXPECT_EQ(blank["NAME"].toString(), QString());
    EXPECT_TRUE(blank["AMOUNT"].isNull());
    EXPECT_TRUE(blank["BORN"].isNull());
    EXPECT_TRUE(blank["STAMP"].isNull());
    // Either a null or an empty string counts as a memo that was never written.
    EXPECT_TRUE(blank["NOTE"].isNull() || blank["NOTE"].toString().isEmpty());
}

TEST_F(DbfPeerTest, DbfreadReadsTheOlderFormats)
{
    if (!haveDbfread())
        GTEST_SKIP() << "python3-dbfread is not installed";
    // Ties a format to the version byte the reader must report and to a field list whose third
    // entry decides which kind of value is written and checked.
    struct Case {
        DbfFormat format;
        int version;
        QList<FieldDef> fields;
    };
    const QList<Case> cases = {
        {DbfFormat::FoxPro2, 0xF5, {{"NAME", 'C', 10, 0}, {"SUM", 'N', 9, 2}, {"NOTE", 'M', 0, 0}}},
        {DbfFormat::DBase3, 0x03, {{"NAME", 'C', 10, 0}, {"SUM", 'N', 9, 2}, {"OK", 'L', 0, 0}}},
    };
    for (const Case& c : cases) {
        // The version goes into the name in decimal, giving old245.dbf and old3.dbf, so the two
        // cases do not share a file.
        const QString p = path(QStringLiteral("old%1.dbf").arg(c.version));
        {
            CreateOptions o;
            o.format = c.format;
            QString err;
            auto t = DbfFile::create(p, c.fields, o, &err);
            ASSERT_TRUE(t) << err.toStdString();
            FieldValues v = {{0, QString::fromUtf8("Hrubý")}, {1, dec("1234.5")}};
            // The third field is a memo in the FoxPro2 case and a logical in the DBase3 case, so
            // its value is chosen by the field type and checked the same way below.
            v.push_back({2, c.fields[2].type == 'M' ? Value(QString::fromUtf8("poznámka")) : Value(true)});
            ASSERT_TRUE(t->append(v));
        }
        const QJsonObject o = dbfread(p);
        ASSERT_FALSE(o.isEmpty());
        EXPECT_EQ(o["version"].toInt(), c.version);
        const QJsonObject r = o["records"].toArray()[0].toObject();
        EXPECT_EQ(r["NAME"].toString(), QString::fromUtf8("Hrubý"));
        EXPECT_DOUBLE_EQ(r["SUM"].toDouble(), 1234.5);
        if (c.fields[2].type == 'M')
            EXPECT_EQ(r["NOTE"].toString(), QString::fromUtf8("poznámka"));
        else
            EXPECT_EQ(r["OK"].toBool(), true);
    }
}

// "NAME: value" lines of dbfdump -m, one map per record.
QList<QMap<QString, QString>> dbfdumpRecords(const QByteArray& out)
{
    QList<QMap<QString, QString>> recs;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith("Record:")) {
            recs.append(QMap<QString, QString>());
            continue;
        }
        // Splits at the first ": " only, so a value that contains one stays whole: "NAME: row 1"
        // has it at 4 and the value starts at 6. Lines ahead of the first record have no map to go
        // into and are dropped.
        const int colon = line.indexOf(": ");
        if (colon > 0 && !recs.isEmpty())
            recs.last().insert(QString::fromLatin1(line.left(colon)), QString::fromLatin1(line.mid(colon + 2)));
    }
    return recs;
}

TEST_F(DbfPeerTest, DbfdumpReadsADBaseThreeTable)
{
    if (!haveShapelib())
        GTEST_SKIP() << "shapelib tools are not installed";
    {
        CreateOptions o;
        o.format = DbfFormat::DBase3;
        QString err;
        auto t = DbfFile::create(path("plain.dbf"), {{"NAME", 'C', 12, 0}, {"AMOUNT", 'N', 12, 2},
                                                      {"CNT", 'N', 5, 0}, {"BORN", 'D', 0, 0}, {"OK", 'L', 0, 0}},
                                 o, &err);
        ASSERT_TRUE(t) << err.toStdString();
        // Gives amounts of -100.25, -200.50 and -300.75, counts of 7, 14 and 21, the tenth of
        // January to March, and true, false, true.
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(t->append({{0, QStringLiteral("row %1").arg(i)}, {1, Decimal(i) * dec("-100.25")},
                                   {2, qint64(i * 7)}, {3, QDate(2000, i, 10)}, {4, Value(i % 2 == 1)}}));
    }
    const ToolRun header = run("/usr/bin/dbfdump", {"-h", path("plain.dbf")});
    ASSERT_TRUE(header.started);
    EXPECT_TRUE(header.out.contains("Title=`NAME', Width=12, Decimals=0")) << header.out.toStdString();
    EXPECT_TRUE(header.out.contains("Title=`AMOUNT', Width=12, Decimals=2"));
    EXPECT_TRUE(header.out.contains("Title=`BORN', Width=8"));
    const ToolRun r = run("/usr/bin/dbfdump", {"-m", "-r", path("plain.dbf")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto recs = dbfdumpRecords(r.out);
    ASSERT_EQ(recs.size(), 3) << r.out.toStdString();
    for (int i = 1; i <= 3; ++i) {
        const auto& rec = recs[i - 1];
        EXPECT_EQ(rec["NAME"].trimmed(), QStringLiteral("row %1").arg(i));
        // The expected text is made with two decimals to match the declared field, so the second
        // row must read -200.50 and not -200.5.
        EXPECT_EQ(rec["AMOUNT"].trimmed(), (Decimal(i) * dec("-100.25")).toString(2));
        EXPECT_EQ(rec["CNT"].trimmed(), QString::number(i * 7));
        // The month is padded to two digits and the day appended, so i = 1 gives 20000110, the
        // date as eight digits without separators.
        EXPECT_EQ(rec["BORN"].trimmed(), QStringLiteral("2000%1").arg(i, 2, 10, QLatin1Char('0')) + "10");
        EXPECT_EQ(rec["OK"].trimmed(), i % 2 == 1 ? "T" : "F");
    }
}

TEST_F(DbfPeerTest, WeReadTablesShapelibWrites)
{
    if (!haveShapelib())
        GTEST_SKIP() << "shapelib tools are not installed";
    // The name has no extension. The add tool is given it with .dbf, while DbfFile::open below
    // gets it bare and has to find the same file.
    const QString p = path("shp");
    ASSERT_EQ(run("/usr/bin/dbfcreate", {p, "-s", "NAME", "20", "-n", "AMOUNT", "12", "2", "-n", "CNT", "5", "0"}).exitCode, 0);
    // The three rows cover an ordinary record, an empty number, and an empty name beside large
    // values: -9999 fills all five places of CNT.
    ASSERT_EQ(run("/usr/bin/dbfadd", {p + ".dbf", "Cech Dvorak", "123.45", "7"}).exitCode, 0);
    ASSERT_EQ(run("/usr/bin/dbfadd", {p + ".dbf", "x", "-0.5", ""}).exitCode, 0);
    ASSERT_EQ(run("/usr/bin/dbfadd", {p + ".dbf", "", "99999999.99", "-9999"}).exitCode, 0);
    QString err;
    OpenMode m;
    m.readOnly = true;
    auto t = DbfFile::open(p, m, &err);
    ASSERT_TRUE(t) << err.toStdString();
    EXPECT_TRUE(t->warnings().isEmpty()) << t->warnings().join('\n').toStdString();
    // The field list must match in names, types, widths and decimals, and opening must raise no
    // warning about a header another program wrote.
    EXPECT_EQ(t->fields(), (QList<FieldDef>{{"NAME", 'C', 20, 0}, {"AMOUNT", 'N', 12, 2}, {"CNT", 'N', 5, 0}}));
    ASSERT_EQ(t->recordCount(), 3u);
    // Records are counted from 1 and fields from 0. The text is trimmed because a character field
    // is filled up with blanks to its width.
    EXPECT_EQ(t->value(1, 0)->text().trimmed(), QStringLiteral("Cech Dvorak"));
    EXPECT_EQ(t->value(1, 1)->number(), dec("123.45"));
    EXPECT_EQ(t->value(1, 2)->number(), Decimal(7));
    EXPECT_EQ(t->value(2, 1)->number(), dec("-0.5"));
    EXPECT_TRUE(t->value(2, 2)->number().isZero());  // shapelib's null
    EXPECT_EQ(t->value(3, 1)->number(), dec("99999999.99"));
    EXPECT_EQ(t->value(3, 2)->number(), Decimal(-9999));
    EXPECT_FALSE(*t->isDeleted(3));
}

}  // namespace
}  // namespace dufo
