// Tables with maintained tags: every write keeps the tags in step, unique tags refuse
// duplicates, key expressions give the stored key forms, stale indexes are rebuilt.
#include "engine_test_support.h"

#include "platform/table/index/collation.h"

#include <QDir>
#include <QFile>

#include <random>

namespace dufo {
namespace {

using enginetest::expectTagsAgree;
using enginetest::num;

// Tests name fields by position in this list: 0 is OSC, 1 PRIJMENI, 2 DOBD, up to 5 for POZN.
// Inserting or reordering a field shifts the numbers in randomRow and in the literal rows of the
// tests.
QList<FieldDef> pracFields()
{
    return {{"OSC", 'N', 6, 0}, {"PRIJMENI", 'C', 20, 0}, {"DOBD", 'N', 6, 0}, {"DPRAC", 'N', 10, 0},
            {"CASTKA", 'N', 12, 2}, {"POZN", 'M', 0, 0}};
}

// OSC is the tag that refuses duplicates, so rows given to a table with these tags need distinct
// OSC values. The condition on NOVE splits the random rows: DOBD 202412 fails it, 202501 meets it.
std::vector<TagDef> pracTags()
{
    return {{"OSC", "OSC", "", true, false},
            {"JMENO", "PRIJMENI", "", false, false},
            {"OBD", "str(DOBD,6)+str(DPRAC,10)", "", false, false},
            {"SMAZ", "deleted()", "", false, false},
            {"NOVE", "UPPER(PRIJMENI)", "DOBD >= 202501", false, true}};
}

// GoogleTest builds a new fixture object for each test, so each test works in its own temporary
// folder and file names cannot clash between tests.
class TableTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name = "prac.dbf") const { return dir.filePath(name); }

    // Returns null when creation fails. The check is an EXPECT because ASSERT macros need a
    // function returning void, so callers have to test the pointer themselves. Tests that loop
    // over share modes call this twice on the same path, hence replace.
    std::unique_ptr<Table> make(ShareMode share, std::vector<TagDef> tags = pracTags())
    {
        TableCreateOptions co;
        co.share = share;
        co.replace = true;
        co.tags = std::move(tags);
        QString err;
        auto t = Table::create(path(), pracFields(), co, &err);
        EXPECT_TRUE(t) << err.toStdString();
        return t;
    }
};

// Cech and Čech differ only in the accent, and Chalupa begins with the Czech letter ch. With only
// 14 names, a table of 300 rows is bound to hold repeated keys in the name tags.
const char* kNames[] = {"Novák", "Dvořák", "Čech", "Cech", "Chalupa", "Hrubý", "Šťastná", "Sýkora",
                        "Žák", "Zelený", "Procházka", "Říha", "Růžička", "Beneš"};

// Builds a full row in which only OSC is distinct from row to row. DPRAC repeats every 37 rows
// (osc 1 and 38 both give 1), and the amount is a mantissa with two decimals, so 12345 means
// 123.45.
FieldValues randomRow(std::mt19937& rng, int osc)
{
    // Both bounds of the distribution are inclusive, so the upper one is the array size less one.
    std::uniform_int_distribution<int> name(0, int(std::size(kNames)) - 1);
    std::uniform_int_distribution<int> month(1, 12), year(2024, 2025), amount(-100000, 100000);
    return {{0, num(osc)},
            {1, Value(QString::fromUtf8(kNames[name(rng)]))},
            {2, num(year(rng) * 100 + month(rng))},
            {3, num(osc % 37)},
            {4, Value(Decimal::fromMantissa(amount(rng), 2))},
            {5, Value(QStringLiteral("poznámka %1").arg(osc))}};
}

TEST_F(TableTest, TagsFollowAppendReplaceDeleteRecallAndPack)
{
    for (ShareMode share : {ShareMode::Shared, ShareMode::Exclusive}) {
        SCOPED_TRACE(share == ShareMode::Shared ? "shared" : "exclusive");
        // Fixed seeds make a failing run repeatable, and the two share modes get different data.
        std::mt19937 rng(share == ShareMode::Shared ? 1 : 2);
        auto t = make(share);
        ASSERT_TRUE(t);
        // The append result is a record number, counted from 1, so a plain truth test is enough to
        // detect failure.
        for (int i = 1; i <= 300; ++i)
            ASSERT_TRUE(t->append(randomRow(rng, i))) << t->lastError().toStdString();
        // The helper's result is compared with the number of tags, so a tag lost from the index
        // fails here as well as one with wrong keys.
        EXPECT_EQ(expectTagsAgree(*t), 5);

        std::uniform_int_distribution<std::uint32_t> row(1, 300);
        for (int i = 0; i < 200; ++i) {
            const std::uint32_t r = row(rng);
            // The 0 never reaches OSC, whose entry is erased next, but it does set DPRAC to 0. The
            // OBD key of a replaced row therefore changes to one such as 202503 followed by a 0
            // padded to ten places.
            FieldValues v = randomRow(rng, 0);
            v.erase(v.begin());  // keep OSC: unique
            ASSERT_TRUE(t->replace(r, v)) << t->lastError().toStdString();
        }
        // Rows are drawn with repetition, so a row may be deleted twice, and the recalls below may
        // hit rows that were never deleted. Such calls have to succeed too.
        for (int i = 0; i < 80; ++i)
            ASSERT_TRUE(t->setDeleted(row(rng), true));
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(t->setDeleted(row(rng), false));
        EXPECT_EQ(expectTagsAgree(*t), 5);

        // The whole row at once, and a key moved to a free value of the unique tag.
        QByteArray rec;
        ASSERT_TRUE(t->readRecord(7, rec));
        // setValue changes only the bytes in rec; the table and its tags follow when writeRecord
        // stores them. 9007 is free because the OSC values so far run from 1 to 300.
        ASSERT_TRUE(t->setValue(rec, 0, num(9007)));
        ASSERT_TRUE(t->writeRecord(7, rec));
        EXPECT_EQ(expectTagsAgree(*t), 5);
        // The exclusive open below needs the file to itself, so this opening has to end first.
        t.reset();

        if (share == ShareMode::Exclusive) {
            TableOptions ex;
            ex.share = ShareMode::Exclusive;
            auto e = Table::open(path(), ex);
            ASSERT_TRUE(e);
            // No rebuild on opening means the index left by the writes above was accepted as
            // matching the table.
            EXPECT_EQ(e->rebuildCount(), 0);
            const std::uint32_t before = e->recordCount();
            std::uint32_t deleted = 0;
            // Deleted rows are counted from the file, since the repeated random draws make 80 less
            // 20 unreliable. Returning true keeps the scan going.
            e->scan(1, 0, [&](std::uint32_t, QByteArrayView r) {
                deleted += DbfFile::isDeleted(r);
                return true;
            });
            // Removing rows shifts the record numbers of those behind them, so the tags must point
            // at the new numbers as well as lose the keys of removed rows.
            ASSERT_TRUE(e->pack()) << e->lastError().toStdString();
            EXPECT_EQ(e->recordCount(), before - deleted);
            EXPECT_EQ(expectTagsAgree(*e), 5);
            ASSERT_TRUE(e->reindex());
            EXPECT_EQ(expectTagsAgree(*e), 5);
            e.reset();
            auto again = Table::open(path());
            ASSERT_TRUE(again);
            EXPECT_EQ(again->rebuildCount(), 0) << "pack left a matching index";
            EXPECT_EQ(expectTagsAgree(*again), 5);
        }
    }
}

// Numbers written by replace have the bytes of the file's number form, in their own field and no
// other: padded decimals, rounding half away from zero, the leading zero that does not fit, a
// tagged key kept in step; a value too wide fails and leaves the row as it was.
TEST_F(TableTest, ReplaceWritesNumbersInTheFileForm)
{
    TableCreateOptions co;
    co.share = ShareMode::Exclusive;
    co.replace = true;
    co.tags = {{"KOD", "KOD", "", false, false}};
    QString err;
    auto t = Table::create(path("cisla.dbf"),
                           {{"KOD", 'N', 6, 0}, {"CASTKA", 'N', 12, 2}, {"PODIL", 'N', 4, 2},
                            {"SAZBA", 'F', 10, 3}, {"TEXT", 'C', 3, 0}},
                           co, &err);
    ASSERT_TRUE(t) << err.toStdString();
    ASSERT_TRUE(t->append({{0, num(1)}, {1, num(5)}, {2, num(0)}, {3, num(0)}, {4, Value(QStringLiteral("abc"))}}));
    // Returns the field's raw bytes from the stored record without trimming, so padding is
    // compared too.
    const auto fieldText = [&](int field) {
        QByteArray rec;
        EXPECT_TRUE(t->readRecord(1, rec));
        return rec.mid(t->file().fieldOffset(field), t->fields()[field].width).toStdString();
    };
    // Values are a mantissa and a count of decimals: 12345 with 1 is 1234.5, written as 1234.50
    // right-aligned in 12 places. -1234.565 becomes -1234.57, and 2.5 in a field without decimals
    // becomes 3. -0.50 would need five places where PODIL has four, so it is stored as -.50.
    const struct {
        int field;
        Value value;
        const char* bytes;
    } cases[] = {
        {1, Value(Decimal::fromMantissa(12345, 1)), "     1234.50"},
        {1, Value(Decimal::fromMantissa(-7, 0)), "       -7.00"},
        {1, Value(Decimal::fromMantissa(1234567, 3)), "     1234.57"},  // rounded
        {1, Value(Decimal::fromMantissa(-1234565, 3)), "    -1234.57"},
        {2, Value(Decimal::fromMantissa(-50, 2)), "-.50"},
        {2, Value(Decimal::fromMantissa(999, 2)), "9.99"},
        {3, Value(Decimal::fromMantissa(15, 1)), "     1.500"},
        {0, Value(Decimal::fromMantissa(25, 1)), "     3"},
        {0, Value(Decimal(999999)), "999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // All cases write to the same row, one after another, so each write also meets the bytes
        // left by the earlier ones.
        ASSERT_TRUE(t->replace(1, {{c.field, c.value}})) << t->lastError().toStdString();
        EXPECT_EQ(fieldText(c.field), c.bytes);
        // TEXT lies directly behind SAZBA, so a number written past the end of that field would
        // show here.
        EXPECT_EQ(fieldText(4), "abc");
    }
    EXPECT_EQ(expectTagsAgree(*t), 1);
    QByteArray before;
    ASSERT_TRUE(t->readRecord(1, before));
    // 7 fits CASTKA, but 100.00 needs six places and PODIL has four. The comparison of whole
    // records below shows that the valid first value is not stored either: a replace takes effect
    // completely or not at all.
    EXPECT_FALSE(t->replace(1, {{1, num(7)}, {2, Value(Decimal::fromMantissa(10000, 2))}}));
    QByteArray after;
    ASSERT_TRUE(t->readRecord(1, after));
    EXPECT_EQ(after, before);
}

TEST_F(TableTest, UniqueTagRefusesDuplicateAndLeavesTheRow)
{
    // Exclusive opens hold appended keys back from the tree until read: the check sees them too.
    for (ShareMode share : {ShareMode::Shared, ShareMode::Exclusive}) {
        SCOPED_TRACE(share == ShareMode::Shared ? "shared" : "exclusive");
        auto t = make(share);
        ASSERT_TRUE(t);
        ASSERT_EQ(t->append({{0, num(1)}, {1, Value("Novák")}}), 1u);
        ASSERT_EQ(t->append({{0, num(2)}, {1, Value("Dvořák")}}), 2u);

        // The refused append must report which row and tag hold the key, and must not leave a row
        // behind, so the count stays at 2.
        EXPECT_FALSE(t->append({{0, num(2)}, {1, Value("Čech")}}));
        EXPECT_EQ(t->errorKind(), TableError::DuplicateKey);
        EXPECT_EQ(t->conflictRecno(), 2u);
        EXPECT_EQ(t->conflictTag(), "OSC");
        EXPECT_EQ(t->recordCount(), 2u);

        // The name is sent along with the conflicting OSC to show that no part of a refused
        // replace reaches the row.
        EXPECT_FALSE(t->replace(1, {{0, num(2)}, {1, Value("Beneš")}}));
        EXPECT_EQ(t->errorKind(), TableError::DuplicateKey);
        EXPECT_EQ(t->value(1, 1)->text().trimmed(), "Novák");

        // A deleted row keeps its key; a replace that keeps the key is no duplicate of itself.
        ASSERT_TRUE(t->setDeleted(2, true));
        EXPECT_FALSE(t->append({{0, num(2)}}));
        EXPECT_TRUE(t->replace(2, {{0, num(2)}, {1, Value("Dvořáková")}}));
        // Key 3 is repeated straight after it was added, with no read of the tag in between, which
        // is the case where an exclusive opening may still hold the key back.
        ASSERT_EQ(t->append({{0, num(3)}}), 3u);
        EXPECT_FALSE(t->append({{0, num(3)}}));
        EXPECT_EQ(t->conflictRecno(), 3u);
        // Refused writes must not leave stray keys in any of the tags.
        EXPECT_EQ(expectTagsAgree(*t), 5);
    }
}

TEST_F(TableTest, KeyExpressionsGiveTheStoredKeyForms)
{
    QString err;
    TableCreateOptions co;
    co.tags = {{"OBD", "str(DOBD,6)+str(DPRAC,10)", "", false, false},
               {"CPRI", "CPRI+CJME", "", false, false},
               {"DAVKA", "str(DAVKA)+STR(PRAC)", "", false, false},
               {"DITE", "STR(ROK,4)+DETI_ID", "", false, false},
               {"SMAZ", "deleted()", "", false, false}};
    auto t = Table::create(path("keys.dbf"),
                           {{"DOBD", 'N', 6, 0}, {"DPRAC", 'N', 10, 0}, {"CPRI", 'C', 4, 0},
                            {"CJME", 'C', 6, 0}, {"DAVKA", 'N', 5, 0}, {"PRAC", 'N', 6, 0},
                            {"ROK", 'N', 4, 0}, {"DETI_ID", 'C', 3, 0}},
                           co, &err);
    ASSERT_TRUE(t) << err.toStdString();
    ASSERT_TRUE(t->append({{0, num(202501)}, {1, num(42)}, {2, Value("01")}, {3, Value("Novák")},
                           {4, num(5)}, {5, num(42)}, {6, num(2025)}, {7, Value("7")}}));
    ASSERT_TRUE(t->setDeleted(1, true));
    QByteArray rec;
    // Read after the row is marked deleted, because deleted() is evaluated from these bytes and
    // the SMAZ case expects true.
    ASSERT_TRUE(t->readRecord(1, rec));
    // STR() keys are stored as their text; other text keys as Czech sort keys.
    struct Case {
        // want is the value of the key expression, and asText selects how it becomes key bytes.
        // Character fields keep their padding: CPRI gives 01 plus two blanks, then Novák plus one.
        // STR without a width fills ten places, so DAVKA is 20 characters long. DITE joins STR
        // with a character field and therefore counts as ordinary text.
        const char* tag;
        Value want;
        bool asText;
    } cases[] = {
        {"OBD", Value("202501        42"), true},
        {"CPRI", Value("01  Novák "), false},
        {"DAVKA", Value("         5        42"), true},
        {"DITE", Value("20257  "), false},
        {"SMAZ", Value(true), false},
    };
    for (const Case& c : cases) {
        const QString tag = QString::fromUtf8(c.tag);
        auto v = t->keyValue(tag, 1, rec);
        ASSERT_TRUE(v) << c.tag << ": " << t->lastError().toStdString();
        EXPECT_EQ(*v, c.want) << c.tag << " gave " << v->toText().toStdString();
        // The expected bytes are built here independently of the table: plain UTF-8 for pure STR
        // keys, the general encoding for the rest.
        const QByteArray key = c.asText ? c.want.text().toUtf8() : keys::encodeValue(c.want);
        // The key made from a record and the key made from a search value have to be identical
        // byte for byte, otherwise a seek would miss the row it looks for.
        EXPECT_EQ(t->keyOf(tag, 1, rec), key) << c.tag;
        EXPECT_EQ(t->seekKey(tag, c.want), key) << c.tag;
    }
    EXPECT_EQ(expectTagsAgree(*t), 5);
}

TEST_F(TableTest, CzechOrderThroughATag)
{
    auto t = make(ShareMode::Exclusive);
    ASSERT_TRUE(t);
    // Appended out of order, so record order cannot pass for tag order.
    const char* shuffled[] = {"Šťastná", "Chalupa", "Dvořák", "Sýkora", "Čech", "Hrubý", "Cech"};
    int osc = 0;
    for (const char* n : shuffled)
        ASSERT_TRUE(t->append({{0, num(++osc)}, {1, Value(QString::fromUtf8(n))}}));
    auto o = t->order(u"JMENO");
    ASSERT_TRUE(o);
    QStringList got;
    // first and next return false when there is no further entry, which ends the walk.
    for (bool on = o->first(); on; on = o->next())
        got << t->value(o->recno(), 1)->text().trimmed();
    // In Czech, ch is a letter of its own after h, so Chalupa follows Hrubý. Č sorts after c and š
    // after s, which puts Čech behind Cech and Šťastná last.
    EXPECT_EQ(got, QStringList({"Cech", "Čech", "Dvořák", "Hrubý", "Chalupa", "Sýkora", "Šťastná"}));
    // Descending walks the mirror.
    auto d = t->order(u"JMENO", true);
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->first());
    EXPECT_EQ(t->value(d->recno(), 1)->text().trimmed(), "Šťastná");
}

TEST_F(TableTest, StaleOrMissingIndexIsRebuiltOnOpen)
{
    {
        // The inner block closes the table before its index file is copied.
        auto t = make(ShareMode::Shared);
        std::mt19937 rng(5);
        for (int i = 1; i <= 20; ++i)
            ASSERT_TRUE(t->append(randomRow(rng, i)));
    }
    const QString tix = dir.filePath("prac.tix");
    const QString old = dir.filePath("old.tix");
    // This copy covers 20 rows and is put back once the table has grown to 30.
    ASSERT_TRUE(QFile::copy(tix, old));

    // An older copy of the index.
    {
        auto t = Table::open(path());
        ASSERT_TRUE(t);
        EXPECT_EQ(t->rebuildCount(), 0);
        std::mt19937 rng(6);
        for (int i = 21; i <= 30; ++i)
            ASSERT_TRUE(t->append(randomRow(rng, i)));
    }
    // QFile::copy does not overwrite an existing file, so the current index has to be removed
    // first.
    ASSERT_TRUE(QFile::remove(tix));
    ASSERT_TRUE(QFile::copy(old, tix));
    {
        // No tag definitions are passed here, so the rebuild takes them from the outdated index
        // itself.
        auto t = Table::open(path());
        ASSERT_TRUE(t);
        EXPECT_EQ(t->rebuildCount(), 1);
        EXPECT_EQ(expectTagsAgree(*t), 5);
    }

    // Rows appended by a plain table file, past the index.
    {
        auto f = DbfFile::open(path());
        ASSERT_TRUE(f);
        for (int i = 31; i <= 33; ++i)
            ASSERT_TRUE(f->append({{0, num(i)}, {1, Value("Plain")}}));
    }
    {
        auto t = Table::open(path());
        ASSERT_TRUE(t);
        // The count belongs to this opening alone; the rebuild made by the previous one is not
        // included.
        EXPECT_EQ(t->rebuildCount(), 1);
        EXPECT_EQ(expectTagsAgree(*t), 5);
    }

    // Past the tags in an exclusive open of the engine itself.
    {
        TableOptions ex;
        ex.share = ShareMode::Exclusive;
        auto t = Table::open(path(), ex);
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->append({{0, num(40)}, {1, Value("Engine")}}));
        // Writing through file() skips tag upkeep, so the tags know OSC 40 but not 41. The rebuild
        // has to happen within this opening, without closing the table.
        ASSERT_TRUE(t->file().append({{0, num(41)}, {1, Value("Bypass")}}));
        ASSERT_TRUE(t->flush());
        EXPECT_EQ(t->rebuildCount(), 1);
        EXPECT_EQ(expectTagsAgree(*t), 5);
    }

    // Missing, and garbage: rebuilt from the definitions the caller knows.
    for (bool garbage : {false, true}) {
        SCOPED_TRACE(garbage ? "garbage" : "missing");
        ASSERT_TRUE(QFile::remove(tix));
        if (garbage) {
            QFile f(tix);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(9000, 'x'));
        }
        TableOptions o;
        // Neither a missing nor an unreadable index can say which tags existed, so the caller has
        // to supply them.
        o.tags = pracTags();
        auto t = Table::open(path(), o);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->rebuildCount(), 1);
        EXPECT_EQ(expectTagsAgree(*t), 5);
    }

    // Without known definitions a missing index leaves the table in record order.
    ASSERT_TRUE(QFile::remove(tix));
    auto t = Table::open(path());
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->hasIndex());
    EXPECT_TRUE(t->append({{0, num(99)}}));
}

TEST_F(TableTest, TagsCreatedAndDroppedByAnotherOpeningAreFollowed)
{
    auto a = make(ShareMode::Shared, {{"OSC", "OSC", "", true, false}});
    ASSERT_TRUE(a);
    TableOptions so;
    auto b = Table::open(path(), so);
    ASSERT_TRUE(b);
    std::mt19937 rng(9);
    for (int i = 1; i <= 10; ++i)
        ASSERT_TRUE(a->append(randomRow(rng, i)));
    // b was opened when the table had one tag. Its later writes must notice JMENO and maintain it
    // too, or the two openings would disagree.
    ASSERT_TRUE(a->createTag({"JMENO", "PRIJMENI", "", false, false})) << a->lastError().toStdString();
    for (int i = 11; i <= 20; ++i)
        ASSERT_TRUE(b->append(randomRow(rng, i))) << b->lastError().toStdString();
    ASSERT_TRUE(b->replace(3, {{1, Value("Zeman")}}));
    EXPECT_EQ(expectTagsAgree(*a), 2);
    EXPECT_EQ(expectTagsAgree(*b), 2);

    // Three refusals with different causes: a tag name already in use, a unique tag over repeated
    // values, and an unknown field. Rows other than the renamed row 3 are 19 drawn from 14 names,
    // so a repeat is certain whatever the seed.
    EXPECT_FALSE(a->createTag({"OSC", "PRIJMENI", "", false, false}));
    EXPECT_EQ(a->errorKind(), TableError::BadTag);
    EXPECT_FALSE(a->createTag({"JM2", "PRIJMENI", "", true, false}));
    EXPECT_EQ(a->errorKind(), TableError::DuplicateKey) << "repeated names refuse a unique tag";
    EXPECT_FALSE(a->createTag({"BAD", "NOSUCHFIELD+1", "", false, false}));
    EXPECT_EQ(a->errorKind(), TableError::BadExpression);

    // A reindex by the other opening: this one's order finds its place again.
    auto o = a->order(u"JMENO");
    // Leaves the order standing on its second entry, so that it has a place to lose when b
    // rebuilds the index.
    ASSERT_TRUE(o && o->first() && o->next());
    const std::uint32_t second = o->recno();
    ASSERT_TRUE(b->reindex());
    // An explicit reindex counts as a rebuild as well.
    EXPECT_EQ(b->rebuildCount(), 1);
    // Stepping back and forward again must return to the same row, although the index was replaced
    // while the order was in use.
    ASSERT_TRUE(o->prev());
    ASSERT_TRUE(o->next());
    EXPECT_EQ(o->recno(), second);

    ASSERT_TRUE(b->dropTag(u"JMENO"));
    ASSERT_TRUE(a->append(randomRow(rng, 21)));
    // Only OSC remains, which also shows that none of the refused tags above was left behind.
    EXPECT_EQ(expectTagsAgree(*a), 1);
    EXPECT_FALSE(a->order(u"JMENO"));
    // An order obtained before the tag was dropped fails instead of walking old data, and reports
    // the reason through its table.
    EXPECT_FALSE(o->first());
    EXPECT_EQ(a->errorKind(), TableError::BadTag);
}

TEST_F(TableTest, ZapAndStructureChangesRebuildTheTags)
{
    auto t = make(ShareMode::Exclusive);
    ASSERT_TRUE(t);
    std::mt19937 rng(3);
    for (int i = 1; i <= 40; ++i)
        ASSERT_TRUE(t->append(randomRow(rng, i)));
    QList<FieldDef> fewer = pracFields();
    fewer.removeAt(3);  // DPRAC: the OBD tag reads it
    ASSERT_TRUE(t->alterStructure(fewer)) << t->lastError().toStdString();
    EXPECT_FALSE(t->tagDef(u"OBD")) << "a tag over a removed field is left out";
    EXPECT_EQ(expectTagsAgree(*t), 4);
    ASSERT_TRUE(t->zap());
    EXPECT_EQ(t->recordCount(), 0u);
    EXPECT_EQ(expectTagsAgree(*t), 4);
    // Positions 0 to 2 still fit because the removed field stood behind them.
    ASSERT_TRUE(t->append({{0, num(1)}, {1, Value("Novák")}, {2, num(202502)}})) << t->lastError().toStdString();
    EXPECT_EQ(expectTagsAgree(*t), 4);
    auto shared = Table::open(path());
    EXPECT_FALSE(shared) << "still open exclusive";
    // Closing the exclusive opening is what lets the shared one succeed.
    t.reset();
    shared = Table::open(path());
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->rebuildCount(), 0);
    EXPECT_FALSE(shared->pack());
    EXPECT_EQ(shared->errorKind(), TableError::NeedsExclusive);
}

TEST_F(TableTest, ReadOnlyOpenReadsAndRefusesWrites)
{
    {
        auto t = make(ShareMode::Shared);
        ASSERT_TRUE(t->append({{0, num(1)}, {1, Value("Novák")}}));
    }
    TableOptions ro;
    ro.readOnly = true;
    auto t = Table::open(path(), ro);
    ASSERT_TRUE(t);
    // A tag can still be walked when the table is read-only; only the write below is refused.
    auto o = t->order(u"JMENO");
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->first());
    EXPECT_FALSE(t->append({{0, num(2)}}));
    EXPECT_EQ(t->errorKind(), TableError::ReadOnly);
}

TEST_F(TableTest, TemporaryTableIsRemovedWhenClosed)
{
    QString err;
    auto t = Table::createTemporary(dir.path(), {{"A", 'C', 10, 0}, {"M", 'M', 0, 0}}, "TMP", &err);
    ASSERT_TRUE(t) << err.toStdString();
    ASSERT_TRUE(t->createTag({"A", "A", "", false, false}));
    // Values run from 50 down to 1, so key order differs from record order.
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(t->append({{0, Value(QString::number(50 - i))}, {1, Value("memo")}}));
    EXPECT_EQ(expectTagsAgree(*t), 1);
    const QString p = t->path();
    EXPECT_TRUE(QFile::exists(p));
    // Written in place under its own name (no staged copies), held exclusively.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3) << QDir(dir.path()).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_FALSE(DbfFile::open(p));
    EXPECT_EQ(t->value(1, 1)->text(), QStringLiteral("memo"));
    // Closing removes everything the table put in the folder, not just the file at its path.
    t.reset();
    EXPECT_FALSE(QFile::exists(p));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // Without memo fields: in memory, only a tag's index file in the folder.
    auto u = Table::createTemporary(dir.path(), {{"A", 'C', 10, 0}}, "TMP2", &err);
    ASSERT_TRUE(u) << err.toStdString();
    EXPECT_TRUE(u->file().isInMemory());
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(u->append({{0, Value(QString::number(50 - i))}}));
    // No file exists until a tag is created, and then only the one for the index.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    ASSERT_TRUE(u->createTag({"A", "A", "", false, false}));
    EXPECT_EQ(expectTagsAgree(*u), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    u.reset();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(TableTest, CollectGivesTheRowsOfAKeyRange)
{
    auto t = make(ShareMode::Shared, {{"DOBD", "DOBD", "", false, false}});
    ASSERT_TRUE(t);
    // Spreads 60 rows evenly over six periods, ten in each: row 6 falls in 202401, row 1 in
    // 202402, row 5 in 202406.
    for (int i = 1; i <= 60; ++i)
        ASSERT_TRUE(t->append({{0, num(i)}, {2, num(202401 + i % 6)}}));
    // The order is descending, yet the ranges below are given low to high and the rows are
    // expected in ascending key order.
    auto o = t->order(u"DOBD", true);
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->first());
    const std::uint32_t at = o->recno();
    auto key = [&](int period) { return t->seekKey(u"DOBD", num(period)); };
    // Within one period the rows come by rising record number, so collect must return equal keys
    // in that order as well.
    auto want = [](int lo, int hi) {  // rows of the periods, in key order
        std::vector<std::uint32_t> r;
        for (int p = lo; p <= hi; ++p)
            for (int i = 1; i <= 60; ++i)
                if (202401 + i % 6 == p)
                    r.push_back(std::uint32_t(i));
        return r;
    };
    std::vector<std::uint32_t> got;
    // Starts as true so that the check for false proves collect wrote to it. The range holds 30
    // rows, well under the limit of 100.
    bool more = true;
    ASSERT_TRUE(o->collect(key(202402), key(202404), got, 100, &more));
    EXPECT_EQ(got, want(202402, 202404));
    EXPECT_FALSE(more);
    got.clear();
    ASSERT_TRUE(o->collect(key(202403), key(202403), got));
    EXPECT_EQ(got, want(202403, 202403));
    got.clear();
    // A range without rows is a success with an empty result, not a failure.
    ASSERT_TRUE(o->collect(key(202500), key(202600), got));
    EXPECT_TRUE(got.empty());
    // The range covers all 60 rows, so the limit of 25 cuts it short and more has to say so.
    ASSERT_TRUE(o->collect(key(202401), key(202406), got, 25, &more));
    EXPECT_EQ(got.size(), 25u);
    EXPECT_TRUE(more);
    EXPECT_EQ(o->recno(), at);  // the order stays where it was
    ASSERT_TRUE(o->next());
}

}  // namespace
}  // namespace dufo
