// The generated records: every layout against the dictionary, and a record moved through a
// FieldRow and through a work area.

#include "records/all.h"

#include "dictionary/layouts.h"
#include "platform/table/engine/session.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <cstring>
#include <set>
#include <type_traits>

using namespace dufo;

namespace {

template <class T> bool memberTypeFits(char type)
{
    switch (type) {
    case 'C':
    case 'M':
        return std::is_same_v<T, QString>;
    case 'N':
    case 'F':
    case 'Y':
        return std::is_same_v<T, Decimal>;
    case 'I':
        return std::is_same_v<T, int>;
    case 'D':
        return std::is_same_v<T, QDate>;
    case 'T':
        return std::is_same_v<T, QDateTime>;
    case 'L':
        return std::is_same_v<T, bool>;
    default:
        return false;
    }
}

// A value for every field that differs from field to field and fits the field.
template <class R> R filled()
{
    R r;
    R::forEachField([&](const auto& f) {
        using T = typename std::decay_t<decltype(f)>::value_type;
        // Values follow from the field's position and stay short enough for narrow fields. For
        // index 3 a number is 4.5 with decimals and 4 without, and a text is "Ž3", cut to "Ž" in a
        // field of width 1. The accented letter also tests the text encoding.
        const int i = f.index;
        if constexpr (std::is_same_v<T, QString>)
            f.of(r) = (QStringLiteral("Ž") + QString::number(i)).left(f.type == 'M' ? 100 : f.width);
        else if constexpr (std::is_same_v<T, Decimal>)
            f.of(r) = f.decimals > 0 ? Decimal::fromMantissa(10 * (i % 9 + 1) + 5, 1) : Decimal(i % 9 + 1);
        else if constexpr (std::is_same_v<T, int>)
            f.of(r) = 1000 + i;
        else if constexpr (std::is_same_v<T, QDate>)
            f.of(r) = QDate(2025, 1, 1).addDays(i);
        else if constexpr (std::is_same_v<T, QDateTime>)
            f.of(r) = QDateTime(QDate(2025, 3, 1), QTime(8, 30, i % 60));
        else
            f.of(r) = true;
    });
    return r;
}

// Texts as a table gives them back: C fields padded with blanks to their width.
template <class R> R padded(R r)
{
    R::forEachField([&](const auto& f) {
        // The type test has to be if constexpr, since leftJustified exists only for texts. The
        // inner test then leaves memos alone, which have no fixed width.
        if constexpr (std::is_same_v<typename std::decay_t<decltype(f)>::value_type, QString>)
            if (f.type == 'C')
                f.of(r) = f.of(r).leftJustified(f.width, u' ');
    });
    return r;
}

}  // namespace

TEST(Records, EveryLayoutIsGeneratedAsTheDictionaryHasIt)
{
    std::set<QString> generated;
    // The lambda runs once per record type, so a return or a failed ASSERT inside it ends only
    // that record and the next one is still checked.
    rec::forEachRecord([&]<class R>() {
        const QString layout = QString::fromLatin1(R::kLayout);
        SCOPED_TRACE(layout.toStdString());
        // Entered before the dictionary is consulted, so result sets count as generated too.
        generated.insert(layout);
        std::vector<int> positions;
        R::forEachField([&](const auto& f) {
            using T = typename std::decay_t<decltype(f)>::value_type;
            EXPECT_TRUE(memberTypeFits<T>(f.type)) << f.name << " of type " << f.type;
            EXPECT_EQ(f.view(), QString::fromLatin1(f.name));
            EXPECT_EQ(f.size, int(std::strlen(f.name)));
            positions.push_back(f.index);
        });
        // Fatal, because the loop below indexes positions; together they require the fields to be
        // visited in order 0, 1, 2 without gaps.
        ASSERT_EQ(int(positions.size()), R::kFieldCount);
        for (int i = 0; i < R::kFieldCount; ++i)
            EXPECT_EQ(positions[std::size_t(i)], i);

        const QList<FieldSpec> dictionary = layoutFields(layout);
        if (dictionary.isEmpty())
            return;  // a result set of its own subsystem
        const QList<FieldSpec> fields = rec::layout<R>();
        ASSERT_EQ(fields.size(), dictionary.size());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            EXPECT_EQ(fields[i].name, dictionary[i].name);
            EXPECT_EQ(fields[i].type, dictionary[i].type) << fields[i].name.toStdString();
            EXPECT_EQ(fields[i].width, dictionary[i].width) << fields[i].name.toStdString();
            EXPECT_EQ(fields[i].decimals, dictionary[i].decimals) << fields[i].name.toStdString();
        }
    });
    // The opposite direction: a dictionary layout without a record would not be noticed in the
    // loop above.
    for (const QString& name : layouts::layoutNames())
        EXPECT_TRUE(generated.count(name)) << name.toStdString() << " has no record";
}

TEST(Records, DescriptorsNameTheirFieldsAtCompileTime)
{
    // A name cut to ten characters, a C++ word, and a declared lower-case name.
    static_assert(rec::DOD::F::dftp_tolbe.width > 0);
    EXPECT_STREQ(rec::DOD::F::dftp_tolbe.name, "DFTP_TOLBE");
    // The member needs the underscore because export is a C++ keyword; the field name stays
    // without it.
    EXPECT_STREQ(rec::UCTO::F::export_.name, "EXPORT");
    EXPECT_EQ(rec::UCTO::F::export_.type, 'L');
    EXPECT_STREQ(rec::PRAC::F::cdpppr.name, "CDPPPR");
    static_assert(std::is_same_v<decltype(rec::TRVDATA{}.vyz_bezne), Decimal>);
    static_assert(rec::TRVDATA::F::vyz_bezne.decimals == 2);
    // A descriptor stands for its name where a name is asked for.
    const QStringView name = rec::DOD::F::dobdz;
    // The descriptor converts to a string view by itself, which lets it be passed wherever a field
    // name is expected.
    EXPECT_EQ(name, u"DOBDZ");
}

TEST(Records, RoundTripThroughFieldRow)
{
    const rec::PRAC r = filled<rec::PRAC>();
    const FieldRow row = rec::toRow(r);
    ASSERT_EQ(row.size(), rec::PRAC::kFieldCount);
    EXPECT_EQ(row.name(0), QStringLiteral("COBDZ"));
    EXPECT_EQ(row.get(u"cpri"), Value(r.cpri));
    EXPECT_EQ(rec::fromRow<rec::PRAC>(row), r);

    // A row of other fields: the fields it has are read (any case), the rest keep their values;
    // written back, only its own fields change.
    FieldRow part;
    // Two fields of PRAC in different letter case, and JINE, which PRAC does not have.
    part.with(u"ccis", Value(Decimal(77))).with(u"CPRI", Value(QStringLiteral("Nová"))).with(u"JINE", Value(1));
    rec::PRAC back = r;
    rec::read(back, part);
    EXPECT_EQ(back.ccis, Decimal(77));
    EXPECT_EQ(back.cpri, QStringLiteral("Nová"));
    EXPECT_EQ(back.cjme, r.cjme);
    back.ccis = 78;
    rec::write(back, part);
    // Writing back adds none of the record's other fields to the row, and JINE keeps its 1.
    EXPECT_EQ(part.size(), 3);
    EXPECT_EQ(part.num(u"CCIS"), Decimal(78));
    EXPECT_EQ(part.integer(u"JINE"), 1);

    rec::nuluj(back);
    EXPECT_EQ(back, rec::PRAC{});
    // An emptied record must look like a blank row of the table, checked here on one field.
    EXPECT_EQ(rec::toRow(back).get(u"CCIS"), FieldRow::ofTable(u"PRAC").get(u"CCIS"));
}

TEST(Records, RoundTripThroughWorkArea)
{
    DataSessions sessions;
    DataSession& s = sessions.defaultSession();
    WorkArea* area = s.createCursor(QStringLiteral("PRAC"), rec::tableFields<rec::PRAC>());
    ASSERT_TRUE(area) << s.lastError().toStdString();

    const rec::PRAC r = filled<rec::PRAC>();
    ASSERT_TRUE(rec::append(*area, r)) << area->lastError().toStdString();
    ASSERT_TRUE(area->goTop());
    rec::PRAC back;
    ASSERT_TRUE(rec::read(back, *area));
    // The area returns C texts padded to their width, so the original has to be padded before
    // comparing.
    EXPECT_EQ(back, padded(r));
    // Holds because the cursor was created from this record's own fields in the same order.
    EXPECT_EQ(area->fieldIndex(rec::PRAC::F::cpri), rec::PRAC::F::cpri.index);
    EXPECT_EQ(area->value(rec::PRAC::F::cpri), Value(padded(r).cpri));

    // A number, an emptied date and a false logical: replace has to store empty values too and not
    // pass over them.
    back.ccis = Decimal(4711);
    back.cdatk = QDate();
    back.cvyr = false;
    ASSERT_TRUE(rec::replace(*area, back));
    rec::PRAC again;
    ASSERT_TRUE(rec::read(again, *area));
    EXPECT_EQ(again, back);

    // At end of file the fields read empty and the read fails.
    area->skip(1);
    ASSERT_TRUE(area->eof());
    EXPECT_FALSE(rec::read(again, *area));
    // The failed read has cleared the record; it does not leave the values read before.
    EXPECT_EQ(again, rec::PRAC{});
    EXPECT_FALSE(rec::replace(*area, back));
}

TEST(Records, AreaOfOtherFieldsTakesTheSharedOnes)
{
    DataSessions sessions;
    DataSession& s = sessions.defaultSession();
    WorkArea* area = s.createCursor(QStringLiteral("VYBER"),
                                    {{QStringLiteral("DPRAC"), 'N', 10, 0},
                                     {QStringLiteral("DCASTKA"), 'C', 12, 0},  // another type
                                     {QStringLiteral("X"), 'C', 3, 0}});
    ASSERT_TRUE(area);
    rec::MESDATA m;
    m.dprac = 12;
    // 150050 with two decimals is 1500.50, which the C field DCASTKA has to take as text.
    m.dcastka = Decimal::fromMantissa(150050, 2);
    m.dslm = 100;
    // DSLM has no field in the area and is left out without making the append fail.
    ASSERT_TRUE(rec::append(*area, m));
    EXPECT_EQ(area->value(u"DCASTKA")->text().trimmed(), QStringLiteral("1500.50"));
    EXPECT_EQ(area->value(u"X")->text().trimmed(), QString());

    rec::MESDATA back;
    // Neither the 100 set in m nor the default 0, so the check below shows that reading left this
    // member untouched.
    back.dslm = 5;
    ASSERT_TRUE(rec::read(back, *area));
    EXPECT_EQ(back.dprac, Decimal(12));
    EXPECT_EQ(back.dslm, Decimal(5)) << "a field the area lacks keeps its value";
}

TEST(Records, PatchWritesOnlyItsFields)
{
    DataSessions sessions;
    DataSession& s = sessions.defaultSession();
    WorkArea* area = s.createCursor(QStringLiteral("VYPLATC"), rec::tableFields<rec::VYPLATY>());
    ASSERT_TRUE(area);
    using F = rec::VYPLATY::F;
    // Holds only the fields that were set, unlike a record, which has a value for each one.
    rec::Patch<rec::VYPLATY> p;
    p.set(F::dprac, 7).set(F::dcastka, Decimal::fromMantissa(1234, 2)).set(F::trv_id, QStringLiteral("A1"));
    ASSERT_TRUE(rec::append(*area, p));
    // The same row made by hand: a blank row with those three fields.
    ASSERT_TRUE(area->append({{area->fieldIndex(u"DPRAC"), Value(Decimal(7))},
                              {area->fieldIndex(u"DCASTKA"), Value(Decimal::fromMantissa(1234, 2))},
                              {area->fieldIndex(u"TRV_ID"), Value(QStringLiteral("A1"))}}));
    QByteArray first, second;
    // Compares the raw bytes of records 1 and 2, so a difference in a field nobody set would show
    // as well.
    ASSERT_TRUE(area->table().readRecord(1, first));
    ASSERT_TRUE(area->table().readRecord(2, second));
    EXPECT_EQ(first, second);

    FieldRow row = FieldRow::fromLayout(rec::layout<rec::VYPLATY>());
    // DSLM is not in the patch, so this 9 must survive the write.
    row.set(u"DSLM", Value(Decimal(9)));
    rec::write(p, row);
    EXPECT_EQ(row.num(u"DPRAC"), Decimal(7));
    EXPECT_EQ(row.num(u"DSLM"), Decimal(9));
}

TEST(Records, SingleFieldsAndNames)
{
    using F = rec::NEMDATA::F;
    FieldRow row = FieldRow::ofTable(u"NEMDATA", {{"HOD_CELKEM", Value(Decimal(16))}, {"IZOLACKA", Value(true)}});
    EXPECT_EQ(rec::get(row, F::hod_celkem), Decimal(16));
    EXPECT_TRUE(rec::get(row, F::izolacka));
    EXPECT_EQ(rec::get(FieldRow(), F::iz_od), QDate()) << "a missing field reads empty";
    EXPECT_TRUE(rec::set(row, F::dprac, Decimal(3)));
    EXPECT_EQ(row.num(u"DPRAC"), Decimal(3));
    FieldRow empty;
    // A row without the field cannot take the value, and set reports it by returning false.
    EXPECT_FALSE(rec::set(empty, F::dprac, Decimal(3)));

    rec::UCTO u;
    // Access by name at run time ignores letter case and uses the field name, not the member name
    // export_.
    EXPECT_TRUE(rec::set(u, u"export", Value(true)));
    EXPECT_TRUE(u.export_);
    // The integer is converted to the member's type, so md reads back as a Decimal.
    EXPECT_TRUE(rec::set(u, u"Md", Value(qint64(12))));
    EXPECT_EQ(u.md, Decimal(12));
    EXPECT_EQ(rec::get(u, u"MD"), Value(Decimal(12)));
    EXPECT_FALSE(rec::set(u, u"NOSUCH", Value(1)));
    EXPECT_TRUE(rec::get(u, u"NOSUCH").isNull());
}

namespace {
// Adds nothing of its own: the fields and nacti, uloz and nuluj come from the base.
class benefit : public rec::Record<rec::BENEFITY> {};
}  // namespace

TEST(Records, RecordObjectsLoadStoreAndClear)
{
    DataSessions sessions;
    DataSession& s = sessions.defaultSession();
    WorkArea* area = s.createCursor(QStringLiteral("BENEFITY"), rec::tableFields<rec::BENEFITY>());
    ASSERT_TRUE(area);
    // Padded beforehand, so that what is loaded can be compared directly.
    const rec::BENEFITY stored = padded(filled<rec::BENEFITY>());
    ASSERT_TRUE(rec::append(*area, stored));

    benefit b;
    ASSERT_TRUE(b.nacti(*area));
    // The cast compares the record part of the object with a plain record.
    EXPECT_EQ(static_cast<const rec::BENEFITY&>(b), stored);
    b.nuluj();
    EXPECT_EQ(static_cast<const rec::BENEFITY&>(b), rec::BENEFITY{});
    // Stores the emptied object over the current record; the next line loads it again to show that
    // the stored values were replaced.
    ASSERT_TRUE(b.uloz(*area));
    ASSERT_TRUE(b.nacti(*area));
    // Empty C fields come back as blanks of full width, so an empty record has to be padded as
    // well.
    EXPECT_EQ(static_cast<const rec::BENEFITY&>(b), padded(rec::BENEFITY{}));
}
