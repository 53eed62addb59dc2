/*
 * Checks that XLSX and XLS workbooks are read into cells of the right type and value, and that bad
 * input ends in an error with a message. Most tests let a Python script write a workbook into the
 * fixture's temporary directory, read it with readSheet and compare cells, addressed from 1, with
 * expected strings. Tests built on openpyxl or xlwt are skipped where the module is not installed,
 * while the hand-written packages need just Python's standard library. One test reads back what
 * the project's own writer produced, one feeds damaged bytes to readSheetBytes, and the last calls
 * parseStoredNumber directly.
 */
#include "platform/sheet/sheet.h"
#include "platform/table/engine/session.h"
#include "platform/xlsx/sheet_writer.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::sheet;

namespace {

// Runs a Python script of Debian's interpreter with the target path as its argument.
bool runPython(const char* script, const QString& path, QByteArray* err = nullptr)
{
    QProcess p;
    // With -c, Python puts what follows the script into sys.argv, so the script finds the path as
    // sys.argv[1].
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    p.waitForFinished(60000);
    if (err)
        *err = p.readAllStandardError();
    // The exit code means nothing after a crash, so both are checked. An uncaught Python exception
    // exits with 1 and gives false.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Probes by running the import alone: a missing module raises, Python exits with 1 and the result
// is false.
bool hasPythonModule(const char* module)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import %1").arg(QLatin1String(module))});
    p.waitForFinished(30000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The parse result is dereferenced unchecked, so pass only text that Decimal::parse accepts.
Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

// The prefix puts the cell's type into the compared string, so a number 12 ("n:12") never equals a
// text 12 ("t:12"). A logical cell carries its value in number, hence "b:1" for true, and an error
// cell carries its code in text.
std::string show(const Cell& c)
{
    switch (c.type) {
    case Cell::Type::Empty: return "empty";
    case Cell::Type::Number: return "n:" + c.number.toString().toStdString();
    case Cell::Type::Text: return "t:" + c.text.toStdString();
    case Cell::Type::Logical: return "b:" + c.number.toString().toStdString();
    case Cell::Type::Error: return "e:" + c.text.toStdString();
    }
    return "?";
}

// GoogleTest builds a new fixture for each test, so each has its own directory, removed
// afterwards, and file names may repeat between tests.
struct SheetReader : ::testing::Test {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Sheets "Souhrn" then "List1": the named one is read, not the first.
const char* kOpenpyxl = R"PY(
import sys, openpyxl
wb = openpyxl.Workbook()
wb.active.title = "Souhrn"
wb.active["A1"] = "jiný list"
ws = wb.create_sheet("List1")
ws["A1"] = "Číslo"; ws["C1"] = "Částka"
ws["A2"] = 12; ws["C2"] = 1234.5
ws["A3"] = 7; ws["C3"] = "1 234,50"
ws["A4"] = 2.675; ws["C4"] = -3
ws["B5"] = True; ws["D300"] = "Žluťoučký kůň"
ws["AA7"] = 1e-7
wb.save(sys.argv[1])
)PY";

}  // namespace

TEST_F(SheetReader, OpenpyxlWorkbookReadsTheNamedSheetWithItsTypes)
{
    if (!hasPythonModule("openpyxl"))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    QByteArray err;
    ASSERT_TRUE(runPython(kOpenpyxl, path("a.xlsx"), &err)) << err.toStdString();
    const ReadResult r = readSheet(path("a.xlsx"));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    struct Case { int row, column; std::string want; };
    // "1 234,50" was written as a string and stays text although it looks like a number. 1e-7
    // comes out in plain notation, AA is column 26 + 1 = 27, and A6 was never written, so it reads
    // as empty.
    const Case cases[] = {
        {1, 1, "t:Číslo"}, {1, 3, "t:Částka"}, {2, 1, "n:12"}, {2, 3, "n:1234.5"},
        {3, 3, "t:1 234,50"}, {4, 1, "n:2.675"}, {4, 3, "n:-3"},
        {5, 2, "b:1"}, {300, 4, "t:Žluťoučký kůň"}, {7, 27, "n:0.0000001"}, {6, 1, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(r.sheet.cell(c.row, c.column)), c.want) << c.row << "/" << c.column;
    // The count is the last used row, here that of D300, with the empty rows before it included.
    EXPECT_EQ(r.sheet.rowCount(), 300);

    ReadOptions first;
    first.maxRows = 10;
    // The limit of 10 cuts off row 300. The last used row within it is 7, from AA7, so the count
    // is 7 and not 10.
    EXPECT_EQ(readSheet(path("a.xlsx"), first).sheet.rowCount(), 7);

    ReadOptions other;
    other.sheetName = QStringLiteral("List2");
    const ReadResult none = readSheet(path("a.xlsx"), other);
    EXPECT_EQ(none.error, ReadError::NoSheet);
    // The message gives the bare file name, without the directory passed in.
    EXPECT_EQ(none.message, QStringLiteral("V sešitu a.xlsx není list List2."));
}

TEST_F(SheetReader, OwnWriterWorkbookReadsBack)
{
    DataSessions sessions;
    WorkArea* area = sessions.defaultSession().createCursor(
        QStringLiteral("C_IMP"), {{"DPRAC", 'N', 10, 0}, {"CASTKA", 'N', 12, 2}, {"JMENO", 'C', 20, 0}});
    ASSERT_NE(area, nullptr);
    const std::pair<int, const char*> rows[] = {{15, "2500.75"}, {3, "-10.00"}, {1000000, "0.01"}};
    for (const auto& [n, amount] : rows)
        ASSERT_TRUE(area->append({{0, Decimal(n)}, {1, dec(amount)}, {2, QStringLiteral("Řehoř")}}));
    ASSERT_TRUE(xlsx::writeSheet(*area, path("own.xlsx")).ok);
    const ReadResult r = readSheet(path("own.xlsx"));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // Row 1 holds the field names, so the first record is in row 2 and three records make four
    // rows.
    EXPECT_EQ(show(r.sheet.cell(1, 1)), "t:DPRAC");
    EXPECT_EQ(show(r.sheet.cell(2, 1)), "n:15");
    EXPECT_EQ(show(r.sheet.cell(2, 2)), "n:2500.75");
    // The value went in as -10.00; the zeros after the point are not part of what is read back.
    EXPECT_EQ(show(r.sheet.cell(3, 2)), "n:-10");
    EXPECT_EQ(show(r.sheet.cell(4, 1)), "n:1000000");
    // The field is 20 wide, so the five letters come back with 15 trailing spaces.
    EXPECT_EQ(r.sheet.cell(4, 3).text, QStringLiteral("Řehoř").leftJustified(20));   // as stored
    EXPECT_EQ(r.sheet.rowCount(), 4);
}

// A package written by hand: inline strings with runs, cells without references, exponents,
// an error cell, a formula's cached text, phonetic runs left out, the sheet part named by an
// absolute target.
TEST_F(SheetReader, HandMadePackageCellForms)
{
    const char* script = R"PY(
import sys, zipfile
ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
z = zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED)
z.writestr("[Content_Types].xml", "<Types/>")
z.writestr("xl/workbook.xml", '<workbook %s><sheets><sheet name="list1" sheetId="4" r:id="rId9"/></sheets></workbook>' % ns)
z.writestr("xl/_rels/workbook.xml.rels", '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId9" Target="/xl/worksheets/data.xml"/></Relationships>')
z.writestr("xl/sharedStrings.xml", '<sst %s><si><r><t>Dob</t></r><r><t xml:space="preserve">rá </t></r><rPh><t>x</t></rPh></si><si><t>druhý</t></si></sst>' % ns)
z.writestr("xl/worksheets/data.xml", '<worksheet %s><sheetData>'
  '<row r="2"><c t="s"><v>0</v></c><c t="s"><v>1</v></c><c><v>1.5E+3</v></c><c r="F2" t="inlineStr"><is><r><t>in</t></r><r><t>line</t></r></is></c><c><v>-2.5e-2</v></c></row>'
  '<row><c t="e"><v>#DIV/0!</v></c><c t="str"><f>A1</f><v>vzorec</v></c><c t="s"><v>99</v></c><c r="ZZZZ3"><v>1</v></c><c r="D3"><v>abc</v></c></row>'
  '</sheetData></worksheet>' % ns)
z.close()
)PY";
    QByteArray err;
    ASSERT_TRUE(runPython(script, path("hand.xlsx"), &err)) << err.toStdString();
    const ReadResult r = readSheet(path("hand.xlsx"));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    struct Case { int row, column; std::string want; };
    // Cells without a reference take the next column: the one after F2 lands in column 7, which is
    // also the widest. The row without a number follows row 2 as row 3. Shared string 0 joins
    // "Dob" and "rá " with its trailing space. Index 99 is past the two shared strings and leaves
    // the cell empty, and "abc" in a numeric cell becomes an error cell with that text. The sheet
    // is stored as "list1", yet the default options read it.
    const Case cases[] = {
        {2, 1, "t:Dobrá "}, {2, 2, "t:druhý"}, {2, 3, "n:1500"}, {2, 6, "t:inline"}, {2, 7, "n:-0.025"},
        {3, 1, "e:#DIV/0!"}, {3, 2, "t:vzorec"}, {3, 3, "empty"}, {3, 4, "e:abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(r.sheet.cell(c.row, c.column)), c.want) << c.row << "/" << c.column;
    EXPECT_EQ(r.sheet.columnCount(), 7);   // the reference past the last column is dropped
}

TEST_F(SheetReader, XlsWorkbookThroughFreexl)
{
    if (!hasPythonModule("xlwt"))
        GTEST_SKIP() << "python3-xlwt is not installed";
    const char* script = R"PY(
import sys, xlwt
wb = xlwt.Workbook(encoding="utf-8")
wb.add_sheet("Jiný").write(0, 0, "x")
ws = wb.add_sheet("List1")
ws.write(0, 0, "Číslo"); ws.write(0, 2, "Částka")
ws.write(1, 0, 12); ws.write(1, 2, 1234.5)
ws.write(2, 0, 7); ws.write(2, 2, "1 234,50")
ws.write(3, 0, 0.1 + 0.2); ws.write(3, 2, -3)
ws.write(9, 0, 123456789); ws.write(9, 2, "Řehoř")
wb.save(sys.argv[1])
)PY";
    QByteArray err;
    ASSERT_TRUE(runPython(script, path("old.xls"), &err)) << err.toStdString();
    const ReadResult r = readSheet(path("old.xls"));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    struct Case { int row, column; std::string want; };
    // xlwt counts rows and columns from 0, so write(9, 2) is cell 10/3 here. 0.1 + 0.2 keeps the
    // digits of the stored double and is not rounded to 0.3.
    const Case cases[] = {
        {1, 1, "t:Číslo"}, {2, 1, "n:12"}, {2, 3, "n:1234.5"}, {3, 3, "t:1 234,50"},
        {4, 1, "n:0.30000000000000004"}, {4, 3, "n:-3"}, {10, 1, "n:123456789"}, {10, 3, "t:Řehoř"},
        {5, 1, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(show(r.sheet.cell(c.row, c.column)), c.want) << c.row << "/" << c.column;

    // The kind is told by the content: an .xls under an .xlsx name reads the same.
    QFile::copy(path("old.xls"), path("renamed.xlsx"));
    EXPECT_EQ(show(readSheet(path("renamed.xlsx")).sheet.cell(2, 3)), "n:1234.5");

    ReadOptions other;
    other.sheetName = QStringLiteral("List9");
    EXPECT_EQ(readSheet(path("old.xls"), other).error, ReadError::NoSheet);
}

TEST_F(SheetReader, BadFilesGiveACzechMessage)
{
    QFile junk(path("junk.xlsx"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a workbook");
    // Closing flushes the buffered text to disk; before that readSheet could find an empty file.
    junk.close();
    const ReadResult missing = readSheet(path("nothing.xls"));
    EXPECT_EQ(missing.error, ReadError::Missing);
    EXPECT_EQ(missing.message, QStringLiteral("Soubor nothing.xls nebyl nalezen."));
    const ReadResult bad = readSheet(path("junk.xlsx"));
    EXPECT_EQ(bad.error, ReadError::Unreadable);
    EXPECT_EQ(bad.message, QStringLiteral("Soubor junk.xlsx není čitelný sešit XLS ani XLSX."));

    // A document type declaration (entities of the file's own) is refused.
    const char* dtd = R"PY(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1], "w")
z.writestr("xl/workbook.xml", '<!DOCTYPE x [<!ENTITY a "aaaaaaaaaa">]><workbook><sheets><sheet name="List1" r:id="rId1" xmlns:r="urn:r"/></sheets></workbook>')
z.close()
)PY";
    ASSERT_TRUE(runPython(dtd, path("dtd.xlsx")));
    EXPECT_EQ(readSheet(path("dtd.xlsx")).error, ReadError::Unreadable);
}

// Broken copies of good files (bytes flipped, cut short) read or fail with a message; none
// crashes. The sanitizer build and the fuzz target go further.
TEST_F(SheetReader, DamagedFilesNeverCrash)
{
    QByteArray err;
    // One module is enough: each good file is made only if its module is there, a file that can't
    // be opened adds no seed, and the test is skipped when none is left.
    if (hasPythonModule("openpyxl")) {
        ASSERT_TRUE(runPython(kOpenpyxl, path("good.xlsx"), &err)) << err.toStdString();
    }
    if (hasPythonModule("xlwt")) {
        const char* xls = "import sys, xlwt\nwb = xlwt.Workbook()\nws = wb.add_sheet('List1')\n"
                          "for r in range(40):\n    ws.write(r, 0, r)\n    ws.write(r, 2, 'text %d' % r)\n"
                          "wb.save(sys.argv[1])\n";
        ASSERT_TRUE(runPython(xls, path("good.xls"), &err)) << err.toStdString();
    }
    QList<QByteArray> seeds;
    for (const char* name : {"good.xlsx", "good.xls"}) {
        QFile f(path(name));
        if (f.open(QIODevice::ReadOnly))
            seeds << f.readAll();
    }
    if (seeds.isEmpty())
        GTEST_SKIP() << "no seed workbook";
    // A fixed seed repeats the same damage in every run, so a failing round can be reproduced.
    QRandomGenerator rng(20250131);
    for (const QByteArray& seed : seeds) {
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = seed;
            if (round % 3 == 0) {
                // bounded(n) gives 0 to n - 1, so the copy is always shorter than the seed and may
                // be empty. Every third round cuts, which makes 100 of the 300.
                bytes.truncate(qsizetype(rng.bounded(int(bytes.size()))));
            } else {
                // One to eight bytes are overwritten. A random byte may equal the old one or hit
                // an unimportant place, which is why a successful read is accepted below.
                const int flips = 1 + int(rng.bounded(8));
                for (int i = 0; i < flips; ++i)
                    bytes[qsizetype(rng.bounded(int(bytes.size())))] = char(rng.bounded(256));
            }
            // The XLS seed is passed under an .xlsx name too, so its damaged copies also go
            // through the detection by content.
            const ReadResult r = readSheetBytes(bytes, QStringLiteral("x.xlsx"));
            EXPECT_TRUE(r.ok() || !r.message.isEmpty());
        }
    }
}

TEST(SheetNumbers, StoredNumberText)
{
    struct Case { const char* text; const char* want; };
    // Digits are kept exactly where they fit, as with the 17 decimals of 0.30000000000000004.
    // 1E-20 is too small to be held and gives 0 instead of a failure.
    const Case cases[] = {
        {"1234.5", "1234.5"}, {"-0.1", "-0.1"}, {"+7", "7"}, {"1.5E+3", "1500"}, {"2.5e-2", "0.025"},
        {"1E-20", "0"}, {"0.30000000000000004", "0.30000000000000004"}, {"1E+30", "1000000000000000000000000000000"},
        {"007", "7"}, {".5", "0.5"},
    };
    for (const auto& c : cases) {
        const auto d = parseStoredNumber(QString::fromLatin1(c.text));
        // This stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(*d, dec(c.want)) << c.text;
    }
    // Stored numbers use a point and no grouping, so the Czech forms "1,5" and "1 000" are
    // refused, as are empty text and an exponent without digits.
    for (const char* bad : {"", "abc", "1,5", "1.2.3", "1E", "1E+x", "--1", "1 000"})
        EXPECT_FALSE(parseStoredNumber(QString::fromLatin1(bad))) << bad;
    // Too large differs from too small: 1E+30 above is held exactly, while 1E+99 gives no value at
    // all.
    EXPECT_FALSE(parseStoredNumber(u"1E+99"));
}
