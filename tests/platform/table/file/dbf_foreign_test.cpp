// Tables of other dBase and FoxPro programs, made byte by byte, read field by field as their
// writers meant them, and compared with dbfread where it reads that kind.
#include "file_bytes.h"
#include "platform/table/file/dbf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>

namespace dufo {
namespace {

// The parse result is dereferenced unchecked, so the argument must be a literal that parses as a
// number.
Decimal dec(const char* s)
{
    return *Decimal::parse(QString::fromLatin1(s));
}

struct Fd {
    // At most 10 characters: the descriptor gives the name bytes 0 to 10, the zero after it ends
    // it, and byte 11 holds the type.
    const char* name;
    char type;
    int width;  // the whole width: a C field over 255 keeps its high byte in the decimals byte
    int decimals = 0;
    // Stored only in the visual versions; tableBytes drops it for the others.
    std::uint8_t flags = 0;
};

// What a header builder may get wrong on purpose.
struct Faults {
    // Puts 'X' where the 0x0D after the last field belongs; a visual table also loses its zeroed
    // 263-byte tail.
    bool noTerminator = false;
    // Added to the record length the header states, while the rows keep their true length, so that
    // the two disagree.
    int recordLengthDelta = 0;
    // Index into the field list; -1 shifts none. It has no effect when zeroOffsets is set.
    int offsetShiftOfField = -1;  // visual: this field's stored offset is one too large
    bool zeroOffsets = false;     // visual: no offsets stored, as some writers leave them
};

// Decides three things in tableBytes: whether the header has 263 more bytes, and whether the field
// offsets and the flags are stored.
bool isVisual(std::uint8_t version)
{
    return version == 0x30 || version == 0x31 || version == 0x32;
}

// A table file: header, rows (each without its deleted mark, padded with blanks), end mark.
QByteArray tableBytes(std::uint8_t version, std::uint8_t mark, const QList<Fd>& fields,
                      const QList<QByteArray>& rows, const Faults& faults = {})
{
    const bool visual = isVisual(version);
    // Starts at 1 for the deleted mark, which is part of the record but not of any field.
    int recordLength = 1;
    for (const Fd& f : fields)
        recordLength += f.width;
    // The fixed part, 32 bytes for each field and the end mark. Two fields give 32 + 64 + 1 = 97,
    // or 360 in a visual table, stored below as 0x68 in byte 8 and 1 in byte 9.
    const int headerLength = 32 + 32 * int(fields.size()) + 1 + (visual ? 263 : 0);
    QByteArray h(headerLength, '\0');
    h[0] = char(version);
    h[1] = char(124);
    h[2] = 5;
    h[3] = 17;
    // Copied in the host's byte order, which is the format's order on a little-endian machine. The
    // same holds for the field offsets.
    const auto n = std::uint32_t(rows.size());
    std::memcpy(h.data() + 4, &n, 4);
    h[8] = char(headerLength & 0xFF);
    h[9] = char(headerLength >> 8);
    // Only the header takes the wrong length; the rows below are padded and cut by recordLength.
    const int stored = recordLength + faults.recordLengthDelta;
    h[10] = char(stored & 0xFF);
    h[11] = char(stored >> 8);
    h[29] = char(mark);
    // Counts from the start of the record, so the first field is at 1, after the deleted mark. It
    // advances by the true widths even when a faulty offset is stored.
    int offset = 1;
    for (int i = 0; i < int(fields.size()); ++i) {
        const Fd& f = fields[i];
        char* d = h.data() + 32 + 32 * i;
        std::memcpy(d, f.name, std::strlen(f.name));
        d[11] = f.type;
        if (visual) {
            // With NAME C(6) and QTY N(4), QTY begins at 1 + 6 = 7; shifting field 1 stores 8 for
            // it and leaves NAME at 1.
            const std::uint32_t at = faults.zeroOffsets ? 0u : std::uint32_t(offset + (i == faults.offsetShiftOfField ? 1 : 0));
            std::memcpy(d + 12, &at, 4);
            d[18] = char(f.flags);
        }
        d[16] = char(f.width & 0xFF);
        // For a C field this byte is the high part of the width, so any decimals given in Fd are
        // ignored there.
        d[17] = char(f.type == 'C' ? f.width >> 8 : f.decimals);
        offset += f.width;
    }
    h[32 + 32 * int(fields.size())] = faults.noTerminator ? 'X' : 0x0D;
    // Without this the zeroed tail would follow the 'X'. Filled with 'X', it holds no 0x0D either,
    // so a search for the end mark finds none anywhere in the header.
    if (faults.noTerminator && visual)
        h.replace(headerLength - 263, 263, QByteArray(263, 'X'));  // a backlink that looks like fields
    QByteArray out = h;
    for (const QByteArray& r : rows) {
        // The blank in front is the deleted mark of a live record, which is why rows are given
        // without one.
        QByteArray rec = ' ' + r;
        // A row longer than the fields would make the pad length negative, hence the max; left()
        // below then cuts such a row to recordLength.
        rec.append(QByteArray(std::max<qsizetype>(0, recordLength - rec.size()), ' '));
        out += rec.left(recordLength);
    }
    out += '\x1A';
    return out;
}

QByteArray le32(std::uint32_t v)
{
    // Takes the bytes as they lie in memory, so the order is low byte first only on a
    // little-endian host. QByteArray copies them, so pointing at the parameter is fine.
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

QByteArray be32(std::uint32_t v)
{
    // Shifts make the order independent of the host. The length is passed on the next line because
    // the bytes may include zeros, which would end a C string.
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

// dbfread's reading of tables as JSON: one entry per path, {"error": ...} where it refused one.
const char* kDbfread = R"PY(
import sys, json, dbfread
out = []
for p in sys.argv[1:]:
    try:
        t = dbfread.DBF(p, load=True, char_decode_errors='replace', ignore_missing_memofile=True)
        out.append({"fields": [[f.name, f.type, f.length] for f in t.fields],
                    "records": [list(r.values()) for r in t.records]})
    except Exception as e:
        out.append({"error": repr(e)})
print(json.dumps(out, default=str))
)PY";

// Empty when dbfread is not there.
QJsonArray dbfread(const QStringList& paths)
{
    // Only this interpreter is tried. Callers take an empty array as a reason to skip the
    // comparison, not as a failure.
    if (!QFile::exists("/usr/bin/python3"))
        return {};
    QProcess p;
    // With -c the paths become sys.argv[1:], and the script adds one entry for each, so entry i of
    // the result belongs to paths[i]. The callers index by that.
    p.start("/usr/bin/python3", QStringList{"-c", kDbfread} + paths);
    // Ten seconds to start and two minutes to finish; running over either also counts as dbfread
    // not being there.
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000))
        return {};
    // A table that dbfread refuses does not end up here, since the script catches that and still
    // exits with 0. A missing module is tolerated; any other failure of the script fails the test,
    // though the result is empty as well.
    if (p.exitCode() != 0) {
        if (!p.readAllStandardError().contains("No module named 'dbfread'"))
            ADD_FAILURE() << "dbfread failed";
        return {};
    }
    // Output that is not JSON gives a null document and so an empty array.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// GoogleTest makes a new fixture for each test, so each has its own empty folder, removed with its
// contents when dir_ is destroyed.
class ForeignTableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& n) const { return dir_.filePath(n); }
    // Uses EXPECT because ASSERT can only stand in a function returning void. On failure it
    // returns null, so callers must check the pointer before using it.
    std::unique_ptr<DbfFile> open(const QString& name)
    {
        QString err;
        auto t = DbfFile::open(path(name), {}, &err);
        EXPECT_TRUE(t) << err.toStdString();
        return t;
    }
    QTemporaryDir dir_;
};

TEST_F(ForeignTableTest, EveryCodePageMarkDecodesAsItsWriterMeant)
{
    struct Case {
        std::uint8_t mark;
        // Some literals are split after an escape because a hex escape runs on over every hex
        // digit: in "\xF1a" the letter would become part of the number.
        const char* bytes;
        const char* text;  // UTF-8
    };
    const QList<Case> cases = {
        {0x03, "Catalu\xF1" "a", "Cataluña"},   // windows-1252, the marks of three writers
        {0x57, "Catalu\xF1" "a", "Cataluña"},
        {0x59, "Catalu\xF1" "a", "Cataluña"},
        {0x01, "Stra\xE1" "e", "Straße"},       // 437
        {0x02, "\x9B" "re", "øre"},             // 850
        {0x68, "\x9E" "e\xA9" "icha", "Řeřicha"},  // Kamenický
        {0x69, "\x92\xA2" "d\xA7", "łódż"},     // Mazovia
        {0x64, "\xA7" "lu\x9C", "žluť"},        // 852
        {0x87, "\xA7" "lu\x9C", "žluť"},
        {0xC8, "\x9E" "lu\x9D", "žluť"},        // windows-1250
        {0xC9, "\xCC\xEE\xF1\xEA\xE2\xE0", "Москва"},  // windows-1251
        {0x98, "\xE1\xE2\xE7", "αβγ"},          // Mac Greek
        {0x26, "\x8C\xAE\xE1\xAA\xA2\xA0", "Москва"},  // 866
    };
    for (const Case& c : cases) {
        const QString name = QStringLiteral("cp%1.dbf").arg(c.mark, 2, 16, QLatin1Char('0'));
        writeFile(path(name), tableBytes(0x03, c.mark, {{"NAME", 'C', 10}}, {QByteArray(c.bytes)}));
        auto t = open(name);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->value(1, 0)->text().trimmed(), QString::fromUtf8(c.text)) << int(c.mark);
        // No warning means the mark itself was recognised; an unknown one is read with a fallback
        // and does warn.
        EXPECT_TRUE(t->warnings().isEmpty()) << int(c.mark);
        EXPECT_EQ(t->codePageMark(), c.mark);
    }
}

TEST_F(ForeignTableTest, EverySingleByteMarkAgreesWithDbfread)
{
    // each mark's table holds the bytes 0x80..0xFF; dbfread decodes them with the codec it
    // names for the mark (U+FFFD where it has no codec or the byte is undefined)
    QByteArray high;
    for (int b = 0x80; b < 0x100; ++b)
        high.append(char(b));
    QList<std::uint8_t> marks;
    QStringList paths;
    for (int m = 1; m < 0x100; ++m) {
        // Multi-byte marks are left out since the bytes 0x80 to 0xFF in a row do not stand for one
        // character each there; marks of other kinds have no table to compare.
        if (dbfMarkKind(std::uint8_t(m)) != DbfMarkKind::SingleByte)
            continue;
        marks << std::uint8_t(m);
        paths << path(QStringLiteral("m%1.dbf").arg(m));
        writeFile(paths.last(), tableBytes(0x03, std::uint8_t(m), {{"B", 'C', 128}}, {high}));
    }
    // Keeps the test from passing on next to nothing should dbfMarkKind stop recognising marks.
    EXPECT_GE(marks.size(), 55);
    const QJsonArray peer = dbfread(paths);
    if (peer.isEmpty())
        GTEST_SKIP() << "dbfread is not installed";
    int compared = 0;
    for (int i = 0; i < marks.size(); ++i) {
        auto t = open(QStringLiteral("m%1.dbf").arg(marks[i]));
        ASSERT_TRUE(t);
        const QString ours = t->value(1, 0)->text();
        ASSERT_FALSE(peer[i].toObject().contains("error")) << int(marks[i]);
        const QString theirs = peer[i].toObject()["records"].toArray()[0].toArray()[0].toString();
        // One character for each byte, undefined ones included, so index b below means byte 0x80 +
        // b on both sides.
        ASSERT_EQ(theirs.size(), 128) << int(marks[i]);
        for (int b = 0; b < 128; ++b) {
            if (theirs[b] == QChar(0xFFFD))
                continue;
            ++compared;
            EXPECT_EQ(ours[b].unicode(), theirs[b].unicode())
                << "mark 0x" << std::hex << int(marks[i]) << " byte 0x" << (0x80 + b);
        }
    }
    // With 55 marks there are 55 * 128 = 7040 pairs, so this fails if too many of them were
    // skipped as U+FFFD.
    EXPECT_GT(compared, 5000);
}

TEST_F(ForeignTableTest, ForeignCodePagesAreWrittenBackAndConvertedOnCopy)
{
    struct Case {
        CodePage cp;
        // The mark that create must choose for the code page. Windows-1252 is read from three
        // marks, but 0x03 is the one written.
        std::uint8_t mark;
        const char* text;  // UTF-8, every character in the code page
    };
    const QList<Case> cases = {
        {CodePage::Windows1252, 0x03, "Cataluña Œuvre €"},
        {CodePage::Cp850, 0x02, "Müller Øre ß"},
        {CodePage::Cp895, 0x68, "Řeřicha žluťoučká"},
        {CodePage::Windows1251, 0xC9, "Москва Ёж"},
        {CodePage::MacGreek, 0x98, "αβγ Ω"},
    };
    QStringList written;
    for (const Case& c : cases) {
        const QString name = path(QStringLiteral("w%1.dbf").arg(codePageNumber(c.cp)));
        CreateOptions o;
        o.format = DbfFormat::FoxPro2;
        o.codePage = c.cp;
        QString err;
        {
            // The inner scope destroys the table before the file is opened again, so what is
            // checked below comes from disk.
            auto t = DbfFile::create(name, {{"NAME", 'C', 20, 0}}, o, &err);
            ASSERT_TRUE(t) << err.toStdString();
            ASSERT_TRUE(t->append({{0, QString::fromUtf8(c.text)}}));
        }
        auto t = DbfFile::open(name, {}, &err);
        ASSERT_TRUE(t) << err.toStdString();
        EXPECT_EQ(t->codePageMark(), c.mark);
        EXPECT_EQ(t->value(1, 0)->text().trimmed(), QString::fromUtf8(c.text));
        // appended into a windows-1250 table, the text is converted, not carried as bytes
        {
            auto target = DbfFile::create(path("target.dbf"), {{"NAME", 'C', 20, 0}},
                                          CreateOptions{DbfFormat::FoxPro2, CodePage::Windows1250, 64,
                                                        ShareMode::Exclusive, true},
                                          &err);
            ASSERT_TRUE(target) << err.toStdString();
            ASSERT_EQ(target->appendFrom(*t), 1u) << target->lastError().toStdString();
            QString expected;
            for (QChar ch : QString::fromUtf8(c.text))
                expected += encode(QString(ch), CodePage::Windows1250) == "?" ? QChar(u'?') : ch;
            EXPECT_EQ(target->value(1, 0)->text().trimmed(), expected) << c.text;
        }
        written << name;
    }
    const QJsonArray peer = dbfread(written);
    if (peer.isEmpty())
        GTEST_SKIP() << "dbfread is not installed";
    // written got one path for each case in order, so peer[i] belongs to cases[i].
    for (int i = 0; i < cases.size(); ++i) {
        const QJsonObject o = peer[i].toObject();
        ASSERT_FALSE(o.contains("error")) << o["error"].toString().toStdString();
        if (cases[i].cp == CodePage::Cp895)
            continue;  // dbfread has no codec for Kamenický
        EXPECT_EQ(o["records"].toArray()[0].toArray()[0].toString(), QString::fromUtf8(cases[i].text)) << cases[i].text;
    }
}

TEST_F(ForeignTableTest, AnUnknownMarkWarnsAndReadsWithTheFallback)
{
    // Three bytes in a field of four: the row is padded with one blank, which the untrimmed
    // comparison below expects.
    writeFile(path("odd.dbf"), tableBytes(0x03, 0xF0, {{"NAME", 'C', 4}}, {"\x9E" "lu"}));
    auto t = open("odd.dbf");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->warnings().join(' ').contains("0xf0")) << t->warnings().join(' ').toStdString();
    EXPECT_EQ(t->value(1, 0)->text(), QStringLiteral("žlu "));  // the fallback, windows-1250
}

TEST_F(ForeignTableTest, MultiByteCodePagesReadAndWriteWholeCharacters)
{
    struct Case {
        std::uint8_t mark;
        // In the last case the padding puts a blank after 0x93. That byte opens a two-byte
        // character and a blank cannot complete it, so a single U+FFFD is expected.
        const char* bytes;
        const char* text;  // UTF-8
    };
    const QList<Case> cases = {
        {0x7B, "\x93\xFA\x96\x7B ab", "日本 ab"},    // Shift-JIS
        {0x13, "\x93\xFA\x96\x7B ab", "日本 ab"},
        {0x7A, "\xD6\xD0\xCE\xC4", "中文"},          // GBK
        {0x79, "\xC7\xD1\xB1\xDB", "한글"},          // Korean
        {0x78, "\xA4\xA4\xA4\xE5", "中文"},          // Big5
        {0x7B, "ab\x93", "ab\xEF\xBF\xBD"},           // a character cut by the field's end
    };
    QStringList paths;
    for (int i = 0; i < cases.size(); ++i) {
        paths << path(QStringLiteral("mb%1.dbf").arg(i));
        // Padded by bytes, not characters, so that QTY begins at byte 11 of the record. Reading 42
        // there shows that the field positions do not depend on how many characters the name
        // decodes to.
        writeFile(paths.last(), tableBytes(0x03, cases[i].mark, {{"NAME", 'C', 10}, {"QTY", 'N', 3}},
                                           {QByteArray(cases[i].bytes).leftJustified(10, ' ') + " 42"}));
        auto t = open(QStringLiteral("mb%1.dbf").arg(i));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->value(1, 0)->text().trimmed(), QString::fromUtf8(cases[i].text)) << i;
        EXPECT_EQ(t->value(1, 1)->number(), dec("42")) << i;
    }
    // written back: whole characters only, never half of one
    CreateOptions o;
    o.format = DbfFormat::FoxPro2;
    o.codePage = CodePage::Cp932;
    QString err;
    {
        // The width is odd on purpose: the characters below take two bytes each in code page 932,
        // so they cannot fill it evenly.
        auto t = DbfFile::create(path("jp.dbf"), {{"NAME", 'C', 9, 0}, {"NOTE", 'M', 0, 0}}, o, &err);
        ASSERT_TRUE(t) << err.toStdString();
        ASSERT_TRUE(t->append({{0, QString::fromUtf8("日本語テキスト")}, {1, QString::fromUtf8("メモ €")}}));
    }
    auto t = DbfFile::open(path("jp.dbf"), {}, &err);
    ASSERT_TRUE(t) << err.toStdString();
    EXPECT_EQ(t->codePageMark(), 0x7B);
    // Four characters take 8 of the 9 bytes; the fifth would need bytes 9 and 10, so it is dropped
    // whole and a blank fills the last byte.
    EXPECT_EQ(t->value(1, 0)->text(), QString::fromUtf8("日本語テ "));
    EXPECT_EQ(t->value(1, 1)->text(), QString::fromUtf8("メモ ?"));  // no euro sign in 932

    // Compares the handmade tables only; jp.dbf is not among the paths.
    const QJsonArray peer = dbfread(paths);
    if (peer.isEmpty())
        GTEST_SKIP() << "dbfread is not installed";
    for (int i = 0; i < cases.size(); ++i) {
        const QJsonObject r = peer[i].toObject();
        ASSERT_FALSE(r.contains("error")) << r["error"].toString().toStdString();
        // dbfread strips the padding itself, so its text needs no trimming here.
        EXPECT_EQ(r["records"].toArray()[0].toArray()[0].toString(), QString::fromUtf8(cases[i].text)) << i;
    }
}

TEST_F(ForeignTableTest, WideTextFieldsKeepTheLaterFieldsInPlace)
{
    // C(300) as Clipper and Harbour write it: width byte 44, decimals byte 1
    const QByteArray longText = QByteArray(299, 'x') + 'y';
    for (std::uint8_t version : {std::uint8_t(0x03), std::uint8_t(0x30)}) {
        const QString name = QStringLiteral("wide%1.dbf").arg(version);
        // QTY begins at 1 + 300 = 301 and TAIL at 306. If the width were taken from its low byte
        // alone, QTY would be looked for at 1 + 44 = 45, inside the text.
        writeFile(path(name), tableBytes(version, 0x03, {{"NOTE", 'C', 300}, {"QTY", 'N', 5}, {"TAIL", 'C', 3}},
                                         {longText + "   42" + "end", QByteArray(300, ' ') + "    7" + "abc"}));
        auto t = open(name);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->fields()[0].width, 300);
        // The byte holding the high part of the width must not show up as decimals.
        EXPECT_EQ(t->fields()[0].decimals, 0);
        EXPECT_EQ(t->value(1, 0)->text(), QString::fromLatin1(longText));
        EXPECT_EQ(t->value(1, 1)->number(), dec("42"));
        EXPECT_EQ(t->value(1, 2)->text(), QStringLiteral("end"));
        EXPECT_EQ(t->value(2, 1)->number(), dec("7"));
        EXPECT_EQ(t->value(2, 2)->text(), QStringLiteral("abc"));
    }
    // The name comes from the version number, so wide3.dbf is the 0x03 table; the 0x30 one,
    // wide48.dbf, is not compared.
    const QJsonArray peer = dbfread({path("wide3.dbf")});
    if (peer.isEmpty())
        GTEST_SKIP() << "dbfread is not installed";
    const QJsonObject o = peer[0].toObject();
    ASSERT_FALSE(o.contains("error")) << o["error"].toString().toStdString();
    EXPECT_EQ(o["fields"].toArray()[0].toArray()[2].toInt(), 300);
    EXPECT_EQ(o["records"].toArray()[0].toArray()[0].toString(), QString::fromLatin1(longText));
    EXPECT_EQ(o["records"].toArray()[0].toArray()[2].toString(), QStringLiteral("end"));
}

TEST_F(ForeignTableTest, HeadersThatWouldBeMisreadAreRefusedNamingTheTable)
{
    const QList<Fd> fields = {{"NAME", 'C', 6}, {"QTY", 'N', 4}};
    // Exactly the 10 bytes of both fields: "abc" with three blanks, then "  12".
    const QList<QByteArray> rows = {"abc     12"};
    struct Case {
        const char* what;
        std::uint8_t version;
        Faults faults;
    };
    // The faults are given in the order end mark, length delta, shifted field. The true record
    // length is 1 + 6 + 4 = 11, so the deltas store 14 and 10, and the shifted QTY gets offset 8
    // instead of 7.
    const QList<Case> cases = {
        {"no end mark after the fields (visual: the backlink read as fields)", 0x30, {true, 0, -1}},
        {"no end mark after the fields", 0x03, {true, 0, -1}},
        {"records longer than the fields", 0x03, {false, 3, -1}},
        {"records shorter than the fields", 0x30, {false, -1, -1}},
        {"a stored field offset that disagrees with the widths", 0x30, {false, 0, 1}},
    };
    for (const Case& c : cases) {
        writeFile(path("bad.dbf"), tableBytes(c.version, 0x03, fields, rows, c.faults));
        QString err;
        DbfError kind = DbfError::None;
        EXPECT_FALSE(DbfFile::open(path("bad.dbf"), {}, &err, &kind)) << c.what;
        // The kind is checked along with the text, so that a refusal for another reason, such as a
        // file that cannot be read, does not pass.
        EXPECT_EQ(kind, DbfError::Damaged) << c.what;
        EXPECT_TRUE(err.startsWith("BAD.DBF")) << c.what << ": " << err.toStdString();
    }
    // the same tables without the fault read, also a visual one that stores no offsets
    for (const auto& [version, faults] : {std::pair{std::uint8_t(0x03), Faults{}}, std::pair{std::uint8_t(0x30), Faults{}},
                                          std::pair{std::uint8_t(0x30), Faults{false, 0, -1, true}}}) {
        // Without these the refusals above would prove little, since a reader that refused every
        // handmade table would pass them too.
        writeFile(path("good.dbf"), tableBytes(version, 0x03, fields, rows, faults));
        auto t = open("good.dbf");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->value(1, 1)->number(), dec("12"));
    }
}

TEST_F(ForeignTableTest, DoublesKeepTheirValue)
{
    struct Case {
        double x;
        // The decimals the field declares. They set the least scale of the result but do not round
        // it: 33.33 with 0 decimals stays 33.33, and 1.5 with 2 reads as 1.50.
        int decimals;
        Decimal expected;
    };
    const QList<Case> cases = {
        {33.33, 0, dec("33.33")},
        {1.5, 2, dec("1.50")},
        {-123456.789, 1, dec("-123456.789")},
        {1e-7, 0, dec("0.0000001")},
        {0.1 + 0.2, 2, dec("0.30000000000000004")},
        {1e20, 0, dec("100000000000000000000")},
    };
    QList<Fd> fields;
    QByteArray row;
    for (int i = 0; i < cases.size(); ++i) {
        // Fd keeps only the pointer, so the names must outlive the loop. There is one for each
        // case; a seventh case needs a seventh name.
        static const char* names[] = {"B0", "B1", "B2", "B3", "B4", "B5"};
        fields.append({names[i], 'B', 8, cases[i].decimals});
        // The raw eight bytes of the double in host order, with no text form in between.
        row += QByteArray(reinterpret_cast<const char*>(&cases[i].x), 8);
    }
    writeFile(path("doubles.dbf"), tableBytes(0x30, 0x03, fields, {row}));
    auto t = open("doubles.dbf");
    ASSERT_TRUE(t);
    for (int i = 0; i < cases.size(); ++i) {
        const Decimal v = t->value(1, i)->number();
        EXPECT_EQ(v, cases[i].expected) << v.toString().toStdString();
        // Equality alone may not tell 1.5 from 1.50, so the scale is checked apart.
        EXPECT_GE(v.scale(), cases[i].decimals) << i;
    }
    const QJsonArray peer = dbfread({path("doubles.dbf")});
    if (peer.isEmpty())
        GTEST_SKIP() << "dbfread is not installed";
    ASSERT_FALSE(peer[0].toObject().contains("error")) << peer[0].toObject()["error"].toString().toStdString();
    const QJsonArray r = peer[0].toObject()["records"].toArray()[0].toArray();
    // An exact comparison: turned back into a double, the decimal must be the very number dbfread
    // read, without tolerance.
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(t->value(1, i)->number().toDoubleAtEdge(), r[i].toDouble()) << i;
}

TEST_F(ForeignTableTest, VarcharVarbinaryAndBlobFieldsAreDecoded)
{
    // V(10) nullable: length bit 0, null bit 1; Q(6): length bit 2; W: a blob in the memo file
    const QList<Fd> fields = {
        {"NAME", 'V', 10, 0, 0x02}, {"CODE", 'Q', 6}, {"DATA", 'W', 4}, {"QTY", 'N', 3},
        {"_NullFlags", '0', 1, 0, 0x05},
    };
    // The last byte of each row holds the bits. In the first, 0x05 sets bits 0 and 2: NAME is 3
    // bytes long and CODE 2, as their last bytes say. In the third, 0x07 adds bit 1, so NAME is
    // null, while CODE has length 0 and is empty but not null. Lengths are passed where a literal
    // contains zeros.
    const QList<QByteArray> rows = {
        QByteArray("\xE8" "ap", 3) + QByteArray(6, '\0') + '\x03'     // short: length in the last byte
            + QByteArray("\x01\x00\x00\x00\x00\x02", 6) + le32(8) + "  7" + '\x05',
        QByteArray("0123456789") + "abcdef" + le32(0) + " 12" + '\x00',  // full: no length bit
        QByteArray(10, '\0') + QByteArray(6, '\0') + le32(0) + "  0" + '\x07',  // null; empty bytes
    };
    writeFile(path("var.dbf"), tableBytes(0x32, 0x03, fields, rows));
    // the memo file: 512-byte header (next free block, block size 64), block 8 a binary blob
    QByteArray fpt(512, '\0');
    // Block 8 begins at 8 * 64 = 512, right after the header, so the blob can follow it without
    // filler; block 9 is then the next free one.
    fpt.replace(0, 4, be32(9));
    fpt[6] = 0;
    fpt[7] = 64;
    // A block is its kind, the length of the data and the data, all numbers high byte first. The
    // length of 5 keeps the zero padding after it out of the value.
    QByteArray block = be32(0) + be32(5) + QByteArray("\x00\xFF" "bl\xE8", 5);
    block.append(QByteArray(64 - block.size(), '\0'));
    writeFile(path("var.fpt"), fpt + block);

    auto t = open("var.dbf");
    ASSERT_TRUE(t);
    // Five descriptors were written, but _NullFlags is the reader's own business and is not
    // counted as a field.
    ASSERT_EQ(t->fieldCount(), 4);
    EXPECT_TRUE(t->fields()[0].nullable);
    struct Expect {
        std::uint32_t recno;
        int field;
        Value value;
    };
    // Varchar text goes through the code page, while Q and W come back with one character for each
    // byte. A blob pointer of 0 gives an empty value, not a null and not an error.
    const QList<Expect> expected = {
        {1, 0, QString::fromUtf8("èap")},                  // decoded from windows-1252
        {1, 1, QString::fromLatin1("\x01\x00", 2)},
        {1, 2, QString::fromLatin1("\x00\xFF" "bl\xE8", 5)},
        {1, 3, Value(dec("7"))},
        {2, 0, QStringLiteral("0123456789")},
        {2, 1, QStringLiteral("abcdef")},
        {2, 2, QString()},
        {2, 3, Value(dec("12"))},
        {3, 0, Value()},
        {3, 1, QString()},
    };
    for (const Expect& e : expected) {
        const std::optional<Value> v = t->value(e.recno, e.field);
        // An empty optional means the read failed; a null field is a Value that is present and
        // null.
        ASSERT_TRUE(v) << t->lastError().toStdString();
        EXPECT_EQ(*v, e.value) << e.recno << "/" << e.field << ": " << v->toText().toStdString();
        // Checked apart from equality, so that a null and an empty value cannot be taken for each
        // other.
        EXPECT_EQ(v->isNull(), e.value.isNull()) << e.recno << "/" << e.field;
    }
}

TEST_F(ForeignTableTest, AMemoPointerIntoTheHeaderSaysSo)
{
    {
        QString err;
        auto t = DbfFile::create(path("memo.dbf"), {{"NOTE", 'M', 0, 0}}, {}, &err);
        ASSERT_TRUE(t) << err.toStdString();
        ASSERT_TRUE(t->append({{0, QStringLiteral("hello")}}));
    }
    auto t = open("memo.dbf");
    ASSERT_TRUE(t);
    QByteArray rec;
    // The pointers below are patched into this copy in memory. The file keeps its valid one, so an
    // error can only come from following the patched pointer.
    ASSERT_TRUE(t->readRecord(1, rec));
    struct Case {
        std::uint32_t pointer;
        const char* says;
    };
    // With blocks of 64 bytes, block 7 covers bytes 448 to 511, the last inside a 512-byte header,
    // and block 8 is the first after it.
    for (const Case& c : {Case{1, "header"}, Case{7, "header"}, Case{100000, "outside"}}) {
        // Byte 0 of the record is the deleted mark, so the four pointer bytes of the only field
        // begin at 1.
        std::memcpy(rec.data() + 1, &c.pointer, 4);
        EXPECT_FALSE(t->value(rec, 0));
        EXPECT_TRUE(t->lastError().contains(c.says)) << t->lastError().toStdString();
    }
}

}  // namespace
}  // namespace dufo
