// The close's rules on single rows: balances of deductions, postings into UCTO, the employees'
// holiday and cumulative fields, the day counts of fmuzavm.
#include "close_fixture.h"

#include "payroll/close/close_rows.h"
#include "payroll/close/close_steps.h"
#include "payroll/posting/posting.h"

#include <QTemporaryDir>

namespace dufo::test {
namespace {

using closing::Deduction;

// The parse result is dereferenced unchecked, so the text must be a valid decimal literal.
Decimal dec(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

// book() returns the change and also applies it to `now`. An unpaid current maintenance raises the
// arrears: 3000 due less 2000 paid gives +1000. Payments on arrears or on a claim lower their
// balance by the whole amount, so 700 gives -700.
TEST(DeductionBalance, EachKindMovesItsBalance)
{
    struct Case {
        const char* what;
        int type;
        bool arrearsPart;
        const char* amount;
        const char* change;  // of VYZ_NEDOPL (types 0, 1) or POHL_ZBYT
    };
    const Case cases[] = {
        {"current maintenance, part paid", 0, false, "2000", "1000"},
        {"current maintenance, nothing paid", 0, false, "0", "3000"},
        {"current maintenance, paid whole", 0, false, "3000", "0"},
        {"arrears part of a current maintenance", 0, true, "700", "-700"},
        {"maintenance arrears", 1, false, "400", "-400"},
        {"claim", 3, false, "500", "-500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Deduction d;
        d.trv_typ = c.type;
        d.vyz_bezne = dec("3000");
        // Both balances start at different nonzero values, so a change booked to the wrong one, or
        // one that overwrites instead of adding, shows up.
        d.before = d.now = {dec("100"), dec("9000"), dec("2000"), true};
        EXPECT_EQ(d.book(dec(c.amount), c.arrearsPart), dec(c.change));
        EXPECT_TRUE(d.touched);
        // Types 0 and 1 move the arrears and must leave POHL_ZBYT at 9000. The claim moves
        // POHL_ZBYT instead: 9000 less 500 is 8500.
        if (c.type <= 1) {
            EXPECT_EQ(d.now.vyz_nedopl, dec("100") + dec(c.change));
            EXPECT_EQ(d.now.pohl_zbyt, dec("9000"));
        } else {
            EXPECT_EQ(d.now.pohl_zbyt, dec("9000") + dec(c.change));
        }
    }
}

// The base deduction meets every condition for owing its current amount in March 2025. The checks
// after it break one condition at a time.
TEST(DeductionBalance, OwedWithoutARowOnlyWhenInForce)
{
    Deduction d;
    d.trv_typ = 0;
    d.pocitat = true;
    d.dslm = 761;
    d.vyz_bezne = dec("3000");
    d.dat_dor = QDate(2025, 3, 5);
    EXPECT_TRUE(d.owesCurrent(Period(202503)));
    // The delivery on 5 March 2025 falls after the whole of February, while a delivery within the
    // month itself already counts for March.
    EXPECT_FALSE(d.owesCurrent(Period(202502)));  // delivered later
    Deduction invalid = d;
    invalid.neplat = true;
    Deduction fixed = d;
    fixed.pocitat = false;
    Deduction claim = d;
    claim.trv_typ = 2;
    // Each copy differs from `d` in a single field, so a false result can only come from that
    // field.
    for (const Deduction& x : {invalid, fixed, claim})
        EXPECT_FALSE(x.owesCurrent(Period(202503)));
}

// Lines with the same text, centre and account are netted into one row on the side that is left
// over. A group whose debit equals its credit gives no row.
TEST(LedgerRows, GroupsCancelOrLeaveTheirDifference)
{
    std::vector<PostingLine> lines = {
        {521, 2, dec("30000"), {}, QStringLiteral("01 Hrubá mzda"), 1, 0},
        {331, 0, {}, dec("30000"), QStringLiteral("01 Hrubá mzda"), 0, 0},
        {331, 0, dec("30000"), {}, QStringLiteral("01 Hrubá mzda"), 1, 0},  // cancels the credit above
        {336, 0, {}, dec("3375"), QStringLiteral("05 Zdravotní pojištění zaměstnance s velmi dlouhým textem"), 0, 0},
        {336, 0, dec("1000"), {}, QStringLiteral("05 Zdravotní pojištění zaměstnance s velmi dlouhým textem"), 1, 0},
    };
    closing::LedgerGroups groups;
    for (const PostingLine& l : lines)
        groups.add(l.pozn, l.str, l.ucet, l.md, l.dal);
    const auto rows = groups.rows(Period(202503), QDate(2025, 4, 2));
    // Five lines form three groups. Account 331 has 30000 on both sides and vanishes, so 521 and
    // 336 remain.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ucet, 521);
    EXPECT_EQ(rows[0].str, 2);
    EXPECT_EQ(rows[0].md, dec("30000"));
    EXPECT_TRUE(rows[0].dal.isZero());
    // The leading number of the text, "01 ", is dropped and the prefix with the period takes its
    // place.
    EXPECT_EQ(rows[0].pozn, QStringLiteral("MZDY-2025/03-Hrubá mzda"));
    EXPECT_EQ(rows[1].ucet, 336);
    EXPECT_TRUE(rows[1].md.isZero());
    // The credit of 3375 less the debit of 1000 stays on the credit side as 2375, and the debit is
    // left zero rather than holding its own 1000.
    EXPECT_EQ(rows[1].dal, dec("2375"));
    // The prefix takes 13 characters, which leaves 27 for the text itself.
    EXPECT_EQ(rows[1].pozn, QStringLiteral("MZDY-2025/03-Zdravotní pojištění zaměstn"));  // cut to 40
    EXPECT_EQ(rows[1].obdobi, 202503);
    EXPECT_EQ(rows[1].dat, QDate(2025, 4, 2));
}

TEST(DayCounts, OnlyFewerHolidaysThanDaysUpTo23)
{
    struct Case {
        DayCounts counts;
        bool valid;
    };
    // The days must be 1 to 23 and the holidays from 0 to one less than the days. {23, 22} sits on
    // both upper limits, {24, 1} breaks the first and {20, 20} the second.
    const Case cases[] = {{{21, 0}, true}, {{23, 22}, true}, {{1, 0}, true},  {{24, 1}, false},
                          {{0, 0}, false}, {{20, 20}, false}, {{5, 7}, false}, {{20, -1}, false}};
    // An empty error text means the counts are accepted.
    for (const Case& c : cases)
        EXPECT_EQ(dayCountsError(c.counts).isEmpty(), c.valid) << c.counts.dnum << "/" << c.counts.dnus;
    // The first number counts weekdays with the holidays still in it: April 2025 has 22 days from
    // Monday to Friday, two of them the Easter holidays.
    EXPECT_EQ(fmuzavmDefaults(Period(202504), nullptr), (DayCounts{22, 2}));
    EXPECT_EQ(fmuzavmDefaults(Period(202503), nullptr), (DayCounts{21, 0}));
}

struct EmployeeMonthTest : CloseFixture {};

// The month's amounts are added to the running totals and then zeroed. The same record is
// evaluated as January and as a later month, because only the hours carried from earlier months
// depend on that.
TEST_F(EmployeeMonthTest, HolidayAndYearValuesAddUpMonthFieldsGo)
{
    add("PRAC", employee(7, 3)
                    .with(u"CDOVOLV", n(40)).with(u"CDOVOLM", n(8)).with(u"CDOVOLP", n(4))
                    .with(u"CDOVOLVS", n(8)).with(u"CDOVOLMS", n(4)).with(u"CDOVOLPS", n(2))
                    .with(u"K_ZAKL_SP", n(1000)).with(u"ZAKL_SP", n(500)).with(u"K_PENZ_PR", n(10))
                    .with(u"PENZ_PRIP", n(5)).with(u"ZIV_POJ", n(3)).with(u"CODPRH", n(10)));
    Table& prac = open("PRAC").table();
    // Hours of earlier months by employee number. The key must be the number of the employee added
    // above, or his 20 hours would not be found.
    const QHash<qint64, Decimal> earlier{{7, dec("20")}};
    QByteArray record;
    ASSERT_TRUE(prac.readRecord(1, record));
    const RecordReader reader(prac);
    for (bool january : {false, true}) {
        SCOPED_TRACE(january);
        std::map<QString, Decimal> v;
        for (const auto& [field, value] : closing::EmployeeClose(prac, january, earlier).values(RecordView(reader, record)))
            v[prac.fields().at(field).name] = value.number();
        // Several month fields flow into one total: 40 + 8 + 4 = 52 here, and 10 + 5 + 3 = 18 for
        // K_PENZ_PR below.
        EXPECT_EQ(v["CDOVOLV"], dec("52"));
        EXPECT_EQ(v["CDOVOLVS"], dec("14"));  // last year's remainder taken this month counts too
        EXPECT_EQ(v["K_ZAKL_SP"], dec("1500"));
        EXPECT_EQ(v["K_PENZ_PR"], dec("18"));
        EXPECT_EQ(v["K_HOD_ODP"], dec("10"));
        // January starts the year afresh with the month's 10 hours. In other months the 20 earlier
        // hours are added, which makes 30.
        EXPECT_EQ(v["K_HOD_DPP"], january ? dec("10") : dec("30"));
        for (const char* zero : {"CDOVOLM", "CDOVOLMS", "CDOVOLP", "CDOVOLPS", "ZAKL_SP", "CODPRH", "PENZ_PRIP"})
            EXPECT_TRUE(v[QString::fromLatin1(zero)].isZero()) << zero;
    }
}

// The close copies computed rows into new records field by field, taking the bytes of a value
// that repeats from the row before; every record must come out as Table::append writes the values.
TEST(ColumnCopy, RecordsAsAppendWritesTheValues)
{
    QTemporaryDir dir;
    const QList<FieldDef> fields = {{"TYP", 'C', 6, 0}, {"CASTKA", 'N', 8, 2}, {"DATOD", 'D', 8, 0},
                                    {"RUCNE", 'L', 1, 0}, {"HODIN", 'N', 6, 1}};
    auto from = Table::create(dir.filePath(QStringLiteral("from")), fields);
    // the target: other widths and places, a field of its own left blank
    auto copied = Table::create(dir.filePath(QStringLiteral("copied")),
                                {{"JINE", 'N', 4, 0}, {"HODIN", 'N', 9, 3}, {"CASTKA", 'N', 8, 2}, {"TYP", 'C', 4, 0},
                                 {"DATOD", 'D', 8, 0}, {"RUCNE", 'L', 1, 0}});
    auto appended = Table::create(dir.filePath(QStringLiteral("appended")), copied->fields());
    ASSERT_TRUE(from && copied && appended);
    // A null pointer means that the field is not written at all, which differs from writing "0".
    struct Row { const char* typ; const char* castka; QDate datod; bool rucne; const char* hodin; };
    const Row rows[] = {
        {"MZDA", "100.50", QDate(2025, 3, 1), false, "8"},
        {"MZDA", "100.50", QDate(2025, 3, 1), false, "8"},    // all repeated
        {"PRIPL", "0", QDate(), true, "8"},                    // all but one changed
        {"MZDA", "100.50", QDate(2025, 3, 1), false, "7.5"},  // back to the first
        {nullptr, nullptr, QDate(), false, nullptr},           // blank texts and numbers
        {nullptr, nullptr, QDate(), false, nullptr},
    };
    for (const Row& r : rows) {
        FieldValues v;
        if (r.typ)
            v.emplace_back(0, Value(QString::fromLatin1(r.typ)));
        if (r.castka)
            v.emplace_back(1, Value(dec(r.castka)));
        v.emplace_back(2, Value(r.datod));
        v.emplace_back(3, Value(r.rucne));
        if (r.hodin)
            v.emplace_back(4, Value(dec(r.hodin)));
        ASSERT_TRUE(from->append(v));
    }
    // Pairs of source and target field index, for example HODIN from 4 to 1. Target field 0, JINE,
    // is in no pair and so must stay blank in both tables.
    const std::vector<std::pair<int, int>> pairs = {{0, 3}, {1, 2}, {2, 4}, {3, 5}, {4, 1}};
    closing::ColumnCopy copy(*from, *copied, pairs, true);
    RecordBuilder builder(*copied);
    // Both targets are filled in the same pass, so record r of one belongs to record r of the
    // other.
    ASSERT_TRUE(scanRows(*from, [&](std::uint32_t, const RecordView& row) {
        ASSERT_TRUE(copy.copy(row, builder));
        ASSERT_TRUE(copied->appendRecord(builder.record()));
        FieldValues v;
        for (const auto& [source, target] : pairs)
            v.emplace_back(target, row.value(source));
        ASSERT_TRUE(appended->append(v));
    }));
    // An ASSERT inside the lambda leaves only the lambda, so the count confirms that all six rows
    // arrived before they are compared.
    ASSERT_EQ(copied->recordCount(), 6u);
    QByteArray a, b;
    for (std::uint32_t r = 1; r <= 6; ++r) {
        ASSERT_TRUE(copied->readRecord(r, a));
        ASSERT_TRUE(appended->readRecord(r, b));
        // Raw bytes are compared, not decoded values, so padding, decimals and blanks must agree
        // too. TYP shrinks from 6 to 4 characters and HODIN grows from one decimal to three, so
        // plain copying of the source bytes would fail.
        EXPECT_EQ(a, b) << r;
    }
}

}  // namespace
}  // namespace dufo::test
