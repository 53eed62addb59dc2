/*
 * Builds workbooks from a small filtered cursor, saves them into a temporary folder and has
 * separate programs read them back, so that a mistake in the writer is not hidden by a reader that
 * shares it. The Sheet fixture supplies the rows. Its tests pass them through buildWorkbook, then
 * saveWorkbook, then readWorkbook, and compare cell values, types and formats by position. The
 * remaining tests need no cursor: they check day numbers, encryption at chosen package lengths,
 * and the refusal of saves that cannot succeed and of broken bytes.
 */
#include "platform/table/engine/session.h"
#include "platform/xlsx/office_encryption.h"
#include "platform/xlsx/sheet_writer.h"
#include "platform/xlsx/workbook_file.h"
#include "platform/xlsx/xlsx_peer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::xlsx;
using dufo::test::cellAt;
using dufo::test::readWorkbook;

namespace {

// Every test gets its own folder, sessions and cursor, so files and filters do not carry over.
// Three rows are appended and one is filtered out, which leaves two to be exported.
struct Sheet : ::testing::Test {
    QTemporaryDir dir;
    DataSessions sessions;
    // Comes from the default session in SetUp; the tests use it but do not delete it.
    WorkArea* area = nullptr;

    void SetUp() override
    {
        // Each field is name, type letter, width and decimals. The order matters to the tests: the
        // memo POZN gets no column in the sheet, so every field after it sits one column further
        // left. N2 is field 4 here and column 3 in the sheet.
        area = sessions.defaultSession().createCursor(
            QStringLiteral("VYBER"),
            {{"TEXT", 'C', 8, 0}, {"POZN", 'M', 0, 0}, {"N0", 'N', 6, 0}, {"N1", 'N', 8, 1},
             {"N2", 'N', 10, 2}, {"N4", 'N', 12, 4}, {"CELE", 'I', 0, 0}, {"MENA", 'Y', 0, 0},
             {"DATUM", 'D', 0, 0}, {"KDY", 'T', 0, 0}, {"ANO", 'L', 0, 0}});
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use area
        // without checking it.
        ASSERT_NE(area, nullptr);
        // Awkward values on purpose: a text that looks like a formula, the first day after the
        // calendar's extra leap day, and a time 30 seconds before midnight, which would become 1
        // February if the day were rounded instead of cut.
        add("=1+1", 1, "1234.5", "1234567.25", "1.2345", 7, "99.5", QDate(1900, 3, 1),
            QDateTime(QDate(2026, 1, 31), QTime(23, 59, 30)), true);
        // The row of blanks and empties: trailing spaces, a negative fraction, and a date and
        // date-time without a value.
        add("ab  ", 2, "-0.1", "0", "0", -3, "0", QDate(), QDateTime(), false);
        // N0 is -1, so the filter below hides this row, and it must not appear in the workbook.
        add("skryto", -1, "0", "0", "0", 0, "0", QDate(2026, 2, 1), QDateTime(), true);
        area->setFilter(QStringLiteral("N0 >= 0"));
    }
    // Decimal values come in as text so that -0.1 is taken exactly and not through a binary
    // double. The parse results are dereferenced unchecked, so each text must be a valid number.
    void add(const char* text, int n0, const char* n1, const char* n2, const char* n4, int i, const char* y,
             QDate d, QDateTime t, bool l)
    {
        ASSERT_TRUE(area->append(dufo::test::named(*area, {{"TEXT", QString::fromUtf8(text)}, {"POZN", QStringLiteral("memo")},
                                  {"N0", n0}, {"N1", *Decimal::parse(QString::fromLatin1(n1))},
                                  {"N2", *Decimal::parse(QString::fromLatin1(n2))},
                                  {"N4", *Decimal::parse(QString::fromLatin1(n4))}, {"CELE", i},
                                  {"MENA", *Decimal::parse(QString::fromLatin1(y))}, {"DATUM", d},
                                  {"KDY", t}, {"ANO", l}})))
            << area->lastError().toStdString();
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Prints the sheet part unparsed, for checks on what is really stored, which openpyxl converts
    // before handing it over. The result is empty if unzip fails, so check for something present
    // as well as for something absent.
    QByteArray sheetXml(const QString& file) const
    {
        QProcess p;
        p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/worksheets/sheet1.xml")});
        p.waitForFinished();
        return p.readAllStandardOutput();
    }
};

}  // namespace

TEST_F(Sheet, FormattedCellsReadBackWithTheirTypesAndFormats)
{
    // Both callbacks capture locals by reference, so these must outlive the buildWorkbook call.
    QStringList unknown;
    SheetOptions o;
    o.unknownType = [&](const QString& field, QChar type) { unknown << field + QLatin1Char(':') + type; };
    QList<int> rowsSeen;
    o.rowWritten = [&](int r) { rowsSeen << r; };
    const auto wb = buildWorkbook(*area, o);
    ASSERT_TRUE(wb);
    // Counts data rows only: the header is not included and the filtered row is gone.
    EXPECT_EQ(wb->sheet.rows, 2);
    EXPECT_EQ(unknown, QStringList{QStringLiteral("POZN:M")});  // once, not once a row
    // Row numbers are those of the sheet, counted from 1 with the header as row 1, so the data
    // rows are 2 and 3.
    EXPECT_EQ(rowsSeen, (QList<int>{2, 3}));
    const QString file = path("plain.xlsx");
    ASSERT_TRUE(saveWorkbook(wb->bytes, file, QString()));
    EXPECT_TRUE(isWorkbookPackage(file));

    QByteArray err;
    const QJsonArray rows = readWorkbook(file, QString(), &err);
    // Fatal, because the checks below index into these rows; the peer's own error text is shown on
    // failure.
    ASSERT_EQ(rows.size(), 3) << err.toStdString();  // header and the two visible rows

    const QStringList header{"TEXT", "N0", "N1", "N2", "N4", "CELE", "MENA", "DATUM", "KDY", "ANO"};
    ASSERT_EQ(rows.at(0).toArray().size(), header.size());  // the memo leaves no gap
    for (int c = 0; c < header.size(); ++c) {
        const QJsonObject h = cellAt(rows, 0, c);
        EXPECT_EQ(h["v"].toString(), header[c]);
        EXPECT_TRUE(h["b"].toBool());
        EXPECT_EQ(h["s"].toDouble(), 8.0);
    }

    // The column is the sheet's, counted from 0 after the memo has been dropped.
    struct Expect { int col; QJsonValue value; const char* type; const char* format; };
    // Value and format are separate matters: N4 is shown with three decimals, yet the cell still
    // holds 1.2345. The text is padded to its field width of 8, so "=1+1" gains four blanks.
    const Expect first[] = {
        {0, "=1+1    ", "s", "General"},     // a text as stored, never a formula
        {1, 1, "n", "#0"},
        {2, 1234.5, "n", "#,##0.0"},
        {3, 1234567.25, "n", "#,##0.00"},
        {4, 1.2345, "n", "#,##0.000"},
        {5, 7, "n", "#0"},
        {6, 99.5, "n", "#,##0.00"},
        {7, "1900-03-01T00:00:00", "d", "mm-dd-yy"},
        {8, "2026-01-31T00:00:00", "d", "mm-dd-yy"},  // the day of a date-time
        {9, "PRAVDA", "s", "General"},
    };
    // Row 0 of the result is the header, so the first data row is row 1.
    for (const Expect& e : first) {
        const QJsonObject cell = cellAt(rows, 1, e.col);
        EXPECT_EQ(cell["v"], e.value) << "column " << e.col;
        EXPECT_EQ(cell["t"].toString(), QString::fromLatin1(e.type)) << "column " << e.col;
        EXPECT_EQ(cell["f"].toString(), QString::fromLatin1(e.format)) << "column " << e.col;
        EXPECT_EQ(cell["s"].toDouble(), 8.0);
        EXPECT_FALSE(cell["b"].toBool());
    }
    EXPECT_EQ(cellAt(rows, 2, 0)["v"].toString(), QStringLiteral("ab      "));  // trailing blanks kept
    EXPECT_EQ(cellAt(rows, 2, 2)["v"].toDouble(), -0.1);
    EXPECT_EQ(cellAt(rows, 2, 9)["v"].toString(), QStringLiteral("NEPRAVDA"));
    // an empty date is an empty cell that keeps the date format
    EXPECT_TRUE(cellAt(rows, 2, 7)["v"].isNull());
    EXPECT_EQ(cellAt(rows, 2, 7)["f"].toString(), QStringLiteral("mm-dd-yy"));

    // the day number as stored: 1 March 1900 is 61
    const QByteArray xml = sheetXml(file);
    // H2 is the eighth column, DATUM, in the first data row; the s attribute is the cell's style,
    // which carries the date format.
    EXPECT_TRUE(xml.contains("<c r=\"H2\" s=")) << xml.toStdString();
    // The spreadsheet calendar counts a 29 February 1900 that did not exist: 31 + 29 + 1 = 61,
    // where a true count gives 60.
    EXPECT_TRUE(xml.contains("<v>61</v>"));
    // The text starting with an equals sign must not have produced a formula element.
    EXPECT_FALSE(xml.contains("<f>"));
}

TEST_F(Sheet, PlainCopyHasNoFormatsAndReportsNothing)
{
    SheetOptions o;
    // Column numbers stay as in the formatted sheet, because the memo is left out here too, only
    // without a report.
    o.style = SheetStyle::Plain;
    bool reported = false;
    o.unknownType = [&](const QString&, QChar) { reported = true; };
    const auto wb = buildWorkbook(*area, o);
    ASSERT_TRUE(wb);
    EXPECT_FALSE(reported);
    const QString file = path("raw.xlsx");
    ASSERT_TRUE(saveWorkbook(wb->bytes, file, QString()));
    const QJsonArray rows = readWorkbook(file);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FALSE(cellAt(rows, 0, 0)["b"].toBool());
    EXPECT_EQ(cellAt(rows, 1, 3)["f"].toString(), QStringLiteral("General"));
    // In the plain style a logical stays a boolean cell; the formatted style writes the words
    // PRAVDA and NEPRAVDA.
    EXPECT_EQ(cellAt(rows, 1, 9)["t"].toString(), QStringLiteral("b"));
    EXPECT_EQ(cellAt(rows, 1, 9)["v"], QJsonValue(true));
    // The script returns ISO text only for a value openpyxl took as a date, so even a plain copy
    // keeps dates recognisable as dates.
    EXPECT_EQ(cellAt(rows, 1, 7)["v"].toString(), QStringLiteral("1900-03-01T00:00:00"));
}

TEST(SheetDays, DayNumbersFollowTheSpreadsheetCalendar)
{
    // 31 December 1900 is 366 although that year had 365 days, again because of the extra 29
    // February.
    const struct { QDate date; int day; } cases[] = {
        {QDate(1900, 3, 1), 61}, {QDate(1900, 12, 31), 366}, {QDate(2000, 1, 1), 36526},
        {QDate(2026, 12, 31), 46387},
    };
    for (const auto& c : cases)
        EXPECT_EQ(excelDayNumber(c.date), c.day) << c.date.toString().toStdString();
}

TEST_F(Sheet, PasswordProtectedWorkbookOpensOnlyWithItsPassword)
{
    // No options are given; the number format checked below shows that the formatted style is the
    // default.
    const auto wb = buildWorkbook(*area);
    ASSERT_TRUE(wb);
    const QString file = path("tajne.xlsx");
    const QString password = QStringLiteral("Heslo čš 1");
    ASSERT_TRUE(saveWorkbook(wb->bytes, file, password));

    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stored = f.readAll();
    EXPECT_TRUE(stored.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")));  // a compound file
    // A ZIP keeps its entry names uncompressed, so this name would be visible if the package had
    // been stored in the clear.
    EXPECT_FALSE(stored.contains("xl/workbook.xml"));
    EXPECT_TRUE(isEncryptedPackage(stored));
    EXPECT_FALSE(isWorkbookPackage(stored));

    QByteArray err;
    const QJsonArray rows = readWorkbook(file, password, &err);
    ASSERT_EQ(rows.size(), 3) << err.toStdString();
    EXPECT_EQ(cellAt(rows, 1, 0)["v"].toString(), QStringLiteral("=1+1    "));
    EXPECT_EQ(cellAt(rows, 1, 3)["f"].toString(), QStringLiteral("#,##0.00"));

    // The first wrong password differs from the right one only in its accents, so it would open
    // the file if the letters were reduced to ASCII on the way to the key.
    for (const QString& wrong : {QStringLiteral("Heslo cs 1"), QStringLiteral("")}) {
        EXPECT_TRUE(readWorkbook(file, wrong, &err).isEmpty());
        // The error must be one of these two, so that a missing module or a crashed script does
        // not pass for a refused password.
        EXPECT_TRUE(err.contains("InvalidKeyError") || err.contains("DecryptionError")) << err.toStdString();
    }
}

TEST(WorkbookFile, EncryptionRoundTripsEveryPackageLength)
{
    // segment edges: the last segment empty, partial or whole; the stream's size prefix
    for (const int size : {1, 15, 16, 4095, 4096, 4097, 3 * 4096 + 100}) {
        QByteArray pkg(size, '\0');
        // A pattern that is no ZIP and in which neighbouring blocks differ, so a block lost or
        // swapped with its neighbour changes the hash.
        for (int i = 0; i < size; ++i)
            pkg[i] = char(i * 7 + 3);
        const QByteArray cf = encryptPackage(pkg, QStringLiteral("x"), nullptr, 1000);
        ASSERT_TRUE(isEncryptedPackage(cf)) << size;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.bin"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cf);
        // Closing writes out what QFile still buffers; the other process must find the whole file.
        f.close();
        // The peer verifies password and integrity, then complains that the result is no ZIP. Only
        // that complaint is swallowed; any other error ends the script with a nonzero exit code.
        // The decrypted bytes are in the buffer by then and are hashed.
        const auto r = dufo::test::runPython(QStringLiteral(R"PY(
import io, os, sys, msoffcrypto, hashlib
with open(sys.argv[1], "rb") as f:
    o = msoffcrypto.OfficeFile(f)
    o.load_key(password=os.environ["XLSX_PASSWORD"], verify_password=True)
    b = io.BytesIO()
    try:
        o.decrypt(b, verify_integrity=True)
    except Exception as e:
        if "could not be decrypted" not in str(e):  # not a zip: expected here
            raise
print(len(b.getvalue()), hashlib.sha256(b.getvalue()).hexdigest())
)PY"), {file}, QStringLiteral("x"));
        ASSERT_EQ(r.exitCode, 0) << size << r.err.toStdString();
        // The same form as the script prints: length, a blank, the hash in hex. The length shows
        // that padding was cut off, for example 15 and not 16.
        const QByteArray expected = QByteArray::number(size) + ' '
                                    + QCryptographicHash::hash(pkg, QCryptographicHash::Sha256).toHex();
        EXPECT_EQ(r.out.trimmed(), expected) << size;
    }
}

TEST(WorkbookFile, FailedSaveLeavesNoFileAndBrokenFilesAreRefused)
{
    QTemporaryDir dir;
    // The folder chybi is not created, so there is nowhere to write.
    const QString missing = dir.filePath(QStringLiteral("chybi/x.xlsx"));
    QString error;
    EXPECT_FALSE(saveWorkbook(QByteArray("PK"), missing, QString(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(missing));

    // a package that is not a complete workbook is not reported as saved
    const QString file = dir.filePath(QStringLiteral("x.xlsx"));
    // The bytes begin with a ZIP signature but have no central directory, so the signature alone
    // must not be enough.
    EXPECT_FALSE(saveWorkbook(QByteArray("PK\x03\x04 truncated"), file, QString(), &error));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(isWorkbookPackage(QByteArray("PK\x03\x04 truncated")));
    // Likewise a compound file signature followed by zeros does not count as an encrypted package.
    EXPECT_FALSE(isEncryptedPackage(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(600, '\0')));
}
