// Table files: values of every field type, the storing rules, structure, memos, whole-table
// operations, tolerance of damaged files.
#include "file_bytes.h"
#include "platform/table/file/dbf.h"
#include "platform/table/file/dbf_impl.h"
#include "platform/table/file/dbf_io.h"
#include "platform/table/file/paths.h"

#include <gtest/gtest.h>

#include <tuple>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace dufo {
namespace {

// The parse result is used without a check, so the text must be a well-formed number. It is meant
// for the literals of these tests.
Decimal dec(const char* s)
{
    return *Decimal::parse(QString::fromLatin1(s));
}

// Each test works in a temporary folder of its own. create() and open() report a failure without
// stopping the test and then return null, so a test that goes on to use the table asserts the
// pointer first.
class DbfFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // With default options the new table is held exclusively: the tests pack, zap and alter it as
    // it comes. A test of shared behaviour lets it go and opens it again.
    std::unique_ptr<DbfFile> create(const QString& name, const QList<FieldDef>& fields,
                                    CreateOptions o = {})
    {
        // The message comes back through a parameter because a failed call leaves no table object
        // to ask.
        QString err;
        auto t = DbfFile::create(path(name), fields, o, &err);
        EXPECT_TRUE(t) << err.toStdString();
        return t;
    }
    // The default mode is a shared opening, in which pack, zap and a change of structure are
    // refused. Tests that need these pass ShareMode::Exclusive or keep the table from create().
    std::unique_ptr<DbfFile> open(const QString& name, OpenMode m = {})
    {
        QString err;
        auto t = DbfFile::open(path(name), m, &err);
        EXPECT_TRUE(t) << err.toStdString();
        return t;
    }
    QTemporaryDir dir_;
};

// One field of each type. A width of 0 leaves the width to the type. MAYBE can hold null, which
// adds a hidden field to the file. The order matters, as the test below addresses the fields by
// index.
QList<FieldDef> everyType()
{
    return {
        {"NAME", 'C', 20, 0},     {"AMOUNT", 'N', 12, 2}, {"RATE", 'F', 10, 4},
        {"BORN", 'D', 0, 0},      {"ACTIVE", 'L', 0, 0},  {"NOTE", 'M', 0, 0},
        {"COUNT", 'I', 0, 0},     {"STAMP", 'T', 0, 0},   {"PRICE", 'Y', 0, 0},
        {"RATIO", 'B', 0, 3},     {"MAYBE", 'N', 5, 0, true}, {"RAW", 'M', 0, 0, false, true},
    };
}

TEST_F(DbfFileTest, EveryTypeRoundTripsThroughTheFile)
{
    const QDateTime when(QDate(2025, 1, 31), QTime(13, 45, 7, 250));
    const QString longText = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy. ").repeated(200);
    // The explicit length of 10 takes in the leading zero byte, which would otherwise end the text
    // at once, and the literal's closing zero. The bytes must come back unconverted and uncut.
    const QString binary = QString::fromLatin1(QByteArray("\x00\x01\xFF\x1A\x80 bin", 10));
    {
        auto t = create("every.dbf", everyType());
        ASSERT_TRUE(t);
        EXPECT_EQ(t->version(), 0x30);
        EXPECT_EQ(t->codePageMark(), 0xC8);
        ASSERT_TRUE(t->append({{0, QString::fromUtf8("Čech Dvořák")},
                               {1, dec("-12345.67")},
                               {2, dec("3.1416")},
                               {3, QDate(1980, 2, 29)},
                               {4, true},
                               {5, longText},
                               {6, qint64(-2147483647)},
                               {7, when},
                               {8, dec("922337203685.4775")},
                               {9, dec("0.125")},
                               {10, Value()},
                               {11, binary}}));
        ASSERT_TRUE(t->append());  // a blank row
        // Closing writes out whatever is still buffered, so the values checked below come from the
        // file through a new opening.
        ASSERT_TRUE(t->close());
    }
    auto t = open("every.dbf");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->recordCount(), 2u);
    EXPECT_EQ(t->fields().size(), 12);  // _NullFlags stays hidden
    EXPECT_EQ(t->fields()[10].nullable, true);
    // Names are found in any case and with blanks around them; only letters fold.
    for (const auto& [name, index] : std::initializer_list<std::pair<const char16_t*, int>>{
             {u"note", 5}, {u"NoTe", 5}, {u" RATIO ", 9}, {u"_NullFlags", -1}, {u"NOT", -1},
             {u"NOTES", -1}, {u"N0TE", -1}, {u"", -1}, {u"R\u00c1W", -1}})
        EXPECT_EQ(t->fieldIndex(QStringView(name)), index) << QString::fromUtf16(name).toStdString();
    // Records are numbered from 1 and fields from 0.
    auto v = [&](std::uint32_t r, int f) { return *t->value(r, f); };
    // Text comes back at the field's full width: 11 characters and 9 blanks make 20. Nothing is
    // trimmed on reading.
    EXPECT_EQ(v(1, 0).text(), QString::fromUtf8("Čech Dvořák         "));
    EXPECT_EQ(v(1, 1).number(), dec("-12345.67"));
    EXPECT_EQ(v(1, 1).number().scale(), 2);
    EXPECT_EQ(v(1, 2).number(), dec("3.1416"));
    EXPECT_EQ(v(1, 3).date(), QDate(1980, 2, 29));
    EXPECT_EQ(v(1, 4).logical(), true);
    EXPECT_EQ(v(1, 5).text(), longText);
    EXPECT_EQ(v(1, 6).integer(), -2147483647);
    EXPECT_EQ(v(1, 7).dateTime(), when);
    EXPECT_EQ(v(1, 8).number(), dec("922337203685.4775"));
    // 0.125 is exact in binary and uses all three decimals of RATIO, so a loss in either
    // conversion would show.
    EXPECT_EQ(v(1, 9).number(), dec("0.125"));
    EXPECT_TRUE(v(1, 10).isNull());
    EXPECT_EQ(v(1, 11).text(), binary);

    // the blank row: empty values, never 1899 or 1970
    EXPECT_EQ(v(2, 0).text(), QString(20, ' '));
    EXPECT_TRUE(v(2, 1).number().isZero());
    EXPECT_EQ(v(2, 3).type(), Value::Type::Date);
    EXPECT_FALSE(v(2, 3).date().isValid());
    EXPECT_FALSE(v(2, 4).logical());
    EXPECT_EQ(v(2, 5).text(), QString());
    EXPECT_FALSE(v(2, 7).dateTime().isValid());
    // A field that was not given a value is blank, not null. Null has to be stored on purpose, as
    // it was in row 1.
    EXPECT_FALSE(v(2, 10).isNull());
}

TEST_F(DbfFileTest, OlderFormatsKeepTheirTypes)
{
    struct Case {
        DbfFormat format;
        std::uint8_t version;
        QList<FieldDef> fields;
    };
    // The version byte depends on the format and on whether there is a memo field: FoxPro2 gives
    // 0xF5 with one and 0x03 without.
    const QList<Case> cases = {
        {DbfFormat::FoxPro2, 0xF5, {{"NAME", 'C', 10, 0}, {"SUM", 'F', 9, 2}, {"NOTE", 'M', 0, 0}, {"D", 'D', 0, 0}}},
        {DbfFormat::FoxPro2, 0x03, {{"NAME", 'C', 10, 0}, {"SUM", 'N', 9, 2}}},
        {DbfFormat::DBase3, 0x03, {{"NAME", 'C', 10, 0}, {"SUM", 'N', 9, 2}, {"OK", 'L', 0, 0}, {"D", 'D', 0, 0}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("old%1.dbf").arg(n++);
        CreateOptions o;
        o.format = c.format;
        {
            auto t = create(name, c.fields, o);
            ASSERT_TRUE(t);
            FieldValues vals = {{0, QString::fromUtf8("Šťastná")}, {1, dec("-1.5")}};
            // Only the first case has a memo as its third field. The type is checked because in
            // the dBase III case that place is taken by a logical.
            if (c.fields.size() > 2 && c.fields[2].type == 'M')
                vals.push_back({2, QStringLiteral("memo text")});
            ASSERT_TRUE(t->append(vals)) << t->lastError().toStdString();
        }
        auto t = open(name);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->version(), c.version);
        EXPECT_EQ(t->value(1, 0)->text(), QString::fromUtf8("Šťastná   "));
        EXPECT_EQ(t->value(1, 1)->number(), dec("-1.50"));
        if (c.fields.size() > 2 && c.fields[2].type == 'M') {
            // The memo was declared with width 0. In this format the pointer to its text is itself
            // a text of 10 characters, where the newer format uses 4 binary bytes.
            EXPECT_EQ(t->fields()[2].width, 10);
            EXPECT_EQ(t->value(1, 2)->text(), QStringLiteral("memo text"));
        }
    }
    // the older formats refuse what they cannot hold
    CreateOptions o;
    o.format = DbfFormat::DBase3;
    QString err;
    EXPECT_FALSE(DbfFile::create(path("m.dbf"), {{"NOTE", 'M', 0, 0}}, o, &err));
    o.format = DbfFormat::FoxPro2;
    EXPECT_FALSE(DbfFile::create(path("i.dbf"), {{"N", 'I', 0, 0}}, o, &err));
}

// The fast number reader takes what it can and reads it as the full parser does: plain digits
// with blanks, a sign and a point; anything else, or more than 18 significant digits at the
// field's decimals, is left to the parser.
TEST(PlainNumbers, ReadAsTheParserReadsThem)
{
    struct Case {
        const char* bytes;
        int decimals;
        bool plain;
    };
    // The reader gives the number as a whole count at the field's decimals: "   12.50" at 2 is
    // 1250 and "  -0.5" at 2 is -50. A number with more decimals than the field, such as 1.234 at
    // 2, goes to the parser. Leading zeros do not count towards the 18 digits.
    const Case cases[] = {
        {"   12.50", 2, true}, {"  -0.5", 2, true}, {"-.50", 2, true}, {"      ", 0, true},
        {"12  ", 0, true}, {"1.234", 2, false}, {"+1", 0, false}, {"1-", 0, false}, {"-", 0, false},
        {"1.2.3", 3, false}, {"1e5", 0, false},
        {"999999999999999999", 0, true}, {"9999999999999999.99", 2, true},
        {"99999999999999999", 2, false},   // 19 digits at 2 decimals
        {"9999999999999999", 2, true},     // 18
        {"0000000000000000000000001", 2, true}, {"1000000000000000000", 0, false},
        {"                  -123456789012.3456", 4, true}};
    for (const Case& c : cases) {
        const int width = int(std::strlen(c.bytes));
        std::int64_t m = 0;
        // m has a meaning only when the call returns true, so the value is compared for the plain
        // cases alone.
        EXPECT_EQ(dbfimpl::plainNumber(c.bytes, width, c.decimals, m), c.plain) << c.bytes;
        if (c.plain)
            EXPECT_EQ(Decimal::fromMantissa(m, c.decimals), dbfimpl::parseNumber(c.bytes, width, c.decimals)) << c.bytes;
    }
    // Made-up fields of every width: where the fast reader takes one, the parser agrees.
    QRandomGenerator random(20251227);
    // The nine is there four times, which makes it more frequent than any other character.
    const char alphabet[] = " 0123456789999.-";
    int taken = 0;
    for (int n = 0; n < 20000; ++n) {
        const int width = 1 + int(random.bounded(24));
        const int decimals = int(random.bounded(6));
        QByteArray bytes(width, ' ');
        // The field is blank up to a random column and random from there on, the shape of a
        // right-aligned number. Wholly random bytes would seldom be one.
        const int from = int(random.bounded(width));
        for (int i = from; i < width; ++i)
            bytes[i] = alphabet[random.bounded(int(sizeof alphabet) - 1)];
        std::int64_t m = 0;
        if (!dbfimpl::plainNumber(bytes.constData(), width, decimals, m))
            continue;
        ++taken;
        ASSERT_EQ(Decimal::fromMantissa(m, decimals), dbfimpl::parseNumber(bytes.constData(), width, decimals))
            << bytes.constData() << " decimals " << decimals;
    }
    // A reader that refused everything would pass the loop above, so a fair share of the fields
    // must really have been taken.
    EXPECT_GT(taken, 1000);
}

// The fast number writer lays a number out as its text at the field's decimals, right-aligned,
// the leading zero dropped when only it is too much; what does not fit is left to the general
// writer, and what it writes reads back as the number.
TEST(PlainNumbers, WrittenAsTheirText)
{
    QRandomGenerator random(20251228);
    int written = 0;
    for (int n = 0; n < 20000; ++n) {
        const int width = 1 + int(random.bounded(20));
        const int decimals = int(random.bounded(std::min(width, 6)));
        // The scale never exceeds the field's decimals, so the value can be written in full and
        // the text comparison is not mixed up with rounding.
        const int scale = int(random.bounded(decimals + 1));
        const int digits = 1 + int(random.bounded(18));
        std::int64_t m = std::int64_t(random.generate64() % 1000000000000000000ULL);
        // Starts from at most 18 digits and divides by ten until at most `digits` are left, so
        // short and long numbers are equally likely. With digits at 3 it divides 15 times.
        for (int i = digits; i < 18; ++i)
            m /= 10;
        if (random.bounded(2))
            m = -m;
        const Decimal value = Decimal::fromMantissa(m, scale);
        QString text = value.toString(decimals);
        // The expected text gives up its leading zero only when it is too long with it: "-0.50"
        // becomes "-.50" in a width of 4 but stays whole in a width of 5.
        if (text.size() > width && decimals > 0 && (text.startsWith(u"0.") || text.startsWith(u"-0.")))
            text.remove(text.indexOf(u'0'), 1);
        // The filler is a character that no number contains, so a refused write that had touched
        // the field would be visible.
        QByteArray field(width, '#');
        const bool ok = dbfimpl::encodePlainNumber(width, decimals, value, field.data());
        if (text.size() > width) {
            EXPECT_FALSE(ok) << text.toStdString() << " in " << width;
            EXPECT_EQ(field, QByteArray(width, '#')) << "nothing written";
            continue;
        }
        ASSERT_TRUE(ok) << text.toStdString();
        ++written;
        ASSERT_EQ(field, text.rightJustified(width).toLatin1()) << " decimals " << decimals;
        EXPECT_EQ(dbfimpl::parseNumber(field.constData(), width, decimals), value) << field.constData();
    }
    EXPECT_GT(written, 5000);
}

TEST_F(DbfFileTest, StoringFollowsTheRuntimeRules)
{
    // The narrow fields bring the limits within reach: FR has room for one digit before the point,
    // and WHOLE for three characters with the sign. BIG and BIGD have the full numeric width of
    // 20.
    auto t = create("rules.dbf", {{"TXT", 'C', 5, 0}, {"AMT", 'N', 6, 2}, {"FR", 'N', 4, 2},
                                  {"WHOLE", 'N', 3, 0}, {"CNT", 'I', 0, 0}, {"CUR", 'Y', 0, 0},
                                  {"D", 'D', 0, 0}, {"L", 'L', 0, 0}, {"BIG", 'N', 20, 0},
                                  {"BIGD", 'N', 20, 4}});
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->append());
    struct Case {
        int field;
        Value value;
        const char* stored;  // the field's bytes; nullptr = refused
    };
    // Text that is too long is cut and a character the code page lacks becomes a question mark,
    // but a number that is too wide is refused. Halves round away from zero, so 2.5 is stored as 3
    // and -2.5 as -3. A value that rounds to zero loses its sign. The width is checked after
    // rounding, which is why 999.995 fails in AMT and 999.994 does not.
    const QList<Case> cases = {
        {0, QStringLiteral("abcdefgh"), "abcde"},
        {0, QStringLiteral("ab"), "ab   "},
        {0, QString::fromUtf8("Čech"), "\xC8" "ech "},
        {0, QString::fromUtf8("a€b"), "a\x80" "b  "},
        {0, QString::fromUtf8("a☺b"), "a?b  "},
        {1, dec("1.005"), "  1.01"},
        {1, dec("-1.005"), " -1.01"},
        {1, dec("999.994"), "999.99"},
        {1, dec("-99.995"), nullptr},    // "-100.00" is 7 characters
        {1, dec("999.995"), nullptr},
        {1, dec("1234.5"), nullptr},
        {1, qint64(42), " 42.00"},
        {1, dec("-0.001"), "  0.00"},
        {2, dec("0.5"), "0.50"},
        {2, dec("-0.5"), "-.50"},
        {2, dec("-1.5"), nullptr},
        {3, qint64(-99), "-99"},
        {3, qint64(-100), nullptr},
        {3, dec("2.5"), "  3"},
        {3, dec("-2.5"), " -3"},
        {4, dec("1.5"), "\x02\x00\x00\x00"},
        {4, qint64(2147483648LL), nullptr},
        {5, dec("1.23456"), "\x3A\x30\x00\x00\x00\x00\x00\x00"},  // 12346
        {6, QDate(2025, 1, 31), "20250131"},
        {6, QDate(), "        "},
        {7, true, "T"},
        {7, false, "F"},
        {8, qint64(9223372036854775807LL), " 9223372036854775807"},
        {8, qint64(-9223372036854775807LL - 1), "-9223372036854775808"},
        {8, dec("-9999999999999999999"), "-9999999999999999999"},
        {8, dec("12345678901234567890"), "12345678901234567890"},
        {8, dec("123456789012345678901"), nullptr},
        {9, dec("123456789012345.6789"), "123456789012345.6789"},
        {9, dec("-0.0001"), "             -0.0001"},
        {9, qint64(999999999999999LL), "999999999999999.0000"},
        {9, qint64(1000000000000000LL), nullptr},
        {0, qint64(5), nullptr},         // type mismatch
        {1, QStringLiteral("5"), nullptr},
        {6, true, nullptr},
        {1, Value(), nullptr},           // not nullable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "field " << c.field << " value " << c.value.toText().toStdString());
        // All the cases write to the same row, so its bytes are taken afresh before each write. A
        // refused value is compared with these, not with a blank row.
        QByteArray rec;
        ASSERT_TRUE(t->readRecord(1, rec));
        const QByteArray before = rec;
        const bool ok = t->writeValues(1, {{c.field, c.value}});
        ASSERT_TRUE(t->readRecord(1, rec));
        const QByteArray bytes = t->fieldBytes(rec, c.field).toByteArray();
        // The length is given as the field's width because the integer and currency bytes contain
        // zeros, at which a plain C string would end.
        const QByteArray expected = c.stored ? QByteArray(c.stored, t->fields()[c.field].width) : QByteArray();
        if (c.stored) {
            EXPECT_TRUE(ok) << t->lastError().toStdString();
            EXPECT_EQ(bytes, expected);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(rec, before) << "a refused value changes nothing";
            // The message names the table in upper case, although the file was created as
            // rules.dbf.
            EXPECT_TRUE(t->lastError().contains("RULES.DBF")) << t->lastError().toStdString();
            EXPECT_TRUE(t->lastError().contains(t->fields()[c.field].name)) << t->lastError().toStdString();
            EXPECT_EQ(t->lastErrorKind(), DbfError::BadValue);
        }
    }
}

TEST_F(DbfFileTest, ReadsWhatOtherProgramsWrite)
{
    // bytes as other tools leave them: blanks, asterisks of an overflow, exponents, bad dates,
    // lower-case logicals, zero-padded names
    auto t = create("foreign.dbf", {{"N", 'N', 10, 2}, {"D", 'D', 0, 0}, {"L", 'L', 0, 0}});
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->append());
    struct Case {
        int field;
        const char* bytes;
        Value expected;
    };
    // What cannot be read as a value of the field's type gives the blank value and no error: zero
    // for asterisks, an invalid date for 31 February, false for a question mark. A number with
    // more decimals than the field declares keeps them all, as 12.3456789 does.
    const QList<Case> cases = {
        {0, "          ", dec("0.00")},
        {0, "**********", dec("0.00")},
        {0, "  1.5E+3  ", dec("1500.00")},
        {0, "-0000012.5", dec("-12.50")},
        {0, "12.3456789", dec("12.3456789")},
        {1, "20250231", QDate()},
        {1, "00000000", QDate()},
        {1, "2025-1-1", QDate()},
        {2, "y", true},
        {2, "?", false},
    };
    for (const Case& c : cases) {
        QByteArray rec;
        ASSERT_TRUE(t->readRecord(1, rec));
        // The bytes go into the row buffer only and are decoded from there; the file is not
        // changed. Each text is exactly as long as its field.
        std::memcpy(rec.data() + t->fieldOffset(c.field), c.bytes, std::strlen(c.bytes));
        const Value v = *t->value(rec, c.field);
        EXPECT_EQ(v, c.expected) << c.bytes;
    }
}

TEST_F(DbfFileTest, FieldListsAreValidated)
{
    // Each list breaks one rule: no fields, a name of 11 characters, a digit first, a letter
    // outside ASCII, names equal but for case, a width out of range, an unknown type, a reserved
    // name. N(5,4) fails because a point and a digit before it do not fit beside four decimals.
    const QList<QList<FieldDef>> bad = {
        {},
        {{"TOOLONGNAME", 'C', 5, 0}},
        {{"1ST", 'C', 5, 0}},
        {{"NÁZEV", 'C', 5, 0}},
        {{"A", 'C', 5, 0}, {"a", 'N', 5, 0}},
        {{"A", 'C', 0, 0}},
        {{"A", 'C', 255, 0}},
        {{"A", 'N', 21, 0}},
        {{"A", 'N', 5, 4}},
        {{"A", 'D', 10, 0}},
        {{"A", 'X', 5, 0}},
        {{"_NULLFLAGS", 'C', 5, 0}},
    };
    for (const auto& fields : bad) {
        QString err;
        DbfError kind = DbfError::None;
        EXPECT_FALSE(DbfFile::create(path("bad.dbf"), fields, {}, &err, &kind))
            << (fields.isEmpty() ? "empty" : fields[0].name.toStdString());
        EXPECT_EQ(kind, DbfError::BadField);
    }
    // Names and types may be given in lower case and are stored in upper case.
    auto t = create("names.dbf", {{"prac_id", 'n', 10, 0}, {"x", 'C', 1, 0}});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->fields()[0].name, QStringLiteral("PRAC_ID"));
    EXPECT_EQ(t->fields()[0].type, 'N');
}

TEST_F(DbfFileTest, MemosAppendNewBlocksAndPackCompactsThem)
{
    auto t = create("memo.dbf", {{"ID", 'N', 5, 0}, {"NOTE", 'M', 0, 0}});
    ASSERT_TRUE(t);
    // Every odd row gets this long text, so the blocks left over after the rewrite make up nearly
    // all of the memo file.
    const QString big = QString::fromUtf8("řádek ").repeated(20000);
    for (int i = 1; i <= 20; ++i)
        ASSERT_TRUE(t->append({{0, qint64(i)}, {1, i % 2 ? big : QStringLiteral("short %1").arg(i)}}));
    ASSERT_TRUE(t->flush());
    // replacing writes new blocks; the old ones stay until pack
    for (int r = 1; r <= 20; ++r)
        ASSERT_TRUE(t->writeValues(std::uint32_t(r), {{1, QStringLiteral("v2 %1").arg(r)}}));
    // A memo can also be emptied; pack has to carry the empty value over as empty. Row 5 is not
    // among the rows deleted below.
    ASSERT_TRUE(t->writeValues(5, {{1, QString()}}));
    for (int r = 1; r <= 20; r += 3)
        ASSERT_TRUE(t->setDeleted(std::uint32_t(r), true));
    const qint64 before = QFileInfo(t->memoPath()).size();
    const std::uint64_t stampBefore = *t->stamp();
    ASSERT_TRUE(t->pack()) << t->lastError().toStdString();
    // Pack gives rows new numbers. The changed stamp shows this to whoever noted the old one.
    EXPECT_NE(*t->stamp(), stampBefore);
    // The long texts are no longer referred to by any row, and only the short ones are carried
    // over. The packed file must therefore be less than a twentieth of the old one.
    EXPECT_LT(QFileInfo(t->memoPath()).size() * 20, before);
    // Rows 1, 4, 7 and so on up to 19 were deleted, 7 of the 20.
    ASSERT_EQ(t->recordCount(), 13u);
    // r follows the new record numbers while i runs through the old ones, so row 2 is now record 1
    // and row 5 is record 3.
    std::uint32_t r = 0;
    for (int i = 1; i <= 20; ++i) {
        if ((i - 1) % 3 == 0)
            continue;
        ++r;
        EXPECT_EQ(t->value(r, 0)->number(), Decimal(i));
        EXPECT_EQ(t->value(r, 1)->text(), i == 5 ? QString() : QStringLiteral("v2 %1").arg(i));
    }
    EXPECT_TRUE(QDir(dir_.path()).entryList({"*~"}, QDir::Files).isEmpty());
    ASSERT_TRUE(t->zap());
    EXPECT_EQ(t->recordCount(), 0u);
    // What is left after zap is the header and the end mark of one byte.
    EXPECT_EQ(QFileInfo(t->path()).size(), t->headerLength() + 1);
    ASSERT_TRUE(t->append({{0, qint64(1)}, {1, QStringLiteral("after zap")}}));
    ASSERT_TRUE(t->close());
    auto again = open("memo.dbf");
    EXPECT_EQ(again->value(1, 1)->text(), QStringLiteral("after zap"));
}

// A dBase III table with a .dbt memo file (version 0x83) and dBase IV memo blocks (0x8B): read,
// written, packed in their own format.
TEST_F(DbfFileTest, DBaseMemoFilesAreReadAndWritten)
{
    for (const std::uint8_t version : {std::uint8_t(0x83), std::uint8_t(0x8B)}) {
        SCOPED_TRACE(int(version));
        const QString name = QStringLiteral("d%1.dbf").arg(version);
        {
            CreateOptions o;
            o.format = DbfFormat::FoxPro2;
            auto t = create(name, {{"ID", 'N', 3, 0}, {"NOTE", 'M', 0, 0}}, o);
            for (int i = 1; i <= 3; ++i)
                ASSERT_TRUE(t->append({{0, qint64(i)}}));
        }
        // The table was made in the FoxPro 2 format, whose memo pointers have the same
        // 10-character form. It becomes a dBase table by removing the .fpt file, changing the
        // version byte and writing a .DBT by hand.
        QFile::remove(path(name).replace(".dbf", ".fpt"));
        QByteArray dbf = readFile(path(name));
        dbf[0] = char(version);
        QByteArray dbt(512, '\0');
        dbt[0] = 4;  // next free block
        // The header length is a two-byte number at offset 8, low byte first. The rows start
        // there.
        const int headerLength = std::uint8_t(dbf[8]) | (std::uint8_t(dbf[9]) << 8);
        for (int i = 0; i < 3; ++i) {
            // The third text is 1400 characters, so its memo runs over several blocks while the
            // others fit in one.
            const QByteArray text = QStringLiteral("memo %1 ").arg(i + 1).repeated(i == 2 ? 200 : 1).toLatin1();
            QByteArray block;
            // The two versions mark the end of a text differently. 0x83 puts two 0x1A bytes after
            // it; 0x8B puts eight bytes before it, whose last four hold the length with those
            // eight counted in.
            if (version == 0x83) {
                block = text + "\x1A\x1A";
            } else {
                block = QByteArray("\xFF\xFF\x08\x00", 4);
                const std::uint32_t total = std::uint32_t(text.size() + 8);
                block.append(reinterpret_cast<const char*>(&total), 4);
                block += text;
            }
            // A memo takes whole blocks. For the third text 1400 + 2 bytes round up to 3 blocks,
            // 1536 bytes.
            block = block.leftJustified(((block.size() + 511) / 512) * 512, '\0');
            // The block number is taken before the text is added, so it is the block where the
            // text will start. The first memo is in block 1, after the header block.
            const QByteArray ptr = QByteArray::number(dbt.size() / 512).rightJustified(10, ' ');
            // A row has 14 bytes: the deletion mark, 3 of ID and 10 of the pointer. Adding 4 skips
            // the mark and ID.
            dbf.replace(headerLength + i * 14 + 4, 10, ptr);
            dbt += block;
        }
        dbt[0] = char(dbt.size() / 512);
        writeFile(path(name), dbf);
        // The extension is in upper case although the table's is not, so the memo file has to be
        // found whatever its case. Pack must keep this spelling too.
        writeFile(path(name).replace(".dbf", ".DBT"), dbt);

        auto t = open(name, {ShareMode::Exclusive});
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->memoPath().endsWith(".DBT"));
        EXPECT_EQ(t->value(1, 1)->text(), QStringLiteral("memo 1 "));
        EXPECT_EQ(t->value(3, 1)->text(), QStringLiteral("memo 3 ").repeated(200));
        ASSERT_TRUE(t->writeValues(2, {{1, QStringLiteral("rewritten")}}));
        ASSERT_TRUE(t->setDeleted(1, true));
        ASSERT_TRUE(t->pack()) << t->lastError().toStdString();
        EXPECT_EQ(t->version(), version);
        // With row 1 packed away, the former rows 2 and 3 are now records 1 and 2.
        EXPECT_EQ(t->value(1, 1)->text(), QStringLiteral("rewritten"));
        EXPECT_EQ(t->value(2, 1)->text(), QStringLiteral("memo 3 ").repeated(200));
        EXPECT_TRUE(t->memoPath().endsWith(".DBT"));
    }
}

// A whole copy of a table into the same layout carries the rows' bytes (deleted marks, null
// flags, the end mark) from a file and from a table held in memory, and replaces the old copy,
// synced or not, leaving no staged file behind.
TEST_F(DbfFileTest, AWholeCopyCarriesTheRowsAsTheyAre)
{
    const QList<FieldDef> fields = {{"ID", 'N', 6, 0}, {"NAME", 'C', 10, 0}, {"MAYBE", 'N', 5, 0, true},
                                    {"WHEN", 'D', 0, 0}};
    for (const auto& [memory, durable] : {std::pair(false, true), std::pair(true, true), std::pair(false, false)}) {
        SCOPED_TRACE(memory ? "in memory" : "file");
        SCOPED_TRACE(durable ? "synced" : "not synced");
        CreateOptions o;
        if (memory) {
            o.durable = false;
            o.inMemory = true;
        }
        // The name includes the durable flag so that the third run does not create the source of
        // the first again.
        const QString name = memory ? QStringLiteral("mem.dbf") : QStringLiteral("src%1.dbf").arg(durable);
        auto src = create(name, fields, o);
        ASSERT_TRUE(src);
        ASSERT_EQ(src->isInMemory(), memory);
        for (int i = 1; i <= 5000; ++i)
            ASSERT_TRUE(src->append({{0, qint64(i)}, {1, QStringLiteral("n%1").arg(i)},
                                     {2, i % 7 ? Value(Decimal(i % 1000)) : Value()}, {3, QDate(2025, 1, 1).addDays(i % 300)}}));
        ASSERT_TRUE(src->setDeleted(17, true));
        // From the second run on copy.dbf already exists, so the table that stands for the old
        // copy may replace it.
        CreateOptions replace;
        replace.replace = true;
        // The old copy has a different structure, so anything left of it would show in the fields,
        // the row count or the file size.
        auto old = create("copy.dbf", {{"OTHER", 'C', 3, 0}}, replace);
        ASSERT_TRUE(old && old->append({{0, QStringLiteral("old")}}) && old->close());

        CopyOptions co;
        co.durable = durable;
        // The target is spelled in upper case but must replace the copy.dbf on disk. The folder
        // listing below would show a second file beside it, or a staged one left behind.
        ASSERT_TRUE(src->copyTo(path("COPY.DBF"), co)) << src->lastError().toStdString();
        EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("copy*"), QStringLiteral("COPY*")}, QDir::Files),
                  QStringList{QStringLiteral("copy.dbf")});
        auto c = open("copy.dbf");
        ASSERT_TRUE(c);
        ASSERT_EQ(c->fields(), src->fields());
        ASSERT_EQ(c->recordCount(), 5000u);
        QByteArray a, b;
        for (std::uint32_t r = 1; r <= 5000; ++r) {
            // Whole rows are compared, with the deletion mark and the null flags, not decoded
            // values. The checks after the loop make sure that the marked row and the null really
            // occur.
            ASSERT_TRUE(src->readRecord(r, a) && c->readRecord(r, b));
            ASSERT_EQ(a, b) << "record " << r;
        }
        EXPECT_TRUE(*c->isDeleted(17));
        EXPECT_TRUE(c->value(7, 2)->isNull());
        EXPECT_EQ(c->value(8, 2)->number(), Decimal(8));
        const QByteArray bytes = readFile(path("copy.dbf"));
        // The size has to be exact: the header, 5000 rows and one byte for the end mark.
        EXPECT_EQ(bytes.size(), qsizetype(c->headerLength()) + 5000 * c->recordLength() + 1);
        EXPECT_EQ(bytes.back(), char(0x1A));
    }
}

// A copy that follows the rows while they are appended (a private table that starts in an
// unnamed file and takes its name on the way) ends as the whole copy's bytes, the change stamp
// apart; the old copy stays until it is finished, and an abandoned one leaves nothing behind.
TEST_F(DbfFileTest, ACopyFollowingTheAppendsEndsAsTheWholeCopy)
{
    const QList<FieldDef> fields = {{"ID", 'N', 6, 0}, {"NAME", 'C', 250, 0}, {"MAYBE", 'N', 5, 0, true}};
    CreateOptions o;
    o.durable = false;
    o.inMemory = true;
    // The limit is 614400 bytes. A row takes more than 260, so 6000 rows come to about one and a
    // half million and the table has to move into its file during the appends.
    o.memoryLimit = 600 << 10;
    auto src = create("src.dbf", fields, o);
    ASSERT_TRUE(src);
    CreateOptions replace;
    replace.replace = true;
    auto old = create("copy.dbf", {{"OTHER", 'C', 3, 0}}, replace);
    ASSERT_TRUE(old && old->append({{0, QStringLiteral("old")}}) && old->close());
    const QByteArray oldBytes = readFile(path("copy.dbf"));

    // The abandoned run comes first and appends nothing, so the source is still empty when the
    // second run begins its copy.
    for (bool finish : {false, true}) {
        SCOPED_TRACE(finish ? "finished" : "abandoned");
        auto copy = src->beginRowCopy(path("COPY.DBF"));
        ASSERT_TRUE(copy) << src->lastError().toStdString();
        if (finish) {
            std::uint32_t copiedUpTo = 0;
            for (int i = 1; i <= 6000; ++i) {
                ASSERT_TRUE(src->append({{0, qint64(i)}, {1, QStringLiteral("n%1").arg(i)},
                                         {2, i % 7 ? Value(Decimal(i % 1000)) : Value()}}));
                // writtenRows() moves only when rows leave the memory for the file. The copy
                // follows at those moments and not after each append.
                if (src->writtenRows() != copiedUpTo) {
                    copiedUpTo = src->writtenRows();
                    ASSERT_TRUE(copy->copyRows(copiedUpTo)) << copy->lastError().toStdString();
                }
            }
            ASSERT_GT(copiedUpTo, 0u) << "rows were written while appending";
            // The mark is set after the last append and must still reach the copy, since the two
            // files are compared byte by byte at the end.
            ASSERT_TRUE(src->setDeleted(6000, true));
            EXPECT_FALSE(src->isInMemory());
        }
        EXPECT_EQ(readFile(path("copy.dbf")), oldBytes) << "the old copy stays until the new one is whole";
        if (finish) {
            // The rows still held back are written first, so that writtenRows() counts them all
            // when it is handed to finish().
            ASSERT_TRUE(src->flush());
            ASSERT_TRUE(copy->finish(src->writtenRows())) << copy->lastError().toStdString();
        }
        // Letting go of a copy that was not finished drops it. The old file must then be as it
        // was, with nothing staged beside it.
        copy.reset();
        if (!finish)
            EXPECT_EQ(readFile(path("copy.dbf")), oldBytes);
        EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("copy*"), QStringLiteral("COPY*")}, QDir::Files),
                  QStringList{QStringLiteral("copy.dbf")});
    }
    ASSERT_TRUE(src->copyTo(path("whole.dbf"))) << src->lastError().toStdString();
    QByteArray followed = readFile(path("copy.dbf"));
    QByteArray whole = readFile(path("whole.dbf"));
    ASSERT_EQ(followed.size(), whole.size());
    // Bytes 12 to 19 of the header hold the change stamp, which may differ between the two files,
    // so both are blanked before the comparison.
    for (int i = 12; i < 20; ++i)
        followed[i] = whole[i] = 0;
    EXPECT_TRUE(followed == whole);

    // What cannot be followed byte for byte is refused (the caller copies whole then).
    CopyOptions some;
    some.fields = {QStringLiteral("ID")};
    // Three refusals follow: a choice of fields, whose rows would have other bytes; a table with a
    // memo; and a table opened shared. None of them may leave a file behind.
    EXPECT_FALSE(src->beginRowCopy(path("part.dbf"), some));
    auto memo = create("memo.dbf", {{"ID", 'N', 6, 0}, {"NOTE", 'M', 0, 0}});
    ASSERT_TRUE(memo);
    EXPECT_FALSE(memo->beginRowCopy(path("part.dbf")));
    memo.reset();
    auto shared = open("whole.dbf");
    ASSERT_TRUE(shared);
    EXPECT_FALSE(shared->beginRowCopy(path("part.dbf")));
    EXPECT_FALSE(QFile::exists(path("part.dbf")));
}

TEST_F(DbfFileTest, WholeTableOperationsNeedAnExclusiveOpen)
{
    // The table is let go at once, as its exclusive hold would keep the shared opening below out.
    create("shared.dbf", {{"A", 'C', 1, 0}}).reset();
    auto t = open("shared.dbf");
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->pack());
    EXPECT_EQ(t->lastErrorKind(), DbfError::NeedsExclusive);
    EXPECT_FALSE(t->zap());
    EXPECT_FALSE(t->alterStructure({{"A", 'C', 2, 0}}));
}

TEST_F(DbfFileTest, CopyAppendAndAlterMatchFieldsByName)
{
    auto src = create("src.dbf", {{"ID", 'N', 6, 0}, {"NAME", 'C', 10, 0}, {"AMT", 'N', 10, 2},
                                  {"NOTE", 'M', 0, 0}, {"WHEN", 'D', 0, 0}});
    ASSERT_TRUE(src);
    for (int i = 1; i <= 100; ++i)
        ASSERT_TRUE(src->append({{0, qint64(i)}, {1, QStringLiteral("n%1").arg(i)},
                                 {2, Decimal(i) * dec("1.25")}, {3, QStringLiteral("memo %1").arg(i)},
                                 {4, QDate(2025, 1, 1).addDays(i)}}));
    ASSERT_TRUE(src->setDeleted(3, true));

    // a filtered copy with a subset of fields into the FoxPro 2 format, in 852
    CopyOptions co;
    // The list also sets the order of the fields in the copy: NOTE is first there although it is
    // fourth in the source. Its names match in any case.
    co.fields = {"note", "ID", "AMT"};
    co.format = DbfFormat::FoxPro2;
    co.codePage = CodePage::Cp852;
    const int id = src->fieldIndex(u"ID");
    // The filter is given the source's row bytes, so they are decoded with the source and its
    // field index. IDs 91 to 100 pass, which makes ten rows.
    co.filter = [&](std::uint32_t, QByteArrayView rec) { return src->value(rec, id)->number() > Decimal(90); };
    ASSERT_TRUE(src->copyTo(path("COPY"), co)) << src->lastError().toStdString();
    {
        auto c = open("copy.dbf");
        ASSERT_TRUE(c);
        EXPECT_EQ(c->version(), 0xF5);
        EXPECT_EQ(c->codePage(), CodePage::Cp852);
        ASSERT_EQ(c->recordCount(), 10u);
        EXPECT_EQ(c->fields()[0].name, QStringLiteral("NOTE"));
        EXPECT_EQ(c->value(1, 0)->text(), QStringLiteral("memo 91"));
        EXPECT_EQ(c->value(10, 2)->number(), dec("125.00"));
    }

    // append from a table of another layout: by name, converted, wider text cut
    auto dst = create("dst.dbf", {{"NAME", 'C', 3, 0}, {"ID", 'I', 0, 0}, {"AMT", 'Y', 0, 0},
                                  {"WHEN", 'T', 0, 0}, {"EXTRA", 'L', 0, 0}, {"NOTE", 'C', 6, 0}});
    ASSERT_TRUE(dst);
    const auto n = dst->appendFrom(*src, [](std::uint32_t recno, QByteArrayView) { return recno <= 50; });
    ASSERT_TRUE(n) << dst->lastError().toStdString();
    // Rows 1 to 50 pass the filter. In row 12 the amount is 12 * 1.25 = 15, the date 13 January
    // becomes a time at midnight, and "memo 12" is cut to the six characters of the new field.
    // EXTRA has no source field, and the deletion mark of row 3 is carried over.
    EXPECT_EQ(*n, 50u);
    EXPECT_EQ(dst->value(12, 0)->text(), QStringLiteral("n12"));
    EXPECT_EQ(dst->value(12, 1)->integer(), 12);
    EXPECT_EQ(dst->value(12, 2)->number(), dec("15"));
    EXPECT_EQ(dst->value(12, 3)->dateTime(), QDateTime(QDate(2025, 1, 13), QTime(0, 0)));
    EXPECT_EQ(dst->value(12, 5)->text(), QStringLiteral("memo 1"));
    EXPECT_TRUE(*dst->isDeleted(3));

    // incompatible types are refused before anything is written
    auto other = create("other.dbf", {{"NAME", 'N', 5, 0}});
    EXPECT_FALSE(other->appendFrom(*src));
    EXPECT_EQ(other->recordCount(), 0u);

    // a structure change keeps values by name; a value that no longer fits is refused
    ASSERT_TRUE(src->alterStructure({{"ID", 'N', 8, 0}, {"AMT", 'N', 12, 3}, {"NOTE", 'M', 0, 0}, {"NEW", 'C', 4, 0}}))
        << src->lastError().toStdString();
    EXPECT_EQ(src->recordCount(), 100u);
    EXPECT_EQ(src->value(100, 1)->number(), dec("125.000"));
    EXPECT_EQ(src->value(100, 2)->text(), QStringLiteral("memo 100"));
    EXPECT_TRUE(*src->isDeleted(3));
    // ID 100 needs three digits, so a width of 2 cannot hold it. The whole change is refused and
    // the four fields stay.
    EXPECT_FALSE(src->alterStructure({{"ID", 'N', 2, 0}}));
    EXPECT_TRUE(src->lastError().contains("ID"));
    EXPECT_EQ(src->fields().size(), 4);  // unchanged

    ASSERT_TRUE(src->copyStructure(path("empty.dbf"), {"ID"}, DbfFormat::DBase3));
    auto e = open("empty.dbf");
    EXPECT_EQ(e->recordCount(), 0u);
    // The width is 8 because the structure is taken after the successful change above.
    EXPECT_EQ(e->fields(), (QList<FieldDef>{{"ID", 'N', 8, 0}}));
}

TEST_F(DbfFileTest, ExclusiveReadsFollowWritesWhateverTheOrder)
{
    auto t = create("excl.dbf", {{"ID", 'N', 6, 0}, {"PAD", 'C', 200, 0}});
    ASSERT_TRUE(t);
    const std::uint32_t n = 3000;  // beyond a read block
    for (std::uint32_t i = 1; i <= n; ++i)
        ASSERT_TRUE(t->append({{0, Value(qint64(i))}}));
    ASSERT_TRUE(t->flush());
    auto id = [&](std::uint32_t r) { return t->value(r, 0)->number().toInt64(); };
    // The reads jump between the two ends and then step around the middle, so what an earlier read
    // left in memory cannot simply be continued.
    for (std::uint32_t r : {n, 1u, n - 1, 2u, 1500u, 1501u, 1499u})
        EXPECT_EQ(id(r), std::int64_t(r));
    // Writes every seventh row, those with r % 7 == 1, to twice its number. The checks below work
    // out the expected value from the same remainder, forwards and then backwards.
    for (std::uint32_t r = 1; r <= n; r += 7)  // writes to rows read before and not
        ASSERT_TRUE(t->writeValues(r, {{0, Value(qint64(r) * 2)}}));
    for (std::uint32_t r = 1; r <= n; ++r)
        ASSERT_EQ(id(r), std::int64_t(r % 7 == 1 ? r * 2 : r)) << r;
    // The counter is signed because counting down by 13 from 3000 goes from 10 to -3; an unsigned
    // one would wrap round and the loop would go on.
    for (std::int64_t r = n; r >= 1; r -= 13)
        ASSERT_EQ(id(std::uint32_t(r)), r % 7 == 1 ? r * 2 : r) << r;
    t.reset();
    auto again = open("excl.dbf");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->value(1, 0)->number().toInt64(), 2);
    // 3000 leaves a remainder of 4 after division by 7, so the last row kept its number.
    EXPECT_EQ(again->value(n, 0)->number().toInt64(), std::int64_t(n));
}

TEST_F(DbfFileTest, RowsReadUnderTheTableLockFollowEveryWrite)
{
    // rows of 1000 bytes: some span a page boundary and go through the journal
    create("lock.dbf", {{"ID", 'N', 6, 0}, {"PAD", 'C', 250, 0}, {"PAD2", 'C', 250, 0},
                        {"PAD3", 'C', 250, 0}, {"PAD4", 'C', 243, 0}}).reset();
    auto a = open("lock.dbf");
    auto b = open("lock.dbf");
    ASSERT_TRUE(a && b);
    for (int i = 1; i <= 12; ++i)
        ASSERT_TRUE(a->append({{0, Value(qint64(i))}}));
    auto id = [](DbfFile& t, std::uint32_t r) { return t.value(r, 0)->number().toInt64(); };
    ASSERT_TRUE(a->lockTable());
    for (std::uint32_t r = 1; r <= 12; ++r) {
        // A table lock allows rows to be kept after they are read, so each row is read, changed
        // and read again. The own write must show at once, here and through the other opening.
        EXPECT_EQ(id(*a, r), r);
        ASSERT_TRUE(a->writeValues(r, {{0, Value(qint64(r) * 10)}}));
        EXPECT_EQ(id(*a, r), r * 10);
        EXPECT_EQ(id(*b, r), r * 10);  // on disk at once
    }
    EXPECT_FALSE(b->writeValues(4, {{0, Value(qint64(1))}}));  // locked out
    ASSERT_TRUE(a->unlockTable());
    ASSERT_TRUE(b->writeValues(4, {{0, Value(qint64(44))}}));
    ASSERT_TRUE(a->lockTable());
    // Row 4 was 40 when this opening last held the lock. The other one has changed it since, so
    // nothing kept from that time may be used under the new lock.
    EXPECT_EQ(id(*a, 4), 44);
    ASSERT_TRUE(a->unlockAll());
}

TEST_F(DbfFileTest, AWriteOverTheStoredRowWritesOnlyTheBytesThatDiffer)
{
    // Bytes outside the differing span are not written: a field that another opening changed
    // after `old` was read keeps its new value (in the engine the row lock rules that out; here
    // it shows what reaches the file). Rows of 1000 bytes, the second spans a page boundary.
    create("over.dbf", {{"A", 'C', 4, 0}, {"PAD", 'C', 250, 0}, {"PAD2", 'C', 250, 0},
                        {"PAD3", 'C', 250, 0}, {"Z", 'C', 245, 0}}).reset();
    auto a = open("over.dbf");
    auto b = open("over.dbf");
    ASSERT_TRUE(a && b);
    const Value x(QStringLiteral("x")), y(QStringLiteral("y"));
    struct Case {
        const char* what;
        int changed;  // the field whose value changes
        int other;    // the field the other opening changes meanwhile
    };
    const Case cases[] = {
        {"first field, last field kept", 0, 4},
        {"last field, first field kept", 4, 0},
        {"middle field, both ends kept", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::uint32_t r : {1u, 5u}) {
            // The row is created on first use; later cases find it there.
            while (a->recordCount() < r)
                ASSERT_TRUE(a->append({}));
            // The three fields are blanked at the start of each case, or an x or y left by the
            // case before would pass for a new one.
            ASSERT_TRUE(a->writeValues(r, {{0, Value(QString())}, {2, Value(QString())}, {4, Value(QString())}}));
            QByteArray old;
            ASSERT_TRUE(a->readRecord(r, old));
            // The other opening writes between the reading of old and the write over it. Were the
            // whole row written, this y would be replaced by the blank still in rec.
            ASSERT_TRUE(b->writeValues(r, {{c.other, y}}));
            QByteArray rec = old;
            ASSERT_TRUE(a->setValue(rec, c.changed, x));
            ASSERT_TRUE(a->writeRecordOver(r, old, rec)) << a->lastError().toStdString();
            EXPECT_EQ(b->value(r, c.changed)->text().trimmed(), QStringLiteral("x"));
            EXPECT_EQ(b->value(r, c.other)->text().trimmed(), QStringLiteral("y"));
        }
    }
    // Equal rows write nothing; a row of another length is refused.
    QByteArray same;
    ASSERT_TRUE(a->readRecord(1, same));
    EXPECT_TRUE(a->writeRecordOver(1, same, same));
    EXPECT_FALSE(a->writeRecordOver(1, same.left(10), same.left(10)));
}

TEST_F(DbfFileTest, PrivateTablesStayInMemoryUntilTheyGrow)
{
    CreateOptions o;
    o.durable = false;
    o.inMemory = true;
    // A row takes 97 bytes. Forty of them, 3880 bytes, stay below this limit, and 200 of them,
    // 19400 bytes, pass it.
    o.memoryLimit = 8192;
    auto t = create("mem.dbf", {{"ID", 'N', 6, 0}, {"PAD", 'C', 90, 0}}, o);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->isInMemory());
    // The table gives its path although there is no file at it yet.
    EXPECT_EQ(t->path(), path("mem.dbf"));
    for (int i = 1; i <= 40; ++i)
        ASSERT_TRUE(t->append({{0, Value(qint64(i))}}));
    ASSERT_TRUE(t->flush());
    EXPECT_TRUE(t->isInMemory());
    EXPECT_FALSE(QFile::exists(path("mem.dbf")));
    // This change is made while the table is in memory and has to survive the move into the file.
    ASSERT_TRUE(t->writeValues(7, {{0, Value(qint64(700))}}));
    for (int i = 41; i <= 200; ++i)
        ASSERT_TRUE(t->append({{0, Value(qint64(i))}}));
    ASSERT_TRUE(t->flush());  // past the limit: in its file now, held exclusively
    EXPECT_FALSE(t->isInMemory());
    EXPECT_TRUE(QFile::exists(path("mem.dbf")));
    // The move keeps the exclusive hold, so a second opening is refused.
    EXPECT_FALSE(DbfFile::open(path("mem.dbf")));
    EXPECT_EQ(t->recordCount(), 200u);
    EXPECT_EQ(t->value(7, 0)->number().toInt64(), 700);
    EXPECT_EQ(t->value(200, 0)->number().toInt64(), 200);
    ASSERT_TRUE(t->append({{0, Value(qint64(201))}}));
    ASSERT_TRUE(t->close());
    auto again = open("mem.dbf");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->recordCount(), 201u);
    EXPECT_EQ(again->value(201, 0)->number().toInt64(), 201);

    // Zap and pack of a table in memory; a table with memo fields goes to its file at once.
    auto z = create("zap.dbf", {{"ID", 'N', 6, 0}}, o);
    ASSERT_TRUE(z);
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(z->append({{0, Value(qint64(i))}}));
    ASSERT_TRUE(z->setDeleted(2, true));
    ASSERT_TRUE(z->pack());
    EXPECT_EQ(z->recordCount(), 4u);
    // Record 2 was packed away and the former record 3 took its number.
    EXPECT_EQ(z->value(2, 0)->number().toInt64(), 3);
    ASSERT_TRUE(z->zap());
    EXPECT_EQ(z->recordCount(), 0u);
    auto m = create("memo.dbf", {{"ID", 'N', 6, 0}, {"NOTE", 'M', 0, 0}}, o);
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->isInMemory());
    EXPECT_TRUE(QFile::exists(path("memo.dbf")));
}

// A copy owed by a table in memory holds its rows as they were when it was owed: made when this
// process opens the target, before the rows change, when the table closes, or when the last
// holder of the debt lets it go; a later debt to the same file takes the place of an earlier one;
// what keeps it from being written shows when it is owed.
TEST_F(DbfFileTest, ACopyOwedIsMadeOnceOfTheRowsAsTheyWere)
{
    const QList<FieldDef> fields = {{"ID", 'N', 6, 0}, {"NAME", 'C', 12, 0}};
    CreateOptions o;
    o.durable = false;
    o.inMemory = true;
    // Makes a table in memory with consecutive IDs. Different starting numbers let a test tell
    // from the copy alone which table it came from.
    auto table = [&](const QString& name, int rows, int from = 1) {
        auto t = create(name, fields, o);
        for (int i = from; t && i < from + rows; ++i)
            EXPECT_TRUE(t->append({{0, qint64(i)}, {1, QStringLiteral("n%1").arg(i)}}));
        return t;
    };
    // Reading the IDs opens the file, and opening is one of the things that make an owed copy.
    // Where a copy must stay owed, the test looks with QFile::exists or readFile instead.
    auto idsOf = [&](const QString& name) {
        std::vector<qint64> ids;
        auto c = open(name);
        for (std::uint32_t r = 1; c && r <= c->recordCount(); ++r)
            ids.push_back(c->value(r, 0)->integer());
        return ids;
    };
    const std::vector<qint64> oneToThree = {1, 2, 3};

    // opened here: made first; the rows changed afterwards do not reach it
    auto a = table("a.dbf", 3);
    ASSERT_TRUE(a->oweCopy(path("copy.dbf")));
    EXPECT_FALSE(QFile::exists(path("copy.dbf")));
    // This opening is what makes the copy. The change of row 1 to 100 comes after it and does not
    // reach the file.
    EXPECT_EQ(idsOf("copy.dbf"), oneToThree);
    ASSERT_TRUE(a->writeValues(1, {{0, qint64(100)}}));
    EXPECT_EQ(idsOf("copy.dbf"), oneToThree);
    EXPECT_EQ(a->value(1, 0)->integer(), 100);

    // before a change, and when the table closes
    ASSERT_TRUE(QFile::remove(path("copy.dbf")));
    ASSERT_TRUE(a->oweCopy(path("copy.dbf")));
    // The copy is made before this append takes effect: it holds the earlier change to 100 but not
    // row 4. The debt taken on next includes row 4 and is settled when the table closes.
    ASSERT_TRUE(a->append({{0, qint64(4)}}));
    ASSERT_TRUE(QFile::exists(path("copy.dbf")));
    EXPECT_EQ(idsOf("copy.dbf"), (std::vector<qint64>{100, 2, 3}));
    ASSERT_TRUE(a->oweCopy(path("copy.dbf")));
    ASSERT_TRUE(a->close());
    EXPECT_EQ(idsOf("copy.dbf"), (std::vector<qint64>{100, 2, 3, 4}));

    // a later debt to the file takes the place of the earlier one, which is never made
    auto b = table("b.dbf", 2, 10);
    auto c = table("c.dbf", 1, 20);
    const QByteArray fourRows = readFile(path("copy.dbf"));
    ASSERT_TRUE(b->oweCopy(path("copy.dbf")) && c->oweCopy(path("copy.dbf")));
    ASSERT_TRUE(b->close());
    // The debt of b ended when c took one on for the same file, so closing b writes nothing. The
    // file still has its old bytes until it is opened on the next line, which makes the copy of c.
    EXPECT_EQ(readFile(path("copy.dbf")), fourRows);
    EXPECT_EQ(idsOf("copy.dbf"), (std::vector<qint64>{20}));
    ASSERT_TRUE(c->close());

    // handed over: made when let go, unless forgotten
    auto d = table("d.dbf", 1, 30);
    ASSERT_TRUE(d->oweCopy(path("copy.dbf")));
    const QByteArray oneRow = readFile(path("copy.dbf"));
    {
        // The debt now belongs to this object, so closing the table no longer settles it. The copy
        // is made when the object goes out of scope at the end of the block.
        OwedCopy handed = d->takeOwedCopy();
        EXPECT_TRUE(handed);
        ASSERT_TRUE(d->close());
        EXPECT_EQ(readFile(path("copy.dbf")), oneRow) << "still owed";
    }
    auto e = table("e.dbf", 1, 40);
    ASSERT_TRUE(e->oweCopy(path("copy.dbf")));
    // A forgotten debt is never made. The file keeps row 30, which came from the object let go
    // above.
    e->takeOwedCopy().forget();
    ASSERT_TRUE(e->close());
    EXPECT_EQ(idsOf("copy.dbf"), (std::vector<qint64>{30}));

    // what keeps it from being written: nothing owed
    ASSERT_TRUE(QDir().mkpath(path("folder.dbf")));
    auto f = table("f.dbf", 1);
    // A folder stands where the file should go, and further down another opening holds the file
    // exclusively. Both are found out when the debt is taken on, when the caller can still act on
    // them.
    EXPECT_FALSE(f->oweCopy(path("folder.dbf")));
    EXPECT_FALSE(f->takeOwedCopy());
    auto held = open("copy.dbf", OpenMode{ShareMode::Exclusive});
    EXPECT_FALSE(f->oweCopy(path("copy.dbf")));
    held.reset();
    EXPECT_EQ(idsOf("copy.dbf"), (std::vector<qint64>{30}));
    // a table in its file is copied at once
    auto g = create("g.dbf", fields);
    ASSERT_TRUE(g && g->append({{0, qint64(50)}}));
    ASSERT_TRUE(g->oweCopy(path("copy.dbf")));
    EXPECT_FALSE(g->takeOwedCopy());
    EXPECT_EQ(idsOf("copy.dbf"), (std::vector<qint64>{50}));
}

TEST_F(DbfFileTest, OpenToleratesLengthsThatDisagree)
{
    {
        auto t = create("len.dbf", {{"A", 'C', 4, 0}});
        for (int i = 0; i < 3; ++i)
            t->append({{0, QStringLiteral("r%1").arg(i)}});
    }
    // These bytes are the whole file with three rows. Both damaged files below are made from them.
    const QByteArray good = readFile(path("len.dbf"));
    // an interrupted append: a record's bytes after the counted ones
    writeFile(path("len.dbf"), good.left(good.size() - 1) + "*half");
    {
        auto t = open("len.dbf");
        ASSERT_TRUE(t);
        // The end mark was replaced by five bytes, exactly one row with its deletion mark. The
        // count in the header decides, so these bytes are reported and not read as a row, and the
        // next append becomes row 4.
        EXPECT_EQ(t->recordCount(), 3u);
        EXPECT_FALSE(t->warnings().isEmpty());
        ASSERT_TRUE(t->append({{0, QStringLiteral("r3")}}));
        EXPECT_EQ(t->value(4, 0)->text(), QStringLiteral("r3  "));
    }
    // a count larger than the file
    QByteArray big = good;
    // Byte 4 is the lowest of the row count. The file has room for 3 rows and not 200, so the
    // count is taken from its length and the warning names the claimed one.
    big[4] = char(200);
    writeFile(path("len.dbf"), big);
    auto t = open("len.dbf");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->recordCount(), 3u);
    EXPECT_TRUE(t->warnings().join(' ').contains("200"));
}

TEST_F(DbfFileTest, MalformedFilesGiveAnError)
{
    QByteArray h(32, '\0');
    // Each entry changes a few bytes of an empty header. Byte 8 is the header length (33 is 32 and
    // the closing byte, 65 has one field more) and byte 10 the row length; in a field's entry byte
    // 11 is the type and byte 16 the width. In the last one the lengths agree, so only the memo
    // file is wrong.
    const QList<QByteArray> files = {
        QByteArray(),
        QByteArray("\x30 short"),
        [&] { QByteArray b = h; b[0] = 0x30; b[8] = 33; b[10] = 5; return b + QByteArray(1, 0x0D); }(),    // no fields
        [&] { QByteArray b = h; b[0] = 0x42; return b; }(),                                              // unknown version
        [&] { QByteArray b = h; b[0] = 0x03; b[8] = 65; b[10] = 3;                                        // field wider than the record
              QByteArray f(32, '\0'); f.replace(0, 1, "A"); f[11] = 'C'; f[16] = 10; return b + f + "\x0D"; }(),
        [&] { QByteArray b = h; b[0] = char(0xF5); b[8] = 65; b[10] = 11;                                 // memo file missing
              QByteArray f(32, '\0'); f.replace(0, 1, "M"); f[11] = 'M'; f[16] = 10; return b + f + "\x0D"; }(),
    };
    for (const QByteArray& bytes : files) {
        writeFile(path("bad.dbf"), bytes);
        QString err;
        DbfError kind = DbfError::None;
        EXPECT_FALSE(DbfFile::open(path("bad.dbf"), {}, &err, &kind)) << bytes.toHex().toStdString();
        EXPECT_FALSE(err.isEmpty());
        // All of these count as damage, the empty file and the missing memo file included.
        EXPECT_EQ(kind, DbfError::Damaged) << err.toStdString();
    }
}

TEST_F(DbfFileTest, DamagedMemoPointersAreErrors)
{
    {
        auto t = create("dm.dbf", {{"NOTE", 'M', 0, 0}});
        t->append({{0, QStringLiteral("hello")}});
    }
    auto t = open("dm.dbf");
    QByteArray rec;
    ASSERT_TRUE(t->readRecord(1, rec));
    for (std::uint32_t ptr : {1u, 3u, 100000u, 0xFFFFFFFFu}) {
        // The pointer's four bytes follow the deletion mark. Only the buffer is changed and the
        // memo file stays whole, so each error comes from where the pointer leads.
        std::memcpy(rec.data() + 1, &ptr, 4);
        EXPECT_FALSE(t->value(rec, 0)) << ptr;
        EXPECT_EQ(t->lastErrorKind(), DbfError::Damaged);
        EXPECT_TRUE(t->lastError().contains("NOTE"));
    }
}

TEST_F(DbfFileTest, CodePageMarkDecidesTheText)
{
    CreateOptions o;
    o.codePage = CodePage::Cp852;
    {
        auto t = create("dos.dbf", {{"NAME", 'C', 6, 0}, {"NOTE", 'M', 0, 0}}, o);
        t->append({{0, QString::fromUtf8("Žluťák")}, {1, QString::fromUtf8("čšř")}});
    }
    const QByteArray bytes = readFile(path("dos.dbf"));
    // Byte 29 of the header carries the code page mark. The opening below names no code page, so
    // the text can come out right only by way of this mark.
    EXPECT_EQ(std::uint8_t(bytes[29]), 0x64);
    EXPECT_TRUE(bytes.contains(QByteArray("\xA6\x6C\x75\x9C\xA0\x6B")));  // Žluťák in CP852
    auto t = open("dos.dbf");
    EXPECT_EQ(t->codePage(), CodePage::Cp852);
    EXPECT_EQ(t->value(1, 0)->text(), QString::fromUtf8("Žluťák"));
    EXPECT_EQ(t->value(1, 1)->text(), QString::fromUtf8("čšř"));
}

TEST_F(DbfFileTest, StampLivesInHeaderBytes12To19)
{
    auto t = create("stamp.dbf", {{"A", 'C', 1, 0}});
    ASSERT_TRUE(t->setStamp(0x0102030405060708ull));
    ASSERT_TRUE(t->close());
    const QByteArray b = readFile(path("stamp.dbf"));
    // The stamp is stored with its lowest byte first, so the digits appear in reverse.
    EXPECT_EQ(b.mid(12, 8), QByteArray("\x08\x07\x06\x05\x04\x03\x02\x01"));
    EXPECT_EQ(*open("stamp.dbf")->stamp(), 0x0102030405060708ull);
}

TEST_F(DbfFileTest, ExclusiveAppendsAreBufferedUntilFlush)
{
    auto t = create("buf.dbf", {{"ID", 'N', 10, 0}});
    for (int i = 1; i <= 1000; ++i)
        ASSERT_TRUE(t->append({{0, qint64(i)}}));
    EXPECT_EQ(t->recordCount(), 1000u);
    // Rows still in the buffer count and can be read like written ones, whether or not they have
    // reached the file.
    EXPECT_EQ(t->value(999, 0)->number(), Decimal(999));
    ASSERT_TRUE(t->writeValues(1000, {{0, qint64(-1)}}));  // a row still in the buffer
    ASSERT_TRUE(t->flush());
    // The exact size shows that the flush wrote each row once and closed the file with a single
    // end mark.
    EXPECT_EQ(QFileInfo(t->path()).size(), t->headerLength() + 1000 * t->recordLength() + 1);
    std::uint32_t seen = 0;
    ASSERT_TRUE(t->scan(1, 0, [&](std::uint32_t recno, QByteArrayView rec) {
        ++seen;
        // The result of the comparison is also the visitor's answer, so a wrong row ends the scan
        // early and the count after it falls short.
        return t->value(rec, 0)->number() == (recno == 1000 ? Decimal(-1) : Decimal(int(recno)));
    }));
    EXPECT_EQ(seen, 1000u);
}

// A scan of rows held in memory gives each block as it was when the block began: a visitor's
// writes to the rows (its own, later ones of the block, rows of later blocks) and its appends do
// not change the bytes it is reading, and later blocks show them.
TEST_F(DbfFileTest, AScanOfHeldRowsSeesEachBlockAsItBegan)
{
    CreateOptions o;
    o.durable = false;
    o.inMemory = true;
    auto t = create("held.dbf", {{"ID", 'N', 10, 0}, {"PAD", 'C', 250, 0}, {"PAD2", 'C', 250, 0}}, o);
    ASSERT_TRUE(t);
    const std::uint32_t rows = 2000;  // several scan blocks
    for (std::uint32_t i = 1; i <= rows; ++i)
        ASSERT_TRUE(t->append({{0, Value(qint64(i))}}));
    ASSERT_TRUE(t->flush());
    ASSERT_TRUE(t->isInMemory());
    const auto id = [&](QByteArrayView rec) { return t->value(rec, 0)->number().toInt64(); };
    std::vector<qint64> seen;
    ASSERT_TRUE(t->scan(1, 0, [&](std::uint32_t recno, QByteArrayView rec) {
        const qint64 before = id(rec);
        // The writes are made on row 2, inside the first block: to the row being visited, to the
        // next one, to the last one, which is in a later block, and an append past the end.
        if (recno == 2) {
            EXPECT_TRUE(t->writeValues(2, {{0, Value(qint64(-2))}}));
            EXPECT_TRUE(t->writeValues(3, {{0, Value(qint64(-3))}}));
            EXPECT_TRUE(t->writeValues(rows, {{0, Value(qint64(-1))}}));
            EXPECT_TRUE(t->append({{0, Value(qint64(rows + 1))}}));
        }
        // The same view is decoded again after the writes. If it pointed at the live rows, row 2
        // would now read -2.
        EXPECT_EQ(id(rec), before) << recno;
        seen.push_back(before);
        return true;
    }));
    // The appended row was not visited: the scan ends at the row that was last when it began.
    ASSERT_EQ(seen.size(), std::size_t(rows));
    EXPECT_EQ(seen[2], 3);             // row 3 came in the block that had begun
    EXPECT_EQ(seen[rows - 1], -1);     // the last row in a later one
    // The table itself holds the new values, although the scan went on reading the old ones in its
    // block.
    EXPECT_EQ(t->value(2, 0)->number().toInt64(), -2);
    EXPECT_EQ(t->value(3, 0)->number().toInt64(), -3);
    EXPECT_EQ(t->recordCount(), rows + 1);
}

// A record write across a page boundary goes through the journal; a writer killed between the
// journal and the table leaves an entry that the next open redoes.
TEST_F(DbfFileTest, AnInterruptedRecordWriteIsCompletedOnOpen)
{
    std::uint32_t straddling = 0;
    qint64 offset = 0;
    {
        auto t = create("jnl.dbf", {{"TXT", 'C', 100, 0}});
        for (int i = 1; i <= 100; ++i)
            ASSERT_TRUE(t->append({{0, QStringLiteral("old %1").arg(i)}}));
        for (std::uint32_t r = 1; r <= 100 && !straddling; ++r) {
            // The file offset of TXT in row r: the rows before it, and one byte for the deletion
            // mark.
            const qint64 at = t->headerLength() + qint64(r - 1) * t->recordLength() + 1;
            // The field is 100 bytes, so its last byte is at + 99. When the two fall into
            // different pages of 4096 bytes, the write crosses a boundary.
            if (at / 4096 != (at + 99) / 4096) {
                straddling = r;
                offset = at;
            }
        }
        ASSERT_NE(straddling, 0u);
        // a write the journal itself carries out leaves no entry behind
        ASSERT_TRUE(t->flush());
        ASSERT_TRUE(t->writeValues(straddling, {{0, QStringLiteral("journaled")}}));
        EXPECT_EQ(t->value(straddling, 0)->text().trimmed(), QStringLiteral("journaled"));
    }
    const QString jnl = path("jnl.dbf.jnl");
    EXPECT_FALSE(QFile::exists(jnl)) << "an exclusive open removes its clean journal on close";

    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path("jnl.dbf")).constData(), &st), 0);
    // Builds a journal entry as a writer would leave it: the DJN1 tag, the offset in 8 bytes, the
    // length in 4, the table's identity in 8 and a checksum in 4, followed by the data. Numbers
    // are stored lowest byte first.
    auto entry = [&](const QByteArray& data, std::uint64_t inode, bool damage) {
        QByteArray e("DJN1");
        auto put = [&](std::uint64_t v, int n) {
            for (int i = 0; i < n; ++i)
                e.append(char((v >> (8 * i)) & 0xFF));
        };
        put(std::uint64_t(offset), 8);
        put(std::uint64_t(data.size()), 4);
        put(inode, 8);
        // The checksum covers the 20 bytes after the tag and goes on over the data, so damage to
        // either is found. The damaged variant differs from the right one by a single bit.
        std::uint32_t crc = dbfimpl::crc32(e.constData() + 4, 20);
        crc = dbfimpl::crc32(data.constData(), std::size_t(data.size()), crc);
        put(damage ? crc ^ 1 : crc, 4);
        return e + data;
    };
    // The identity joins the file's inode and device numbers, so an entry left by another file is
    // not applied to this one.
    const std::uint64_t inode = std::uint64_t(st.st_ino) ^ (std::uint64_t(st.st_dev) << 48);
    const QByteArray fresh = QByteArray("new text").leftJustified(100, ' ');
    struct Case {
        QByteArray journal;
        bool redone;
    };
    // The order matters: the first two cases expect the row unchanged, and the last one changes it
    // in the file for good.
    const QList<Case> cases = {
        {entry(fresh, inode, true), false},      // torn journal: the table write never began
        {entry(fresh, inode ^ 7, false), false}, // another file's journal
        {entry(fresh, inode, false), true},
    };
    for (const Case& c : cases) {
        writeFile(jnl, c.journal);
        auto t = open("jnl.dbf");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->value(straddling, 0)->text().trimmed(), c.redone ? QStringLiteral("new text") : QStringLiteral("journaled"));
        EXPECT_EQ(t->warnings().join(' ').contains("interrupted"), c.redone);
        // The row after it must be untouched, which shows that the entry was applied at its offset
        // and over its length only.
        EXPECT_EQ(t->value(straddling + 1, 0)->text().trimmed(), QStringLiteral("old %1").arg(straddling + 1));
        // The tag is blanked in each case, redone or not, so the same entry is not looked at again
        // on a later open.
        EXPECT_EQ(readFile(jnl).left(4), QByteArray(4, '\0')) << "the entry is cleared";
    }
}

TEST_F(DbfFileTest, RemoveDeletesTheTableWithItsFilesUnlessOpen)
{
    create("gone.dbf", {{"NOTE", 'M', 0, 0}}).reset();
    auto open = DbfFile::open(path("gone.dbf"));  // a shared open keeps a journal
    ASSERT_TRUE(open);
    DbfError kind = DbfError::None;
    // The name has no extension and another case, and still leads to the open table. The refusal
    // has its own kind, which a caller can tell from other failures.
    EXPECT_FALSE(DbfFile::remove(path("GONE"), nullptr, &kind));
    EXPECT_EQ(kind, DbfError::InUse);
    open.reset();
    EXPECT_TRUE(DbfFile::remove(path("GONE")));
    // The folder must be empty: the memo file and the journal go with the table.
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty()) << QDir(dir_.path()).entryList(QDir::Files).join(' ').toStdString();
}

TEST(DbfPaths, ResolveAnyCaseAndSeparator)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Data/Sub");
    // Opening for writing creates an empty file, which is closed when the temporary goes at the
    // end of the statement. Only the names matter here.
    QFile(dir.filePath("Data/prac.dbf")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("Data/PRAC.FPT")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("Data/Sub/mzdy.DBF")).open(QIODevice::WriteOnly);
    const QString base = dir.path();
    using paths::resolveExisting;
    EXPECT_EQ(resolveExisting("DATA\\PRAC", base, "dbf"), dir.filePath("Data/prac.dbf"));
    EXPECT_EQ(resolveExisting("data/sub\\MZDY", base, "dbf"), dir.filePath("Data/Sub/mzdy.DBF"));
    EXPECT_EQ(resolveExisting(dir.path() + "\\DATA\\\\Prac.Dbf"), dir.filePath("Data/prac.dbf"));
    // The step up through .. stays in the result as it was written; only the spelling of the names
    // is matched to the disk.
    EXPECT_EQ(resolveExisting("DATA\\SUB\\..\\PRAC", base, "dbf"), dir.filePath("Data/Sub/../prac.dbf"));
    EXPECT_FALSE(resolveExisting("DATA\\NONE", base, "dbf"));
    // spelled as on disk, a dangling link too
    EXPECT_EQ(resolveExisting("Data/prac", base, "dbf"), dir.filePath("Data/prac.dbf"));
    EXPECT_EQ(resolveExisting(dir.filePath("Data/Sub/mzdy.DBF")), dir.filePath("Data/Sub/mzdy.DBF"));
    // The link leads to a file that does not exist. It must still be found, both as spelled and in
    // another case, so the entry in the folder counts and not its target.
    ASSERT_TRUE(QFile::link(dir.filePath("Data/none.dbf"), dir.filePath("Data/link.dbf")));
    EXPECT_EQ(resolveExisting("Data/link.dbf", base), dir.filePath("Data/link.dbf"));
    EXPECT_EQ(resolveExisting("DATA/LINK.DBF", base), dir.filePath("Data/link.dbf"));
    // A path that ends in a separator has an empty file name, a bare name is in the folder ".",
    // and a name directly under the root keeps "/" as its folder.
    for (const auto& [p, name, folder] : {std::tuple{"/d/PRAC.DBF", "PRAC.DBF", "/d"},
                                          std::tuple{"prac.dbf", "prac.dbf", "."},
                                          std::tuple{"/prac", "prac", "/"},
                                          std::tuple{"a/b/", "", "a/b"}}) {
        EXPECT_EQ(paths::fileNameOf(QString::fromLatin1(p)), QString::fromLatin1(name)) << p;
        EXPECT_EQ(paths::folderOf(QString::fromLatin1(p)), QString::fromLatin1(folder)) << p;
    }
    EXPECT_EQ(paths::sibling(dir.filePath("Data/prac.dbf"), "fpt"), dir.filePath("Data/PRAC.FPT"));
    // The folder has to exist and takes its spelling from the disk. A new name stays as given and
    // gets the extension, while a name already there takes the spelling of the existing file, so
    // no second one arises beside it.
    EXPECT_EQ(paths::resolveForCreate("data\\NEW", base, "dbf"), dir.filePath("Data/NEW.dbf"));
    EXPECT_EQ(paths::resolveForCreate("data\\PRAC", base, "dbf"), dir.filePath("Data/prac.dbf"));
    EXPECT_FALSE(paths::resolveForCreate("nodir\\NEW", base, "dbf"));
    // names from outside input stay inside their folder
    EXPECT_TRUE(paths::resolveInside(base, "data\\prac", "dbf"));
    EXPECT_FALSE(paths::resolveInside(base, "..\\etc\\passwd"));
    EXPECT_FALSE(paths::resolveInside(base, "data/../../x"));
    EXPECT_FALSE(paths::resolveInside(base, "/etc/passwd"));
    EXPECT_FALSE(paths::resolveInside(base, "C:\\DATA\\PRAC"));
}

TEST_F(DbfFileTest, OpenResolvesTheNameLikeTheSettingsWriteIt)
{
    QDir(dir_.path()).mkpath("data");
    create("data/prac.dbf", {{"A", 'C', 1, 0}}).reset();
    // Backslashes, upper case and a missing extension all occur in this one name, and
    // DbfFile::open resolves them itself.
    EXPECT_TRUE(DbfFile::open(dir_.path() + "\\DATA\\PRAC"));
}

}  // namespace
}  // namespace dufo
