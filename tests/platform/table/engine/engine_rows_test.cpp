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
// fast readers take and those they leave to the table.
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
        {4, "Novák"}, {5, "   0.125"}, {5, "  -1.5  "}, {5, "1.25E1"},
    };
    const RecordReader reader(*table);
    for (const Case& c : cases) {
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

}  // namespace
}  // namespace dufo
