// Key forms of tags: STR() keys stored as their text, keys read straight from the record bytes
// equal to evaluated ones, indexes of an older key format rebuilt, the collator left closed when
// no text key needs it.
#include "engine_test_support.h"

#include "platform/table/engine/session.h"
#include "platform/table/index/collation.h"
#include "platform/table/index/index_file.h"

#include <QFile>

#include <cstring>
#include <map>
#include <thread>

namespace dufo {
namespace {

using enginetest::expectTagsAgree;
using enginetest::num;

// These tests check that an index key comes out as the same bytes whichever way it is made: from
// the raw record, from the evaluated tag expression or from a value being sought. The fixture
// creates a table with the wanted tags in a temporary folder; the tests fill it, compare or seek
// keys, and let a shared helper check the tags against the rows. Tests that need a fresh open, or
// the index file itself, first let the creating table go out of scope or reset it, then work on
// the same path.
class KeysTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name = "rok.dbf") const { return dir.filePath(name); }

    // The table is made at the default path and replaces whatever is there, so a test may call
    // this once per share mode and start empty each time. On failure it returns null after
    // recording the error, and callers must check before use.
    std::unique_ptr<Table> make(const QList<FieldDef>& fields, std::vector<TagDef> tags,
                                ShareMode share = ShareMode::Exclusive)
    {
        TableCreateOptions co;
        co.share = share;
        co.replace = true;
        co.tags = std::move(tags);
        QString err;
        auto t = Table::create(path(), fields, co, &err);
        EXPECT_TRUE(t) << err.toStdString();
        return t;
    }
};

// Tests address these fields by position, 0 to 3, so the order matters.
QList<FieldDef> rokFields()
{
    return {{"DOBD", 'N', 6, 0}, {"DPRAC", 'N', 10, 0}, {"CASTKA", 'N', 8, 2}, {"JMENO", 'C', 12, 0}};
}

// The set mixes the key forms: a joined STR() text of 6 + 10 characters, a STR() too narrow for
// some values, one in parentheses that rounds two decimals to one, a plain number and a plain
// text.
std::vector<TagDef> rokTags()
{
    return {{"KLIC", "str(DOBD,6)+str(DPRAC,10)", "", false, false},
            {"MALY", "STR(DPRAC,3)", "", false, false},
            {"CAST", "(str(CASTKA,8,1))", "", false, false},
            {"OBD", "DOBD", "", false, false},
            {"JMENO", "JMENO", "", false, false}};
}

// Builds by hand the 16 characters that the KLIC expression yields: 202501 and 42 give "202501",
// eight blanks and "42". Wider numbers are not cut, so callers must stay within 6 and 10
// characters.
QString klic(int period, int employee)
{
    return QString::number(period).rightJustified(6, u' ') + QString::number(employee).rightJustified(10, u' ');
}

TEST_F(KeysTest, StrKeysAreTheirTextAndSeekLikeIt)
{
    auto t = make(rokFields(), rokTags(), ShareMode::Shared);
    ASSERT_TRUE(t);
    // Record numbers follow this order from 1, and the checks below name rows by them. The third
    // member is a mantissa with two decimals: 1234567 stands for 12345.67.
    const struct {
        int period, employee;
        int cents;
    } rows[] = {{202501, 42, 125}, {202501, 7, -350}, {202412, 1000, 0},
                {202501, -5, 1234567}, {202501, 12345, 5}, {202502, 0, -5}};
    for (const auto& r : rows)
        ASSERT_TRUE(t->append({{0, num(r.period)}, {1, num(r.employee)},
                               {2, Value(Decimal::fromMantissa(r.cents, 2))}}));

    // The tag holds the texts, in the order of their characters (blank < "-" < digits).
    QList<QByteArray> texts;
    for (const auto& r : rows)
        texts << klic(r.period, r.employee).toLatin1();
    std::sort(texts.begin(), texts.end());
    auto o = t->order(u"KLIC");
    ASSERT_TRUE(o);
    QList<QByteArray> walked;
    for (bool on = o->first(); on; on = o->next())
        walked << o->key();
    // Text order is not number order: within 202501 the employees come as 7, -5, 42, 12345,
    // because the padding blanks of 7 reach one place further than those of -5.
    EXPECT_EQ(walked, texts);
    QByteArray rec;
    ASSERT_TRUE(t->readRecord(5, rec));
    EXPECT_EQ(t->keyOf(u"MALY", 5, rec), QByteArray("***"));  // too wide for STR(,3)
    ASSERT_TRUE(t->readRecord(4, rec));
    // Row 4 holds 12345.67; one decimal rounds it to 12345.7, seven characters, and a blank fills
    // the width of 8.
    EXPECT_EQ(t->keyOf(u"CAST", 4, rec), QByteArray(" 12345.7"));
    EXPECT_EQ(expectTagsAgree(*t), 5);

    ASSERT_TRUE(o->seekExact(t->seekKey(u"KLIC", Value(klic(202412, 1000)))));
    EXPECT_EQ(o->recno(), 3u);
    t.reset();

    // Work-area seeks: exact texts, prefixes, soft seeks.
    DataSessions sessions;
    DataSession& s = sessions.defaultSession();
    UseOptions use;
    use.order = "KLIC";
    WorkArea* a = s.use(path(), use);
    ASSERT_TRUE(a) << s.lastError().toStdString();
    // With exact off a value matches as a prefix. A soft seek that misses still returns false but
    // leaves the pointer on the next key: "202501" with eight blanks and "4" sorts just before the
    // key ending in 42, row 1. Nothing follows "202503", since the last period is 202502, so even
    // the soft seek ends at end of file.
    struct Seek {
        const char* value;
        bool exact, soft;
        bool found;
        qint64 recno;  // where the pointer is afterwards (0: end of file)
    } seeks[] = {
        {"202501        42", true, false, true, 1},
        {"202501        42   ", true, false, true, 1},  // trailing blanks do not count
        {"202501        4", true, false, false, 0},
        {"202501        4", true, true, false, 1},      // the next key
        {"202501", false, false, true, 2},              // the first key of the period: "   7"
        {"20250", false, false, true, 2},
        {"202503", false, false, false, 0},
        {"202503", false, true, false, 0},
        {"202412      1000", false, false, true, 3},
    };
    for (const Seek& k : seeks) {
        SCOPED_TRACE(k.value);
        // The setting is changed on the session while the area is open, so each seek has to read
        // its current value.
        s.settings().exact = k.exact;
        EXPECT_EQ(a->seek(Value(QString::fromLatin1(k.value)), k.soft), k.found);
        EXPECT_EQ(a->found(), k.found);
        if (k.recno == 0)
            EXPECT_TRUE(a->eof());
        else
            EXPECT_EQ(a->recno(), k.recno);
    }
    ASSERT_TRUE(a->setOrder("KLIC", true));  // descending: the last key of the period first
    s.settings().exact = false;
    EXPECT_TRUE(a->seek(Value(QStringLiteral("202501"))));
    // Employee 12345 has the fewest padding blanks of its period and so the highest key, which a
    // descending order meets first.
    EXPECT_EQ(a->recno(), 5);
}

// Raw field contents as other programs may leave them: every key made from the bytes equals the
// key of the evaluated expression.
TEST_F(KeysTest, KeysFromRecordBytesEqualEvaluatedKeys)
{
    // One field for each type that has its own byte form in the record; the literals below are as
    // wide as the fields they fill.
    const QList<FieldDef> fields = {{"N", 'N', 6, 0}, {"ND", 'N', 8, 2}, {"D", 'D', 8, 0},
                                    {"L", 'L', 1, 0}, {"C", 'C', 8, 0}, {"I", 'I', 4, 0},
                                    {"F", 'F', 7, 1}};
    std::vector<TagDef> tags;
    // The last two expressions qualify the field with the table's name, so they depend on the
    // fixture's default file name.
    const char* exprs[] = {"N", "ND", "D", "L", "C", "I", "F", "STR(N)", "STR(N,3)", "STR(N,8)",
                           "str(ND,8,1)", "STR(ND)", "STR(I,5)", "str(N,6)+STR(I)+str(F,5,2)",
                           "rok.N", "STR(ROK->N,2)"};
    for (int i = 0; i < int(std::size(exprs)); ++i)
        tags.push_back({QStringLiteral("T%1").arg(i), QString::fromLatin1(exprs[i]), "", false, false});
    auto t = make(fields, tags);
    ASSERT_TRUE(t);
    // Contents a careful writer would not produce are included on purpose: inner blanks, a lone
    // sign before a gap, an exponent, asterisks. The test does not say what they mean, only that
    // both ways of making a key agree on them.
    const char* numbers[] = {"     0", "    -0", "000042", "   -42", "      ", "  4 2 ", "123456",
                             "-12345", "    7 ", "+00012", "  1e2 ", "******", "    -5", "  -  5"};
    const char* decimals[] = {"   -.50", "  12.5 ", "    .05", "1234567.", "        ", "-0000.01",
                              "99999.99", "  -12.34"};
    const char* dates[] = {"20250131", "        ", "2025013x", "20250230", "00000101", "19991231"};
    const char* logicals[] = {"T", "y", "?", " ", "F", "n"};
    const char* texts[] = {"Čech    ", "        ", "A       ", "ch      "};
    const std::int32_t ints[] = {0, -7, 123456, 2147483647};
    const char* floats[] = {"   -1.5", "  1.2e3", "       ", "  99.95"};
    // This is the longest list, so its 14 entries set the row count and the shorter lists start
    // over: row index 10 takes decimals[2], "    .05".
    const int n = int(std::size(numbers));
    for (int i = 0; i < n; ++i) {
        QByteArray rec = t->blankRecord();
        // Copies the bytes straight to the field's offset, past the conversion and checks of
        // setValue, and without a terminating zero.
        auto put = [&](int field, const char* bytes) {
            std::memcpy(rec.data() + t->file().fieldOffset(field), bytes, std::strlen(bytes));
        };
        put(0, numbers[i]);
        put(1, decimals[i % std::size(decimals)]);
        put(2, dates[i % std::size(dates)]);
        put(3, logicals[i % std::size(logicals)]);
        ASSERT_TRUE(t->setValue(rec, 4, Value(QString::fromUtf8(texts[i % std::size(texts)]))));
        ASSERT_TRUE(t->setValue(rec, 5, Value(qint64(ints[i % std::size(ints)]))));
        put(6, floats[i % std::size(floats)]);
        ASSERT_TRUE(t->appendRecord(rec)) << t->lastError().toStdString();
    }
    for (std::uint32_t r = 1; r <= std::uint32_t(n); ++r) {
        QByteArray rec;
        ASSERT_TRUE(t->readRecord(r, rec));
        for (const TagDef& tag : tags) {
            SCOPED_TRACE(QStringLiteral("row %1, %2").arg(r).arg(tag.keyExpr).toStdString());
            auto v = t->keyValue(tag.name, r, rec);
            ASSERT_TRUE(v) << t->lastError().toStdString();
            // The left side is made from the record, the right side from the evaluated value. A
            // difference would mean that a seek for a row's own value could miss that row.
            EXPECT_EQ(t->keyOf(tag.name, r, rec), t->seekKey(tag.name, *v)) << v->toText().toStdString();
        }
    }
    EXPECT_EQ(expectTagsAgree(*t), int(tags.size()));
}

TEST_F(KeysTest, KeysOfAnOlderFormatAreRebuilt)
{
    {
        auto t = make(rokFields(), rokTags(), ShareMode::Shared);
        ASSERT_TRUE(t);
        for (int i = 1; i <= 40; ++i)
            ASSERT_TRUE(t->append({{0, num(202401 + i % 3)}, {1, num(i * 7)}}));
    }
    // What the first key format left: STR() keys as Czech sort keys, numbers in the fixed form.
    {
        // The table above has gone out of scope, so the index file can be opened and rewritten on
        // its own.
        IndexFile f;
        ASSERT_TRUE(f.open(dir.filePath("rok.tix")));
        EXPECT_EQ(f.keyFormat(), 2u);
        ASSERT_TRUE(f.beginWrite());
        ASSERT_TRUE(f.setKeyFormat(0));
        // Every tag gets its complete set of 40 entries, gathered in record order; a missing one
        // would be a tag that disagrees with its rows, not just an old format.
        std::map<QString, std::vector<std::pair<QByteArray, std::uint32_t>>> old;
        for (int i = 1; i <= 40; ++i) {
            const auto r = std::uint32_t(i);
            old["KLIC"].emplace_back(keys::encodeText(klic(202401 + i % 3, i * 7)), r);
            old["MALY"].emplace_back(keys::encodeText(QString::number(i * 7).rightJustified(3)), r);
            // CASTKA was never set in these rows, so its key is that of zero with one decimal,
            // padded to 8 characters. JMENO below is likewise the key of 12 blanks.
            old["CAST"].emplace_back(keys::encodeText(QStringLiteral("     0.0")), r);
            old["OBD"].emplace_back(keys::encodeNumberFixed(Decimal(202401 + i % 3)), r);
            old["JMENO"].emplace_back(keys::encodeText(QString(12, u' ')), r);
        }
        for (const auto& [tag, entries] : old)
            ASSERT_EQ(f.tag(tag)->bulkLoad(entries), InsertResult::Inserted) << tag.toStdString();
        ASSERT_TRUE(f.flush());
    }
    // 21 % 3 is 0 and 21 * 7 is 147, so the text is "202401", seven blanks and "147".
    const QString want = klic(202401 + 21 % 3, 21 * 7);  // row 21
    {
        // Read-only: the keys are read as they were written.
        TableOptions ro;
        ro.readOnly = true;
        auto t = Table::open(path(), ro);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->rebuildCount(), 0);
        // Without a rebuild the stored keys keep their old form, so seekKey must encode in the
        // format of the open file; plain text would find nothing here.
        EXPECT_EQ(t->seekKey(u"KLIC", Value(want)), keys::encodeText(want));
        auto o = t->order(u"KLIC");
        ASSERT_TRUE(o);
        ASSERT_TRUE(o->seekExact(t->seekKey(u"KLIC", Value(want))));
        EXPECT_EQ(o->recno(), 21u);
        auto p = t->order(u"OBD");
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->seekExact(t->seekKey(u"OBD", num(202402))));
        // Many rows share 202402, those where i % 3 is 1; the seek lands on the lowest record
        // number of them, row 1.
        EXPECT_EQ(p->recno(), 1u);
        EXPECT_EQ(expectTagsAgree(*t), 5);
    }
    {
        auto t = Table::open(path());
        ASSERT_TRUE(t);
        // A writable open replaces the old keys once, and the same search value is encoded as
        // plain text from then on.
        EXPECT_EQ(t->rebuildCount(), 1);
        EXPECT_EQ(t->seekKey(u"KLIC", Value(want)), want.toLatin1());
        auto o = t->order(u"KLIC");
        ASSERT_TRUE(o);
        ASSERT_TRUE(o->seekExact(t->seekKey(u"KLIC", Value(want))));
        EXPECT_EQ(o->recno(), 21u);
        EXPECT_EQ(expectTagsAgree(*t), 5);
    }
    // Reading the format from the file again shows that the rebuild was stored and not just kept
    // in the table object.
    IndexFile f;
    ASSERT_TRUE(f.open(dir.filePath("rok.tix")));
    EXPECT_EQ(f.keyFormat(), 2u);
}

TEST_F(KeysTest, CollatorOpensOnlyForTextKeys)
{
    {
        auto t = make(rokFields(), rokTags(), ShareMode::Shared);
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->append({{0, num(202501)}, {1, num(42)}, {3, Value("Novák")}}));
    }
    // Each flag starts at the value that fails its check, so an early return from the thread,
    // where the table does not open, cannot pass for success.
    bool found = false, openAfterNumbers = true, openAfterText = false;
    std::thread([&] {  // a new thread: a collator of its own, not opened yet
        auto t = Table::open(path());
        if (!t)
            return;
        auto o = t->order(u"KLIC");
        auto p = t->order(u"OBD");
        found = o && p && o->seekExact(t->seekKey(u"KLIC", Value(klic(202501, 42)))) &&
                p->seekExact(t->seekKey(u"OBD", num(202501)));
        // This must be read before the JMENO order is used: making that text key is what opens the
        // collator. The KLIC and OBD seeks above need none, one being plain characters and the
        // other a number.
        openAfterNumbers = Collation::czech().isOpen();
        auto j = t->order(u"JMENO");
        found = found && j && j->seek(t->seekKey(u"JMENO", Value("Novák")));
        openAfterText = Collation::czech().isOpen();
    }).join();
    EXPECT_TRUE(found);
    EXPECT_FALSE(openAfterNumbers);
    EXPECT_TRUE(openAfterText);
}


// Replaces in a table of nullable fields: a value, its null mark alone, or another field
// changed; every tag keeps the rows its definition says, exclusive and shared.
TEST_F(KeysTest, ReplacesOfNullableFieldsKeepTheTags)
{
    // The fifth value marks A and B as nullable; C is not.
    const QList<FieldDef> fields = {{"A", 'N', 5, 0, true}, {"B", 'C', 6, 0, true}, {"C", 'N', 4, 0}};
    // A null in A reaches three tags in different ways: it is the key itself in A, becomes -1 in
    // the text of AC, and takes the row out of SET through its filter.
    const std::vector<TagDef> tags = {{"A", "A", "", false, false},
                                      {"B", "B", "", false, false},
                                      {"AC", "STR(NVL(A,-1),5)+STR(C,4)", "", false, false},
                                      {"SET", "C", "!ISNULL(A)", false, false}};
    struct Step {
        std::uint32_t recno;
        FieldValues values;
    };
    // The steps run on the same table one after another, so later ones start from what earlier
    // ones left: row 1 goes from 1 to null and then to 7.
    const std::vector<Step> steps = {
        {1, {{0, Value()}}},               // a value to null
        {2, {{1, Value()}}},               // a text to null
        {1, {{0, num(7)}}},                // null to a value
        {3, {{2, num(9)}}},                // a field of no nullable tag
        {4, {{0, Value()}, {2, num(4)}}},  // null, the other field as it was
        {5, {{0, num(5)}}},                // the same value again
        {2, {{1, Value(QStringLiteral("b2"))}}},
    };
    for (const ShareMode share : {ShareMode::Exclusive, ShareMode::Shared}) {
        SCOPED_TRACE(share == ShareMode::Shared ? "shared" : "exclusive");
        auto t = make(fields, tags, share);
        ASSERT_TRUE(t);
        for (int i = 1; i <= 6; ++i)
            ASSERT_TRUE(t->append({{0, num(i)}, {1, Value(QStringLiteral("b%1").arg(i))}, {2, num(i)}}))
                << t->lastError().toStdString();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(t->replace(steps[i].recno, steps[i].values)) << t->lastError().toStdString();
            // Checking after each step, not once at the end, lets the trace name the replace that
            // broke a tag.
            expectTagsAgree(*t);
        }
        EXPECT_TRUE(t->value(1, 0)->number() == Decimal(7));
        EXPECT_TRUE(t->value(4, 0)->isNull());

        // The null mark alone, the value's bytes left as they were (as other programs write it).
        const auto [flags, width] = t->file().nullFlagsSpan();
        ASSERT_GT(width, 0);
        QByteArray rec;
        ASSERT_TRUE(t->readRecord(6, rec));
        // Bit 0 belongs to A, the first nullable field. Its digits still say 6, so an update that
        // compared only the field's bytes would see no change, yet the AC key must go from "    6
        // 6" to "   -1   6" and row 6 must leave SET.
        rec[flags] = char(rec[flags] | 1);
        ASSERT_TRUE(t->writeRecord(6, rec)) << t->lastError().toStdString();
        EXPECT_TRUE(t->value(6, 0)->isNull());
        expectTagsAgree(*t);
    }
}

}  // namespace
}  // namespace dufo
