// The working record and the frame of the computation: loading, the calendar, the old-age
// contribution and its excess, the car minimum, net pay, and repeated runs.

#include "payroll_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {
// Short form of a true field value for the initialiser lists below.
const Value T(true);

// Only loads the row; nothing is computed until the caller runs vypocet, so a test can check the
// loaded state or change the bases first.
prac loaded(Company& c, const FieldRow& row)
{
    prac p(c.env);
    p.nacti(&row);
    return p;
}
}  // namespace

TEST(WorkingRecord, ColumnsInCreationOrder)
{
    const auto columns = pracColumns();
    // An assertion that stops the test, since the checks below index into the list. A new column
    // changes this count.
    ASSERT_EQ(columns.size(), 156u);
    EXPECT_STREQ(columns.front().name, "cobdz");
    // The index counts from 0, so this is the column standing right before S100.
    EXPECT_STREQ(columns[pracColumnIndex(u"S100") - 1].name, "sazba_zp");
    EXPECT_STREQ(columns.back().name, "sdpp");
    const QList<FieldSpec> layout = pracVLayout();
    EXPECT_EQ(layout[2].name, QStringLiteral("CPRI"));
    EXPECT_EQ(layout[2].width, 22);
    // Column names are found without regard to case; the set of sp_ANO below relies on the same
    // rule and lands in the member SP_ano.
    EXPECT_EQ(pracColumnIndex(u"s490P"), pracColumnIndex(u"S490p"));

    PracRecord r;
    EXPECT_TRUE(r.set(u"sp_ANO", true));
    EXPECT_TRUE(r.SP_ano);
    EXPECT_TRUE(r.set(u"S400", Value(qint64(1234))));
    EXPECT_EQ(r.S400, Decimal(1234));
    // An unknown name is reported by the return value: set gives false and get a null value.
    EXPECT_FALSE(r.set(u"NOSUCH", 1));
    EXPECT_TRUE(r.get(u"NOSUCH").isNull());
}

// Both end days count: from 10 to 30 April is 21 days, from 10 to 15 April is 6. An invalid QDate
// stands for an open end, and a span wholly outside the month gives 0, not a negative number.
TEST(WorkingRecord, CalendarDaysInEmployment)
{
    struct Case {
        const char* name;
        qint64 ccis;
        QDate start, end;
        int days;
    };
    const std::vector<Case> cases = {
        {"began on the 10th of a 30-day month", 1, QDate(2025, 4, 10), QDate(), 21},
        {"ended the month before", 1, QDate(2020, 1, 1), QDate(2025, 3, 31), 0},
        {"began and ended inside the month", 1, QDate(2025, 4, 10), QDate(2025, 4, 15), 6},
        {"began after the month", 1, QDate(2025, 5, 1), QDate(), 0},
        {"no dates", 1, QDate(), QDate(), 30},
        {"employee number 0: the days of the month", 0, QDate(2025, 4, 10), QDate(), 30},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Company c(202504);
        prac p(c.env);
        FieldRow row = FieldRow::ofTable(u"PRAC", {{"CCIS", Value(qint64(k.ccis))},
                                                    {"CDATZ", Value(k.start)},
                                                    {"CDATK", Value(k.end)}});
        // Only loading comes before the count, so kal_dny depends on the loaded number and dates
        // and not on a computed month.
        p.nacti(&row);
        EXPECT_EQ(p.kal_dny(), k.days);
    }

    // Ended the month before: not in employment.
    Company c(202504);
    // The same employment end through the whole computation: the 0 days reach dny_pp and clear
    // ve_stavu.
    const MonthResult r = runMonth(c, {"", {{"CDATK", Value(QDate(2025, 3, 31))}}, {}, {}});
    expectColumns(r.record, {{"dny_pp", "0"}, {"ve_stavu", "F"}});

    // Employee number 0 is not in the employee table: the loaded days stay (0).
    Company z(202504);
    prac p(z.env);
    // Loading without a row leaves the employee number at 0. kal_dny would give 30 for it, as the
    // case above shows, but vypocet does not put that count into dny_pp for a number missing from
    // the table.
    p.nacti(nullptr);
    p.vypocet();
    EXPECT_EQ(p.dny_pp, Decimal(0));
    EXPECT_FALSE(p.ve_stavu);
}

TEST(WorkingRecord, Loading)
{
    Company c;
    // CZDAN 1 makes the employee unsigned, so vyp_d is false and both codpoc and the child amount
    // of 1267 are loaded as 0. The month fields HOD_PRE to DNY_NEM have distinct values, so that a
    // mix-up between them shows.
    FieldRow& e = c.employee(1, {{"CCISH", 9}, {"CZDAN", 1}, {"CODPOCD", 500}, {"CDAN_ZV", 1267},
                                 {"CZAL", 2000}, {"HOD_PRE", 12}, {"DNY_PLNEM", 3}, {"DNY_PZP", 4},
                                 {"DNY_NEM", 5}, {"CTITL", "Ing."}, {"CTYRI_N", T},
                                 {"ZP_ODECET", T}, {"CPRI", "Dlouhopříjmenný-Novotný-Svoboda"}});

    // From the employee table.
    prac p = loaded(c, e);
    expectColumns(p, {{"cobdz", "202503"}, {"vyp_d", "F"}, {"codpoc", "0"}, {"cdan_zv", "0"},
                      {"czal", "2000"}, {"hod_pre", "12"}, {"dny_plnem", "3"}, {"dny_pzp", "4"},
                      {"dny_nem", "5"}, {"dny_mes", "31"}, {"ctyri_n", "T"}});
    EXPECT_EQ(p.dat1, QDate(2025, 3, 1));
    EXPECT_EQ(p.dat2, QDate(2025, 3, 31));
    // The daily minimum is the monthly 20800 over the 31 days of March, 670.967..., rounded to two
    // decimals.
    EXPECT_EQ(p.mden, dec("670.97"));
    EXPECT_EQ(p.dmzda, Decimal(20800));
    EXPECT_EQ(p.ctitl, QStringLiteral("Ing."));
    EXPECT_TRUE(p.zp_odecet);

    // From a working row built by the run: the advance is copied, the month fields are not.
    FieldRow working = workingRowFromEmployee(e, 202503, true).toRow();
    // A value other than the employee's 5, which proves that the days come from the working row
    // and not from the employee table.
    working.set(u"DNY_NEM", 2);
    prac q = loaded(c, working);
    expectColumns(q, {{"czal", "2000"}, {"hod_pre", "0"}, {"dny_plnem", "0"}, {"dny_pzp", "0"},
                      {"dny_nem", "2"}});
    EXPECT_EQ(working.text(u"CPRI").size(), 31);  // the row keeps the text; the table cuts it

    // Signed: only the old child amount is cleared.
    Company s;
    // The same amounts without CZDAN: the credit of 2570 and the child amount of 1267 stay, and
    // only codpocd drops from 500 to 0.
    FieldRow& signedRow = s.employee(1, {{"CCISH", 9}, {"CODPOCD", 500}, {"CDAN_ZV", 1267}});
    prac r = loaded(s, signedRow);
    expectColumns(r, {{"vyp_d", "T"}, {"codpoc", "2570"}, {"codpocd", "0"}, {"cdan_zv", "1267"}});

    // An employee missing from the employee table keeps a cleared record.
    FieldRow stranger = FieldRow::ofTable(u"PRAC", {{"CCIS", 77}, {"CTITL", "Bc."}, {"CTYRI_N", T}});
    // Only the number is taken from the row. The title and the flag it carries are not loaded,
    // because employee 77 cannot be found in the table.
    prac m = loaded(s, stranger);
    EXPECT_EQ(m.ccis, Decimal(77));
    EXPECT_TRUE(m.ctitl.isEmpty());
    EXPECT_FALSE(m.ctyri_n);
}

TEST(WorkingRecord, PeriodWithoutDaysDividesNothing)
{
    // A record outside the employee table keeps its loaded days; a month of no days gives a
    // daily minimum of 0 and no minimum base.
    Company c(0);
    FieldRow row = FieldRow::ofTable(u"PRAC", {{"CCIS", 5}, {"DNY_PP", 10}});
    prac p = loaded(c, row);
    EXPECT_EQ(p.dny_mes, Decimal(0));
    EXPECT_EQ(p.mden, Decimal(0));
    // vstup holds the bases as the caller gives them; vypocet reads them from there and writes its
    // results to S495 and S496 of the record. A test that wants other bases has to set vstup.
    p.S400 = 10000;
    p.vstup.S495 = 10000;
    p.vstup.S496 = 10000;
    p.vypocet();
    EXPECT_EQ(p.dny_pp, Decimal(10));
    // With a daily minimum of 0 the base stays at the given 10000 and is not raised, hence no
    // top-up in S782.
    EXPECT_EQ(p.S496, Decimal(10000));
    EXPECT_EQ(p.S782, Decimal(0));

    // A period 13 is December.
    Company d(202513);
    prac q(d.env);
    q.nacti(nullptr);
    EXPECT_EQ(q.dat1, QDate(2025, 12, 1));
    EXPECT_EQ(q.dny_mes, Decimal(31));
}

TEST(WorkingRecord, OldAgeContributionAndItsExcess)
{
    // The excess is what the year's total, this month included, has above 50000, but at most this
    // month's amounts: 45000 + 4000 + 2000 gives 1000, while 52000 before the month gives the
    // whole 6000. It is added to the bases: 40000 + 1000 = 41000. The last case pays out 40000
    // less 7.1 % and 4.5 % of 41000 (2911 and 1845) and the tax 6150 - 2570 = 3580, which is
    // 31664; the 1000 of insurance is taxed but not paid in cash.
    const std::vector<MonthCase> cases = {
        {"percent of the gross, rounded down", {{"CDPP", T}, {"CDPPPR", dec("3.5")}},
         {wage(1, 100, 33333)},
         {{"dppcas", "1166"}, {"dppzak", "0"}, {"S495", "33333"}}},
        {"5000 below the limit: the excess is 1000",
         {{"CDPP", T}, {"CDPPPR", 10}, {"K_PENZ_PR", 45000}},
         {wage(1, 100, 40000), wage(1, 470, 2000)},
         {{"dppcas", "4000"}, {"s470", "2000"}, {"dppzak", "1000"}, {"S495", "41000"},
          {"S496", "41000"}, {"S490", "41000"}, {"zakl_dp", "41000"}}},
        {"limit already reached: this month's contribution and life insurance",
         {{"CDPP", T}, {"CDPPPR", 10}, {"K_PENZ_PR", 52000}},
         {wage(1, 100, 40000), wage(1, 470, 2000)},
         {{"dppzak", "6000"}, {"S495", "46000"}}},
        {"percent above the maximum is cut to it",
         {{"CDPP", T}, {"CDPPPR", 10}, {"CDPPMAX", 3000}},
         {wage(1, 100, 40000)},
         {{"dppcas", "3000"}}},
        {"minimum plus one-off amount above the maximum still wins",
         {{"CDPP", T}, {"CDPPPR", 10}, {"CDPPMAX", 3000}, {"CDPPMIN", 2500}, {"CDPPMINJ", 1000}},
         {wage(1, 100, 40000)},
         {{"dppcas", "3500"}}},
        {"no percent: the minimum and the one-off amount",
         {{"CDPP", T}, {"CDPPMIN", 500}, {"CDPPMINJ", 300}},
         {wage(1, 100, 40000)},
         {{"dppcas", "800"}}},
        {"without the flag nothing is contributed", {{"CDPPPR", 10}, {"CDPPMIN", 500}},
         {wage(1, 100, 40000)},
         {{"dppcas", "0"}}},
        {"taxed life insurance enters both bases and the tax base", {},
         {wage(1, 100, 40000), wage(1, 471, 1000)},
         {{"s471", "1000"}, {"S495", "41000"}, {"S496", "41000"}, {"S490", "41000"},
          {"S600", "31664"}}},
    };
    for (const MonthCase& m : cases) {
        // A new company for each case, so that no employee or result of one case reaches the next.
        Company c;
        expectColumns(runMonth(c, m).record, m.expected, m.name);
    }
}

TEST(WorkingRecord, CarBenefitMinimum)
{
    // The raised amount is written back to cpripoc and goes into the social, health and tax bases
    // alike. Zero means no car and must not be raised to the minimum, or everybody would be taxed
    // on 1000 more.
    const std::vector<MonthCase> cases = {
        {"600 counts as 1000", {{"CPRIPOC", 600}}, {wage(1, 100, 30000)},
         {{"cpripoc", "1000"}, {"S495", "31000"}, {"S496", "31000"}, {"S490", "31000"}}},
        {"0 stays 0", {{"CPRIPOC", 0}}, {wage(1, 100, 30000)},
         {{"cpripoc", "0"}, {"S495", "30000"}, {"S490", "30000"}}},
        {"above the minimum as it is", {{"CPRIPOC", 4500}}, {wage(1, 100, 30000)},
         {{"cpripoc", "4500"}, {"S495", "34500"}, {"S490", "34500"}}},
    };
    for (const MonthCase& m : cases) {
        Company c;
        expectColumns(runMonth(c, m).record, m.expected, m.name);
    }
}

TEST(WorkingRecord, NetPayAndDeductions)
{
    Company c;
    c.employee(1, {{"CZAL", 2000}, {"CDAN_ZV", 3127}, {"CPDUCHSLSP", T}});
    prac p = loaded(c, c.employees.rows[0]);  // loaded from the employee table: the advance counts
    p.S400 = 15000;
    p.vstup.S495 = 15000;
    p.vstup.S496 = 15000;
    // These two go to different sums. S600 is 15000 - 1065 + 975 - 936 + 3127 + 700 = 17801, so
    // S600p is part of the net pay. nedoplc is the advance 2000, nedopl 300 and the top-up 522,
    // together 2822, and is kept apart from the net.
    p.S600p = 700;
    p.nedopl = 300;
    p.vypocet();
    // SP 1065, pensioner's discount 975, ZP up to 20800: 936 and top-up 522; tax 2250 - 2570,
    // bonus 3127
    expectColumns(p, {{"S550", "1065"}, {"S551", "975"}, {"S560", "936"}, {"S782", "522"},
                      {"S596", "3127"}, {"S600", "17801"}, {"nedoplc", "2822"}});
}

TEST(WorkingRecord, RunningTwiceGivesTheSameMonth)
{
    // Every addition to the bases is in play at once, so one that is applied twice shows up: the
    // car raised from 600 to 1000, the excess 49000 + 1200 + 300 - 50000 = 500, and the taxed life
    // insurance 500. With the given 12000 this makes 14000. The health base is then lifted to
    // 20800, and the top-up is 9 % of the missing 6800, which is 612.
    Company c;
    c.employee(1, {{"CPRIPOC", 600}, {"CDPP", T}, {"CDPPPR", 10}, {"K_PENZ_PR", 49000},
                   {"CDAN_ZV", 1267}, {"MVZ_ANO", "M"}});
    FieldRow row = workingRowFromEmployee(c.employees.rows[0], 202503, true).toRow();
    row.set(u"S400", 12000);
    row.set(u"S495", 12000);
    row.set(u"S496", 12000);
    row.set(u"S471", 500);
    row.set(u"S470", 300);

    prac p = loaded(c, row);
    p.vypocet();
    // A copy of the record part, taken before the second run overwrites p.
    const PracRecord first = p;
    expectColumns(first, {{"dppcas", "1200"}, {"dppzak", "500"}, {"S495", "14000"},
                          {"S496", "20800"}, {"S782", "612"}, {"S490", "14000"}});
    // Has to start again from the bases in vstup. Starting from its own results it would add the
    // same 2000 once more and give 16000.
    p.vypocet();
    for (const PracColumn& col : pracColumns())
        EXPECT_EQ(col.get(p), col.get(first)) << col.name;

    // A caller that sets the bases again gets the month of those bases.
    p.S400 = 30000;
    p.vstup.S495 = 30000;
    p.vstup.S496 = 30000;
    p.vypocet();
    // The reference for the reused record: the same row with only the gross and the bases changed,
    // loaded into a new record. Whatever the earlier runs left behind in p shows as a difference
    // in some column.
    FieldRow fresh = row;
    fresh.set(u"S400", 30000);
    fresh.set(u"S495", 30000);
    fresh.set(u"S496", 30000);
    prac q = loaded(c, fresh);
    q.vypocet();
    for (const PracColumn& col : pracColumns())
        EXPECT_EQ(col.get(p), col.get(q)) << col.name;
    // The excess grows with the wage: 10 % of 30000 and the 300 make 3300, and 49000 + 3300 is
    // 2300 above the limit.
    EXPECT_EQ(q.S495, Decimal(33800));  // 30000, car 1000, excess 2300, life insurance 500

    // Not insured in the second run: the discounts of the first do not stay.
    Company d;
    // A small-scope employment with both discount flags. At 8000 the insurance applies and the
    // pensioner's discount is 6.5 %, 520; at 4000 the social base falls to 0, and everything
    // derived from it has to be cleared, not just left uncomputed.
    d.employee(1, {{"CPOM", 1}, {"M_ROZSAH", T}, {"CPDUCHSLSP", T}, {"CPZAMSLSP", T}});
    prac s = loaded(d, workingRowFromEmployee(d.employees.rows[0], 202503, true).toRow());
    s.S400 = s.vstup.S495 = s.vstup.S496 = 8000;
    s.vypocet();
    EXPECT_EQ(s.S551, Decimal(520));
    s.S400 = s.vstup.S495 = s.vstup.S496 = 4000;
    s.vypocet();
    expectColumns(s, {{"S495", "0"}, {"S551", "0"}, {"sleva_sp", "0"}, {"slv_65_sp", "0"},
                      {"mvz_ano", ""}});
}

// Guards against telling new bases from old ones by comparing them with the last result: in both
// cases the second input equals a computed value, so such a comparison would take it for
// unchanged.
TEST(WorkingRecord, ARepeatedRunStartsFromTheCallersBases)
{
    // A caller's new bases count as given, also when they equal what the last run computed.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, Value>> employee;
        int firstBases, secondSocial, secondHealth;
    };
    // In the first case 30000 and the car gave 31000, and the caller then sets 31000 itself. In
    // the second the health base was lifted from 13600 to 20800, and the caller then sets 20800.
    const Case cases[] = {
        {"the car on bases set to the last result", {{"CPRIPOC", 1000}}, 30000, 31000, 31000},
        {"a health base set to the minimum", {}, 13600, 13600, 20800},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Company c;
        c.employee(1, k.employee);
        FieldRow row = workingRowFromEmployee(c.employees.rows[0], 202503, true).toRow();
        row.set(u"S400", k.firstBases);
        row.set(u"S495", k.firstBases);
        row.set(u"S496", k.firstBases);
        prac p = loaded(c, row);
        p.vypocet();
        // S400 stays at the first value here and in the row below, so the two records differ only
        // in how they came to the second bases.
        p.vstup.S495 = k.secondSocial;
        p.vstup.S496 = k.secondHealth;
        p.vypocet();

        // The row is changed only after p has finished both runs; the fresh record then meets the
        // second bases as its first ones.
        row.set(u"S495", k.secondSocial);
        row.set(u"S496", k.secondHealth);
        prac fresh = loaded(c, row);
        fresh.vypocet();
        for (const PracColumn& col : pracColumns())
            EXPECT_EQ(col.get(p), col.get(fresh)) << col.name;
    }
    // The figures of the two cases: 31000 and the car; 20800 needs no top-up.
    Company c;
    c.employee(1, {{"CPRIPOC", 1000}});
    FieldRow row = workingRowFromEmployee(c.employees.rows[0], 202503, true).toRow();
    row.set(u"S400", 30000);
    row.set(u"S495", 31000);
    row.set(u"S496", 31000);
    prac car = loaded(c, row);
    car.vypocet();
    // The car is added again, 31000 + 1000, even though 31000 is also what the run before would
    // have produced from 30000.
    EXPECT_EQ(car.S495, Decimal(32000));
    Company d;
    d.employee(1);
    FieldRow low = workingRowFromEmployee(d.employees.rows[0], 202503, true).toRow();
    low.set(u"S400", 13600);
    low.set(u"S495", 13600);
    low.set(u"S496", 13600);
    prac minimum = loaded(d, low);
    minimum.vypocet();
    EXPECT_EQ(minimum.S782, Decimal(648));  // 9 % of the 7200 short of the minimum
    // Only the health base is replaced. With it at the minimum nothing is missing, so the top-up
    // of the first run must go back to 0.
    minimum.vstup.S496 = 20800;
    minimum.vypocet();
    EXPECT_EQ(minimum.S782, Decimal(0));
}
