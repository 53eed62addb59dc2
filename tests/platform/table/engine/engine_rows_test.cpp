// The bulk row reader and writer: its fast readers and writers of field bytes give what the table
// gives, for the forms they read and for those they hand over.
#include "engine_test_support.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/query/query.h"

#include <cstring>

namespace dufo {
namespace {

using enginetest::num;

QList<FieldDef> rowFields()
{
    return {{"CASTKA", 'N', 12, 2}, {"POCET", 'N', 20, 0}, {"DATUM", 'D', 0, 0},
            {"ANO", 'L', 0, 0},     {"JMENO", 'C', 8, 0},  {"PODIL", 'F', 8, 3}};
}

class RowsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<Table> table;

    void SetUp() override
    {
        TableCreateOptions co;
        co.tags = {{"CASTKA", "CASTKA", "", false, false}};
        QString err;
        table = Table::create(dir.filePath("rows.dbf"), rowFields(), co, &err);
        ASSERT_TRUE(table) << err.toStdString();
    }

    // A blank record with `bytes` (padded with blanks or cut to the width) in one field.
    QByteArray recordWith(int field, QByteArrayView bytes) const
    {
        QByteArray rec = table->blankRecord();
        const int off = table->file().fieldOffset(field);
        const qsizetype width = table->file().fieldBytes(rec, field).size();
        for (qsizetype i = 0; i < width; ++i)
            rec[off + i] = i < bytes.size() ? bytes[i] : ' ';
        return rec;
    }
};

// Every byte form of a field reads the same through the reader as through the table: those the
// fast readers take and those they leave to the table, in any order (the reader keeps the last
// number of a field), read again at once or after others.
TEST_F(RowsTest, TheReaderGivesWhatTheTableGivesForEveryByteForm)
{
    struct Case {
        int field;
        QByteArray bytes;
    };
    const QByteArray nul4("\0\0\0\0", 4);
    const Case cases[] = {
        {0, "        1.50"}, {0, "         1.5"}, {0, "1.5         "}, {0, "       -0.50"},
        {0, "        -.50"}, {0, "            "}, {0, nul4 + "    1.25"}, {0, "       1.255"},
        {0, "      1.5e+2"}, {0, "        +1.5"}, {0, "   1 5      "}, {0, "           -"},
        {0, "           ."}, {0, "       12abc"}, {0, "    000000.5"}, {1, "99999999999999999999"},
        {1, " 999999999999999999"}, {1, "-123456789012345678"}, {1, "       0000000000042"},
        {2, "20250131"}, {2, "        "}, {2, QByteArray(8, '\0')}, {2, "20250231"},
        {2, "2025013x"}, {2, "00000101"}, {3, "T"}, {3, "y"}, {3, "F"}, {3, "?"}, {3, " "},
        {4, "Novák"}, {5, "   0.125"}, {5, "  -1.5  "}, {5, "1.25E1"}, {5, "  -2.999"}, {0, "   -12345.99"},
    };
    const RecordReader reader(*table);
    std::vector<const Case*> order;
    for (const Case& c : cases)
        order.insert(order.end(), 2, &c);
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it)
        order.push_back(&*it);
    for (const Case* read : order) {
        const Case& c = *read;
        const QByteArray rec = recordWith(c.field, c.bytes);
        const std::optional<Value> want = table->value(rec, c.field);
        ASSERT_TRUE(want.has_value()) << table->lastError().toStdString();
        const RecordView row(reader, rec);
        const Value got = row.value(c.field);
        EXPECT_EQ(got.type(), want->type()) << c.bytes.toStdString();
        EXPECT_TRUE(got == *want) << "field " << c.field << " bytes \"" << c.bytes.toStdString() << "\": "
                                  << got.text().toStdString() << " vs " << want->text().toStdString();
        switch (want->type()) {
        case Value::Type::Number:
            EXPECT_EQ(row.num(c.field).toString(), want->number().toString()) << c.bytes.toStdString();
            EXPECT_EQ(row.integer(c.field), want->number().trunc(0).toInt64()) << c.bytes.toStdString();
            break;
        case Value::Type::Date:
            EXPECT_EQ(row.date(c.field), want->date()) << c.bytes.toStdString();
            break;
        case Value::Type::Logical:
            EXPECT_EQ(row.logical(c.field), want->logical()) << c.bytes.toStdString();
            break;
        default:
            break;
        }
    }
}

// Numbers in forms other than the one the engine writes keep their place in a tag and are found
// by queries on the field, as the value they read as.
TEST_F(RowsTest, OtherNumberFormsKeyAndMatchAsTheirValue)
{
    const QByteArray forms[] = {"        1.50", "         1.5", "1.5         ", "      1.5e+0", "        +1.5"};
    for (const QByteArray& f : forms)
        ASSERT_TRUE(table->appendRecord(recordWith(0, f))) << table->lastError().toStdString();
    ASSERT_TRUE(table->append({{0, Value(Decimal::fromMantissa(2, 0))}}));

    std::vector<std::uint32_t> found;
    const QByteArray key = table->seekKey(u"CASTKA", Value(Decimal::fromMantissa(15, 1)));
    ASSERT_TRUE(table->collect(u"CASTKA", key, key, found)) << table->lastError().toStdString();
    EXPECT_EQ(found, (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
    enginetest::expectTagsAgree(*table);

    using namespace query;
    for (const bool scan : {false, true}) {
        auto rows = Query::from(Source(*table)).where(eq("CASTKA", Value(Decimal::fromMantissa(15, 1))))
                        .scanOnly(scan)
                        .rows();
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(rows->size(), 5u) << (scan ? "scan" : "tag");
    }
}

// The builder's number writer writes the bytes the table writes, and leaves to the table what
// needs rounding or does not fit.
TEST_F(RowsTest, TheBuilderWritesNumbersAsTheTableDoes)
{
    const Decimal values[] = {Decimal(0),
                              Decimal::fromMantissa(150, 2),
                              Decimal::fromMantissa(-5, 1),
                              Decimal::fromMantissa(12345, 3),  // rounded to 12.35
                              Decimal::fromMantissa(99999999999, 2),
                              Decimal::fromMantissa(999999999999LL, 2),  // too wide for N12.2
                              Decimal(-42)};
    RecordBuilder builder(*table);
    for (const Decimal& d : values) {
        for (const int field : {0, 1, 5}) {
            QByteArray want = table->blankRecord();
            const bool wantOk = table->setValue(want, field, Value(d));
            builder.start();
            const bool gotOk = builder.setNumber(field, d);
            EXPECT_EQ(gotOk, wantOk) << d.toString().toStdString() << " field " << field;
            if (wantOk)
                EXPECT_EQ(table->file().fieldBytes(builder.record(), field).toByteArray(),
                          table->file().fieldBytes(want, field).toByteArray())
                    << d.toString().toStdString() << " field " << field;
        }
    }
}

// Dates and logicals (also of a nullable field, whose null flag the table keeps) come out of the
// builder as the table writes them, and a date the field cannot hold is refused as there.
TEST_F(RowsTest, TheBuilderWritesDatesAndLogicalsAsTheTableDoes)
{
    auto t = Table::create(dir.filePath("dates.dbf"), {{"DATUM", 'D', 0, 0}, {"ANO", 'L', 0, 0},
                                                       {"KDY", 'D', 0, 0, true}, {"MOZNA", 'L', 0, 0, true}});
    ASSERT_TRUE(t);
    const Value values[] = {Value(QDate(2025, 2, 28)), Value(QDate(1, 1, 1)), Value(QDate(9999, 12, 31)),
                            Value(QDate()), Value(QDate(-5, 3, 1)), Value(true), Value(false)};
    RecordBuilder builder(*t);
    for (const Value& v : values)
        for (int field = 0; field < 4; ++field) {
            SCOPED_TRACE(v.toText().toStdString() + " field " + std::to_string(field));
            QByteArray want = builder.start();
            const bool wantOk = t->setValue(want, field, v);
            EXPECT_EQ(builder.set(field, v), wantOk);
            if (wantOk)
                EXPECT_EQ(builder.record(), want);
        }
}

// scanRows passes over deleted rows; a second table of another layout is refused, one of the
// same layout gets every appended row.
TEST_F(RowsTest, ScanSkipsDeletedRowsAndTheSecondTableMustShareTheLayout)
{
    QList<FieldDef> other = rowFields();
    other.removeLast();
    TableCreateOptions co;
    auto narrow = Table::create(dir.filePath("narrow.dbf"), other, co);
    auto copy = Table::create(dir.filePath("copy.dbf"), rowFields(), co);
    ASSERT_TRUE(narrow && copy);

    RecordBuilder builder(*table);
    EXPECT_FALSE(builder.alsoInto(narrow.get()));
    EXPECT_TRUE(builder.alsoInto(copy.get()));
    for (int i = 1; i <= 3; ++i) {
        builder.start();
        ASSERT_TRUE(builder.set(1, num(i)));
        ASSERT_TRUE(builder.append()) << table->lastError().toStdString();
    }
    ASSERT_TRUE(table->setDeleted(2, true));

    for (Table* t : {table.get(), copy.get()}) {
        std::vector<std::pair<std::uint32_t, qint64>> seen;
        const int pocet = t->fieldIndex(u"POCET");
        ASSERT_TRUE(scanRows(*t, [&](std::uint32_t recno, const RecordView& r) {
            seen.emplace_back(recno, r.integer(pocet));
        }));
        const std::vector<std::pair<std::uint32_t, qint64>> want =
            t == table.get() ? std::vector<std::pair<std::uint32_t, qint64>>{{1, 1}, {3, 3}}
                             : std::vector<std::pair<std::uint32_t, qint64>>{{1, 1}, {2, 2}, {3, 3}};
        EXPECT_EQ(seen, want) << t->tableName().toStdString();
    }
    EXPECT_EQ(narrow->recordCount(), 0u);
}

// Named fields copied into another layout: neighbours in both layouts, fields apart, a field of
// another width (converted), a name the target lacks; the target's other fields stay as they were.
TEST_F(RowsTest, TheCopierCarriesNamedFieldsIntoAnotherLayout)
{
    const QList<FieldDef> other = {{"DATUM", 'D', 0, 0},   {"ANO", 'L', 0, 0},   {"VLASTNI", 'C', 4, 0},
                                   {"CASTKA", 'N', 14, 3}, {"POCET", 'N', 20, 0}, {"JMENO", 'C', 8, 0}};
    auto target = Table::create(dir.filePath("other.dbf"), other);
    ASSERT_TRUE(target);
    QByteArray rec = table->blankRecord();
    ASSERT_TRUE(table->setValue(rec, 0, Value(Decimal::fromMantissa(-1250, 2))));
    ASSERT_TRUE(table->setValue(rec, 1, num(123456789)));
    ASSERT_TRUE(table->setValue(rec, 2, Value(QDate(2025, 2, 28))));
    ASSERT_TRUE(table->setValue(rec, 3, Value(true)));
    ASSERT_TRUE(table->setValue(rec, 4, Value(QStringLiteral("Žofie"))));
    const FieldCopier copier(*table, *target,
                             {QStringLiteral("JMENO"), QStringLiteral("ANO"), QStringLiteral("DATUM"),
                              QStringLiteral("POCET"), QStringLiteral("CASTKA"), QStringLiteral("CHYBI")});
    QByteArray out = target->blankRecord();
    ASSERT_TRUE(target->setValue(out, 2, Value(QStringLiteral("můj"))));
    copier.copy(rec, out);
    EXPECT_EQ(target->value(out, 0)->date(), QDate(2025, 2, 28));
    EXPECT_TRUE(target->value(out, 1)->logical());
    EXPECT_EQ(target->value(out, 2)->text(), QStringLiteral("můj "));
    EXPECT_EQ(target->value(out, 3)->number(), Decimal::fromMantissa(-12500, 3));
    EXPECT_EQ(target->value(out, 4)->number(), Decimal(123456789));
    EXPECT_EQ(target->value(out, 5)->text(), QStringLiteral("Žofie   "));
    EXPECT_EQ(out[0], ' ');
}

// Records gathered by the builder reach each kind of table as the same records built one by one
// do: a new temporary table (which takes the gathered bytes), one with a row already, one whose
// memory limit they pass, a file with a tag, and a second table; numbers that need rounding go
// through the table, and fields the copier converts land in the gathered record.
TEST_F(RowsTest, GatheredRecordsReachEveryTableAsRecordsBuiltOneByOne)
{
    const QList<FieldDef> wide = {{"CASTKA", 'N', 14, 3}, {"JMENO", 'C', 8, 0}};
    auto source = Table::create(dir.filePath("source.dbf"), wide);
    ASSERT_TRUE(source);
    QByteArray from = source->blankRecord();
    ASSERT_TRUE(source->setValue(from, 0, Value(Decimal::fromMantissa(-12345, 3))));
    ASSERT_TRUE(source->setValue(from, 1, Value(QStringLiteral("Žofie"))));
    const FieldCopier copier(*source, *table, {QStringLiteral("CASTKA"), QStringLiteral("JMENO")});

    // 300 records: the gathered bytes grow a few times
    const auto build = [&](RecordBuilder& b, bool gathering) {
        for (int i = 1; i <= 300; ++i) {
            char* row = gathering ? b.startRow() : nullptr;
            QByteArray* rec = gathering ? nullptr : &b.start();
            if (i % 3 == 0) {
                if (row)
                    copier.copy(from, row);
                else
                    copier.copy(from, *rec);
            } else {
                EXPECT_TRUE(b.setNumber(0, Decimal::fromMantissa(1255 + i, 3)));  // rounded by the table
            }
            EXPECT_TRUE(b.set(1, num(i)));
            EXPECT_TRUE(b.set(2, Value(QDate(2025, 1, 1).addDays(i))));
            EXPECT_TRUE(b.set(3, Value(i % 2 == 0)));
            ASSERT_TRUE(b.append());
        }
    };
    {
        RecordBuilder one(*table);
        build(one, false);
    }
    const qsizetype len = table->file().recordLength();
    QByteArray want;
    for (std::uint32_t r = 1; r <= table->recordCount(); ++r) {
        QByteArray rec;
        ASSERT_TRUE(table->readRecord(r, rec));
        want += rec;
    }
    ASSERT_EQ(want.size(), 300 * len);

    struct Case {
        const char* name;
        bool temporary, rowBefore, smallLimit;
    };
    const Case cases[] = {{"new temporary", true, false, false},
                          {"temporary with a row", true, true, false},
                          {"past the memory limit", true, false, true},
                          {"file with a tag", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Table> t;
        if (c.temporary) {
            t = Table::createTemporary(dir.path(), rowFields(), QStringLiteral("TMP"));
        } else {
            TableCreateOptions co;
            co.tags = {{"POCET", "POCET", "", false, false}};
            t = Table::create(dir.filePath("gathered.dbf"), rowFields(), co);
        }
        auto also = Table::createTemporary(dir.path(), rowFields(), QStringLiteral("ALSO"));
        ASSERT_TRUE(t && also);
        if (c.smallLimit)
            t->file().setMemoryLimit(4096);
        const QByteArray first = table->blankRecord();
        if (c.rowBefore) {
            ASSERT_EQ(t->appendRecord(first), std::optional<std::uint32_t>(1));
        }
        {
            RecordBuilder b(*t);
            ASSERT_TRUE(b.alsoInto(also.get()));
            b.gather();
            build(b, true);
            EXPECT_EQ(t->recordCount(), c.rowBefore ? 1u : 0u);  // not before flush
            ASSERT_TRUE(b.flush()) << t->lastError().toStdString();
            EXPECT_FALSE(b.alsoFailed());
        }
        for (Table* x : {t.get(), also.get()}) {
            const std::uint32_t before = x == t.get() && c.rowBefore ? 1 : 0;
            ASSERT_EQ(x->recordCount(), 300 + before);
            for (std::uint32_t r = 1; r <= 300; ++r) {
                QByteArray got;
                ASSERT_TRUE(x->readRecord(r + before, got));
                ASSERT_EQ(got, want.mid(qsizetype(r - 1) * len, len)) << "record " << r;
            }
        }
        if (!c.temporary)
            enginetest::expectTagsAgree(*t);
    }
}

// Whole records appended in one call, into tables with and without tags, exclusive, shared and
// temporary: the rows read back as written, the tags hold them, a batch of a wrong length
// appends nothing, and a repeated unique key stops the batch at that row.
TEST(BulkAppend, RowsOfOneCallReadBackAndKeepTheTags)
{
    QTemporaryDir dir;
    const QList<FieldDef> fields = {{"ID", 'N', 6, 0}, {"NAME", 'C', 8, 0}};
    struct Case {
        const char* name;
        bool temporary;
        ShareMode share;
        bool tags;
    };
    const Case cases[] = {{"plain", false, ShareMode::Exclusive, false},
                          {"temporary", true, ShareMode::Exclusive, false},
                          {"tagged", false, ShareMode::Exclusive, true},
                          {"shared", false, ShareMode::Shared, true},
                          {"sharedplain", false, ShareMode::Shared, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".dbf"));
        std::unique_ptr<Table> t;
        QString err;
        if (c.temporary) {
            t = Table::createTemporary(dir.path(), fields, QStringLiteral("TMP"), &err);
        } else {
            TableCreateOptions co;
            co.share = c.share;
            if (c.tags)
                co.tags = {{"ID", "ID", "", true, false}, {"NAME", "NAME", "", false, false}};
            t = Table::create(path, fields, co, &err);
        }
        ASSERT_TRUE(t) << err.toStdString();
        const qsizetype len = t->file().recordLength();
        auto row = [&](int id, const char* name) {
            QByteArray r = t->blankRecord();
            EXPECT_TRUE(t->setValue(r, 0, num(id)) && t->setValue(r, 1, Value(QString::fromLatin1(name))));
            return r;
        };
        ASSERT_EQ(t->appendRecord(row(1, "first")), std::optional<std::uint32_t>(1));
        QByteArray deleted = row(2, "b");
        deleted[0] = '*';
        const QByteArray batch = row(3, "c") + deleted + row(4, "d");
        EXPECT_EQ(t->appendRecords(batch), std::optional<std::uint32_t>(2)) << t->lastError().toStdString();
        EXPECT_FALSE(t->appendRecords(QByteArrayView(batch).first(batch.size() - 1)));
        EXPECT_EQ(t->errorKind(), TableError::BadValue);
        ASSERT_EQ(t->recordCount(), 4u);
        for (std::uint32_t r = 2; r <= 4; ++r) {
            QByteArray got;
            ASSERT_TRUE(t->readRecord(r, got));
            EXPECT_EQ(got, batch.mid(qsizetype(r - 2) * len, len)) << "record " << r;
        }
        if (c.tags) {
            enginetest::expectTagsAgree(*t);
            EXPECT_FALSE(t->appendRecords(row(5, "e") + row(2, "x") + row(6, "f")));
            EXPECT_EQ(t->errorKind(), TableError::DuplicateKey);
            EXPECT_EQ(t->recordCount(), 5u);
            enginetest::expectTagsAgree(*t);
        }
        const std::uint32_t count = t->recordCount();
        ASSERT_TRUE(t->close()) << t->lastError().toStdString();
        if (!c.temporary) {
            TableOptions ro;
            ro.readOnly = true;
            auto again = Table::open(path, ro, &err);
            ASSERT_TRUE(again) << err.toStdString();
            EXPECT_EQ(again->recordCount(), count);
            EXPECT_EQ(*again->isDeleted(3), true);
            if (c.tags)
                enginetest::expectTagsAgree(*again);
        }
    }
}

}  // namespace
}  // namespace dufo
