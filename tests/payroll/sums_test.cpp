// Component numbering and the sums of the month's rows into the working records.

#include "payroll/compute/components.h"
#include "payroll_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

// Holds what one nacti_slm call needs: the roles in the company environment, the code list and a
// working row for employee 1. The role numbers lie below 200, so their amounts enter S100 as well
// as their own columns: 2000 on component 150 reaches both kcdovol and S100.
struct Summing {
    Company c;
    MemoryComponents slm;
    WorkingRows prac_v;

    Summing()
    {
        c.env.roles.ddov = 150;
        c.env.roles.ddovp = 151;
        c.env.roles.dsva = 152;
        c.env.roles.dpren = 153;
        c.env.roles.dnaho = {160, 161};
        // CHODD is 8 hours a day. The sums use it where a holiday or absence row has days but no
        // hours, so 2 days on component 150 become 16 in dovolmh.
        c.employee(1, {{"CHODD", 8}});
        prac_v.create(1, c.env, true);
        // Both 310 and 320 are percent components, but the insert copies the row before lsku is
        // set, so only 320 carries lsku 2 and keeps its entered amount.
        ComponentInfo percent;
        percent.ltyp = QStringLiteral("P");
        slm.rows.insert(310, percent);
        percent.lsku = 2;
        slm.rows.insert(320, percent);
        // An in-kind component that is taxed and enters the health base but not the social one;
        // without this row nothing would set S495 and S496 apart.
        ComponentInfo inKind;
        inKind.sl_natp = true;
        inKind.sl_dp = true;
        inKind.sl_zp = true;
        slm.rows.insert(420, inKind);
    }

    // Takes the rows by reference because percent amounts are written back into them. The result
    // is the working row of employee 1, whichever employees the rows belong to.
    PracRecord& sum(std::vector<WageRow>& rows, bool currentMonth = true)
    {
        nacti_slm(rows, currentMonth, prac_v, c.env, slm.lookup());
        return *prac_v.find(1);
    }
};

// The sums take sickness days from these dates, counting only those inside the month; an invalid
// end date gives no days.
WageRow dated(int component, const Decimal& amount, const QDate& from, const QDate& to)
{
    WageRow w = wage(1, component, amount);
    w.datod = from;
    w.datdo = to;
    return w;
}

// The stored amount is put in on purpose, so that a test can tell whether the sums replaced it or
// let it stand.
WageRow percentRow(int component, const char* percent, const Decimal& stored)
{
    WageRow w = wage(1, component, stored);
    w.dproc = dec(percent);
    return w;
}

}  // namespace

TEST(ComponentNumbers, RangesAndRoles)
{
    struct Case {
        int n;
        ComponentRange range;
    };
    // The numbers sit mostly at the edges of ranges and in the gaps between them. 80 and 88 are
    // picked out of the span where 1 and 199 are base wage, so a check by bounds alone would
    // misplace them.
    const std::vector<Case> ranges = {
        {-3, ComponentRange::None}, {0, ComponentRange::None}, {1, ComponentRange::BaseWage},
        {80, ComponentRange::Unpaid80}, {88, ComponentRange::Absence88},
        {199, ComponentRange::BaseWage}, {200, ComponentRange::Compensation},
        {399, ComponentRange::Supplement}, {400, ComponentRange::None},
        {401, ComponentRange::CarBenefit}, {410, ComponentRange::Severance},
        {439, ComponentRange::OtherIncome}, {440, ComponentRange::TaxedOnly},
        {450, ComponentRange::None}, {460, ComponentRange::None},
        {470, ComponentRange::LifeInsurance}, {475, ComponentRange::None},
        {600, ComponentRange::None}, {641, ComponentRange::Benefit},
        {700, ComponentRange::Deduction}, {899, ComponentRange::AfterNet},
        {900, ComponentRange::None},
    };
    for (const Case& k : ranges)
        EXPECT_EQ(componentRange(k.n), k.range) << k.n;

    ComponentRoles roles;
    roles.ddov = 150;
    // Blanks around a number are dropped, and so are the empty entry and x1, without losing the
    // numbers that follow them.
    roles.dnaho = ComponentList::parse(QStringLiteral(" 160, 161,,x1, 162 ")).numbers();
    EXPECT_EQ(roles.dnaho, (QList<int>{160, 161, 162}));
    EXPECT_EQ(componentRole(150, roles), ComponentRole::Holiday);
    EXPECT_EQ(componentRole(161, roles), ComponentRole::OtherCompensation);
    EXPECT_EQ(componentRole(0, roles), ComponentRole::None);  // a role field at 0 names nothing
    // No role field names 81, 643 or 644: these numbers have their roles regardless of the
    // settings.
    EXPECT_EQ(componentRole(81, roles), ComponentRole::UnpaidLeave);
    EXPECT_EQ(componentRole(643, roles), ComponentRole::SicknessWithDays);
    EXPECT_EQ(componentRole(644, roles), ComponentRole::SicknessAmount);
    EXPECT_EQ(componentRole(651, roles), ComponentRole::None);

    EXPECT_TRUE(slm::isEnterable(429));
    EXPECT_FALSE(slm::isEnterable(430));
    EXPECT_FALSE(slm::isEnterable(400));
}

TEST(ComponentSums, PercentSupplementsOfTheBase)
{
    Summing s;
    // The base is 900 + 300 = 1200. The second supplement is 12.5 percent of that, 150, and not of
    // 1320, so supplements do not build on each other.
    std::vector<WageRow> rows = {wage(1, 100, 900), wage(1, 120, 300), percentRow(310, "10", 55),
                                 percentRow(310, "12.5", 0), percentRow(320, "10", 77)};
    PracRecord& r = s.sum(rows);
    EXPECT_EQ(rows[2].dcastka, Decimal(120));
    EXPECT_EQ(rows[3].dcastka, Decimal(150));
    EXPECT_EQ(rows[4].dcastka, Decimal(77));  // base 2: the entered amount
    // 1200 + 120 + 150 + 77 = 1547; S100 leaves the supplements out.
    expectColumns(r, {{"S100", "1200"}, {"S400", "1547"}, {"S495", "1547"}, {"S496", "1547"}});

    // Outside the current month the stored amounts stand.
    Summing t;
    std::vector<WageRow> old = {wage(1, 100, 900), percentRow(310, "10", 55)};
    t.sum(old, false);
    // Recomputing would give 10 percent of 900, that is 90.
    EXPECT_EQ(old[1].dcastka, Decimal(55));
}

TEST(ComponentSums, DaysHoursAndMoney)
{
    // One month with a row for nearly every kind of component, so that an amount landing in a
    // wrong column changes a total below.
    Summing s;
    std::vector<WageRow> rows = {
        wage(1, 0, 100, 2),                                   // no component: nothing
        wage(1, 80, 500, dec("2.5"), 20),                     // unpaid leave: whole days, no money
        wage(1, 88, 0, 1),                                    // absence, hours from the days
        wage(1, 110, 20000, 3, 0),                            // worked days without hours
        wage(1, 120, 5000, 0, 30),
        wage(1, 150, 2000, 2, 0),                             // holiday below 200
        wage(1, 151, 1000, 1, 8),
        wage(1, 152, 900, 1, 0),
        wage(1, 153, 700, dec("1.5"), 0),
        wage(1, 160, 400, 1, 4),
        wage(1, 250, 300),
        wage(1, 401, 1000),
        wage(1, 410, 6000),
        wage(1, 420, 800),                                    // in kind: taxed, health base only
        wage(1, 430, 200),                                    // no code-list row
        wage(1, 445, 100),
        wage(1, 470, 300),
        wage(1, 472, 200),
        wage(1, 475, 999),                                    // tax-exempt: nothing
        dated(641, 1500, QDate(2025, 2, 25), QDate(2025, 3, 5)),
        dated(642, 100, QDate(2025, 3, 10), QDate()),         // no end date: no days
        wage(1, 644, 50),
        wage(1, 700, 1000),
        wage(1, 790, 500),
        wage(1, 850, 250),
        wage(1, 891, 40),
        wage(1, 899, 600),
    };
    PracRecord& r = s.sum(rows);
    // Days are cut to whole numbers only after the hours are worked out: 1.5 days on 153 give
    // prekd 1 but prekh 12. S496 exceeds S495 by the 800 in kind. The sickness of 25 February to 5
    // March counts 5 days, those in March. pripl is 1650 of sickness plus 250 and 600; the 40 on
    // 891 stays out, as the 500 on 790 stays out of nedopl.
    expectColumns(r, {
        {"neplacd", "2"}, {"neplach", "20"}, {"dny_80", "2"},
        {"neomld", "1"}, {"neomlh", "8"}, {"dny_88", "1"},
        {"odprd", "3"}, {"odprh", "30"},
        {"dovolm", "2"}, {"dovolmh", "16"}, {"kcdovol", "2000"},
        {"dovolp", "1"}, {"dovolph", "8"}, {"kcdovolp", "1000"},
        {"svatm", "1"}, {"svatmh", "8"}, {"kcsvat", "900"},
        {"prekd", "1"}, {"prekh", "12"}, {"kcprek", "700"},
        {"nahod", "1"}, {"nahoh", "4"}, {"kcnaho", "400"},
        {"S100", "30000"}, {"S200", "300"}, {"S400", "30300"},
        {"S490p", "2100"}, {"S495", "31600"}, {"S496", "32400"},
        {"S410", "6000"}, {"S600p", "6000"},
        {"s470", "300"}, {"s471", "200"},
        {"dny_nem", "5"}, {"kcnemoc", "1650"}, {"s641", "1500"},
        {"pripl", "2500"}, {"nedopl", "1000"}, {"s899", "600"},
        {"vyplata", "T"}, {"sdpp", "0"},
    });

    // The statistic rows of the record.
    const auto stats = statisticRows(r);
    EXPECT_EQ(stats[0].component, kStatCalendarDays);
    EXPECT_EQ(stats[4].component, kStatWorked);
    // Worked pay is S400 less the pay for holiday, public holiday, obstacles and other
    // compensation, which leaves 20000 + 5000 + 300 = 25300.
    EXPECT_EQ(stats[4].amount, Decimal(30300 - 2000 - 1000 - 900 - 700 - 400));
    EXPECT_EQ(stats[4].days, Decimal(3));
    EXPECT_EQ(stats[5].hours, Decimal(16));
    EXPECT_EQ(stats[1].days, Decimal(5));
}

TEST(ComponentSums, PaidFlagAndAgreements)
{
    Summing s;
    std::vector<WageRow> exempt = {wage(1, 475, 999)};
    EXPECT_FALSE(s.sum(exempt).vyplata);
    // A row on 790 marks the employee as paid although it adds nothing to nedopl, while the exempt
    // 475 above did not.
    std::vector<WageRow> correction = {wage(1, 790, 500)};
    PracRecord& r = s.sum(correction);
    EXPECT_TRUE(r.vyplata);
    EXPECT_EQ(r.nedopl, Decimal(0));

    Summing a;
    // The employment type is read from the working row during the sum, so it has to be set before
    // the call. With type 3 the base wage and the supplement both go to sdpp.
    a.prac_v.find(1)->cpom = 3;
    std::vector<WageRow> rows = {wage(1, 100, 8000), wage(1, 300, 1000)};
    EXPECT_EQ(a.sum(rows).sdpp, Decimal(9000));

    // With an empty list and no holiday role a row numbered 0 with days feeds nothing.
    Company c;
    c.employee(1);
    WorkingRows prac_v;
    prac_v.create(1, c.env, true);
    // If a holiday role left at 0 matched component 0, these 3 days would turn up in dovolm.
    std::vector<WageRow> zero = {wage(1, 0, 0, 3)};
    nacti_slm(zero, true, prac_v, c.env, {});
    expectColumns(*prac_v.find(1), {{"dovolm", "0"}, {"nahod", "0"}, {"odprd", "0"}});
}

TEST(ComponentSums, RowOfAnUnknownEmployee)
{
    Summing s;
    // The unknown employee comes first, to show that the row after it is still summed. Two
    // messages appear, one for the missing employee and one for the missing working row.
    std::vector<WageRow> rows = {wage(77, 100, 1000), wage(1, 100, 500)};
    s.sum(rows);
    ASSERT_EQ(s.c.dialogs.messages().size(), 2);
    EXPECT_EQ(s.c.dialogs.messages()[0].box.text, QStringLiteral("Pracovník 77 není v seznamu."));
    EXPECT_EQ(s.c.dialogs.messages()[1].box.text,
              QStringLiteral("NACTI_SLM - nenašel pracovníka 77 v PRAC_V."));
    EXPECT_EQ(s.c.dialogs.messages()[1].box.icon, ui::Icon::Stop);
    EXPECT_EQ(s.prac_v.find(1)->S400, Decimal(500));

    // An employee with rows but no working row gets one, not in employment.
    s.c.employee(2);
    // Employee 2 is known to the company but was not put into prac_v, so the sum creates the row
    // itself.
    std::vector<WageRow> late = {wage(2, 100, 700)};
    s.sum(late);
    ASSERT_NE(s.prac_v.find(2), nullptr);
    EXPECT_FALSE(s.prac_v.find(2)->ve_stavu);
    EXPECT_EQ(s.prac_v.find(2)->S400, Decimal(700));
}

TEST(ComponentSums, SickPayItems)
{
    FieldRow item = FieldRow::ofTable(u"NEMDATA", {
        {"DPRAC", 1}, {"DSLM", 641}, {"DATOD", Value(QDate(2025, 3, 3))},
        {"DATDO", Value(QDate(2025, 3, 9))}, {"DCASTKA", Value(dec("1234.50"))},
        {"HOD_CELKEM", 24}, {"DDNU", 7}});
    std::vector<WageRow> rows = sickPayRows(item);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].dhod, Decimal(24));

    // The isolation amount becomes a second row on 651 and does not change the first one.
    item.set(u"KARANTENA", true);
    item.set(u"IZOLACKA", true);
    item.set(u"IZ_OD", QDate(2025, 3, 3));
    item.set(u"IZ_DO", QDate(2025, 3, 5));
    item.set(u"DCASTKA_IZ", 600);
    rows = sickPayRows(item);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].dslm, 651);
    EXPECT_EQ(rows[1].dcastka, Decimal(600));

    // The item counts as sickness; the isolation row is a benefit paid with the net pay.
    Summing s;
    // 1234.50 + 600 = 1834.50 in pripl, while kcnemoc and s641 hold the sickness alone.
    PracRecord& r = s.sum(rows);
    expectColumns(r, {{"dny_nem", "7"}, {"kcnemoc", "1234.50"}, {"pripl", "1834.50"},
                      {"s641", "1234.50"}});
}
