// Permanent deductions and garnishments. Small amounts keep the arithmetic easy to follow:
// S = 600 (subsistence 200 + housing 400); in March 2020, before the fractions changed,
// C1 = 400 (two thirds), C2 = 100 (a quarter of it), with two dependants NZ = 600.

#include "payroll/compute/money.h"
#include "payroll_fixture.h"

#include <QStringList>

using namespace dufo;
using namespace dufo::test;

namespace {

const Value T(true);

// The default delivery date lies before March 2020, the period used by most cases, so the row is
// computed. A date after the period switches it to the stored 999, which makes a wrongly used
// stored amount easy to spot in a result.
TrvRow claim(const char* id, int kind, const Decimal& remainder, const QDate& delivered = QDate(2020, 1, 10))
{
    TrvRow t;
    t.trv_id = QString::fromLatin1(id);
    t.dprac = 1;
    t.dslm = 750;
    t.pocitat = true;
    t.trv_typ = kind;
    t.pohl_zbyt = remainder;
    t.dat_dor = delivered;
    t.dcastka = 999;  // whatever was stored: a computed row does not use it
    return t;
}

// Built on claim() with a remainder of 0, so it inherits the employee, the computed flag and the
// delivery date of 10 January 2020. Component 740 replaces 750, which also decides its place among
// rows delivered on the same day.
TrvRow maintenance(const char* id, const Decimal& current, const Decimal& arrears = 0)
{
    TrvRow t = claim(id, kMaintenance, 0);
    t.dslm = 740;
    t.vyz_bezne = current;
    t.vyz_nedopl = arrears;
    t.dcastka = current;
    return t;
}

// No kind, delivery date or computed flag is set here, so the row stays outside the thirds and its
// component decides the effect: 760 lowers the pay, 850 raises it, 470 and 650 are left out.
TrvRow fixed(const char* id, int component, const Decimal& amount)
{
    TrvRow t;
    t.trv_id = QString::fromLatin1(id);
    t.dprac = 1;
    t.dslm = component;
    t.dcastka = amount;
    return t;
}

// What one run() leaves behind: the result rows, the figures they were computed from, the pay
// remaining in S900 and the number of messages shown during that run alone.
struct Garnished {
    std::vector<TrvResult> rows;
    GarnishmentFigures f;
    Decimal s900;
    int messages = 0;

    // "id=amount" per result row, "id=amount/1" for a row of kind 1 (arrears)
    QString text() const
    {
        // The rows are listed in the order they were returned. The expected strings run by
        // delivery date, undated rows first, and then by component: M (740) stands before A (750)
        // of the same day, but after claims delivered earlier.
        QStringList parts;
        for (const TrvResult& r : rows)
            parts << r.trv_id + QLatin1Char('=') + r.dcastka.toString()
                    + (r.trv_typ == kMaintenanceArrears ? QStringLiteral("/1") : QString());
        return parts.join(QLatin1Char(' '));
    }
};

// One company in March 2020 whose environment lives across calls of run(). Cases that must not
// influence each other, for example through the rule-of-four switch, need a Garnishing of their
// own.
struct Garnishing {
    Company c{202003};
    Garnishing(const Decimal& exZm = 200, const Decimal& exNnb = 400)
    {
        c.env.dod.ex_zm = exZm;
        c.env.dod.ex_nnb = exNnb;
    }

    Garnished run(const Decimal& net, const std::vector<TrvRow>& rows,
                  const std::vector<std::pair<const char*, Value>>& employee = {{"POC_OSOB", 2}})
    {
        // The employee is created by the first call only. Later calls on the same object ignore
        // the employee argument, so a case with other attributes needs a new Garnishing.
        if (c.employees.rows.isEmpty())
            c.employee(1, employee);
        prac p(c.env);
        p.nacti(&c.employees.rows[0]);
        // The net pay is set directly instead of being computed from wages. S900 must start at the
        // same value, since the deductions are taken from it and the supplements added to it.
        p.S600 = net;
        p.S900 = net;
        // The dialogs collect messages over all runs, so the count of this run is the difference
        // before and after.
        const auto before = c.dialogs.messages().size();
        Garnished g;
        g.rows = napln_trv(p, rows, &g.f);
        g.s900 = p.S900;
        g.messages = static_cast<int>(c.dialogs.messages().size() - before);
        return g;
    }
};

std::string str(const QString& s) { return s.toStdString(); }

}  // namespace

// With net 2000, NZ is 400 + 2 x 100 = 600, which leaves 1400. The part split into thirds is
// capped at 1.5 x 600 = 900, so T = 900 in thirds of 300 and the surplus Z = 500. With net 1200
// the remaining 600 is under the cap, so Z = 0.
TEST(Garnishments, NonSeizableAmountAndThirds)
{
    struct Case {
        const char* name;
        Decimal net;
        std::vector<std::pair<const char*, Value>> employee;
        const char* nz;
        const char* t;
        const char* z;
        const char* t1;
        const char* t3;
    };
    const std::vector<Case> cases = {
        {"net 2000, two dependants", 2000, {{"POC_OSOB", 2}}, "600", "900", "500", "300", "300"},
        {"net 1200: all of the rest in thirds", 1200, {{"POC_OSOB", 2}}, "600", "600", "0", "200", "200"},
        {"net at the non-seizable amount", 600, {{"POC_OSOB", 2}}, "600", "0", "0", "0", "0"},
        {"without the basic amount and dependants", 800, {{"ZAKLNEZ_NE", T}}, "0", "800", "0", "266", "268"},
        {"surplus rounded up", dec("2000.40"), {{"POC_OSOB", 2}}, "600", "900", "501", "300", "300"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Garnishing g;
        const Garnished r = g.run(k.net, {}, k.employee);
        // C1 and C2 stay 400 and 100 in every case, also with ZAKLNEZ_NE: that flag takes the
        // basic amount out of NZ but does not change C1 itself.
        EXPECT_EQ(r.f.c1, Decimal(400));
        EXPECT_EQ(r.f.c2, Decimal(100));
        EXPECT_EQ(r.f.nz, dec(k.nz));
        EXPECT_EQ(r.f.t, dec(k.t));
        EXPECT_EQ(r.f.z, dec(k.z));
        EXPECT_EQ(r.f.t1, dec(k.t1));
        // T2 equals T1, both rounded down to whole units, and T3 takes the rest: 800 gives 266,
        // 266 and 268.
        EXPECT_EQ(r.f.t2, dec(k.t1));
        EXPECT_EQ(r.f.t3, dec(k.t3));
    }
}

// At net 2000 the most that limited rows can take together is two thirds and the surplus, 300 +
// 300 + 500 = 1100. That leaves 900, which is NZ 600 and the employee's third 300. A non-priority
// claim reaches only the first third and the surplus, hence 800 for a single one.
TEST(Garnishments, ClaimsOrderAndLimits)
{
    // result lists only the rows that come back, so a row missing from the string was dropped, not
    // deducted as zero. s900 may be negative: a row delivered after the period takes its stored
    // 999 from a net of 700, leaving -299.
    struct Case {
        const char* name;
        Decimal net;
        std::vector<TrvRow> rows;
        const char* result;
        const char* s900;
    };
    const std::vector<Case> cases = {
        {"net 500: nothing computed, the fixed deduction still applies", 500,
         {claim("A", kNonPriorityClaim, 2000), fixed("F", 760, 300)},
         "F=300", "200"},
        {"non-priority claim: first third and surplus", 2000,
         {claim("A", kNonPriorityClaim, 2000)},
         "A=800", "1200"},
        {"maintenance from the second third, then the claim", 2000,
         {claim("A", kNonPriorityClaim, 2000), maintenance("M", 200)},
         "M=200 A=800", "1000"},
        {"priority claim delivered later takes the second third and the surplus", 2000,
         {claim("A", kNonPriorityClaim, 2000, QDate(2020, 1, 1)),
          claim("B", kPriorityClaim, 2000, QDate(2020, 2, 1))},
         "A=300 B=800", "900"},
        {"first third by delivery date", 2000,
         {claim("B", kPriorityClaim, 200, QDate(2020, 2, 1)),
          claim("A", kNonPriorityClaim, 250, QDate(2020, 1, 1))},
         "A=250 B=200", "1550"},
        {"a claim smaller than its third is paid off", 2000,
         {claim("A", kNonPriorityClaim, dec("120.50"))},
         "A=120.50", "1879.50"},
        {"a share of 8 is not deducted but uses the first third", 2000,
         {claim("A", kPriorityClaim, 292, QDate(2020, 1, 1)),
          claim("B", kNonPriorityClaim, 2000, QDate(2020, 1, 2))},
         "A=292 B=500", "1208"},
        {"an addition below 10 is dropped for a row without an amount", 2000,
         {claim("A", kPriorityClaim, 795, QDate(2020, 1, 1)),
          claim("B", kPriorityClaim, 9, QDate(2020, 1, 2))},
         "A=795", "1205"},
        {"maintenance with arrears gives two rows", 2000,
         {maintenance("M", 200, 1000)},
         "M=200 M=900/1", "900"},
        {"arrears only, without a current amount to weigh them", 2000,
         {[] { TrvRow t = maintenance("M", 0, 500); t.trv_typ = kMaintenanceArrears; return t; }()},
         "M=500/1", "1500"},
        // current 400 takes 300 of the second third and 100 of the surplus; the arrears share
        // the rest: 400 of the surplus and 300 of the first third, 1 : 3
        {"arrears shared by the current maintenance", 2000,
         {maintenance("M", 100, 1000), maintenance("N", 300, 1000)},
         "M=100 M=175/1 N=300 N=525/1", "900"},
        // thirds of 133: the maintenance of 400 shares both unused thirds, 266
        {"current maintenance above the limit is shared", 1000,
         {maintenance("M", 300), maintenance("N", 100)},
         "M=199 N=66", "735"},
        // thirds of 20: 40 shared 300 : 10, the second share is 1
        {"a maintenance share below 10 is not deducted", 660,
         {maintenance("M", 300), maintenance("N", 10)},
         "M=38", "622"},
        {"delivered after the period: its stored amount, outside the limits", 700,
         {claim("A", kNonPriorityClaim, 2000, QDate(2020, 4, 2))},
         "A=999", "-299"},
        {"typed by hand this month: the stored amount", 2000,
         {[] { TrvRow t = claim("A", kNonPriorityClaim, 2000); t.rucne = true; t.dcastka = 150; return t; }()},
         "A=150", "1850"},
        {"supplements raise the amount, invalid and life-insurance rows are left out", 2000,
         {fixed("S", 850, 400), [] { TrvRow t = fixed("X", 760, 100); t.neplat = true; return t; }(),
          fixed("L", 470, 300), fixed("P", 650, 50)},
         "S=400", "2400"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Garnishing g;
        // No employee is passed, so every case here has the two dependants of the default argument
        // and NZ = 600.
        const Garnished r = g.run(k.net, k.rows);
        EXPECT_EQ(str(r.text()), k.result);
        EXPECT_EQ(r.s900, dec(k.s900));
    }
}

// Without the rule, A and B share the first third and the surplus, 300 + 500 = 800, as 400 and
// 400. With it they also get the 100 that M leaves of the second third, so B rises to 500. C and D
// get nothing either way, but they count towards the four.
TEST(Garnishments, RuleOfFour)
{
    const std::vector<TrvRow> claims = {
        maintenance("M", 200),
        claim("A", kNonPriorityClaim, 400, QDate(2020, 1, 1)),
        claim("B", kNonPriorityClaim, 1000, QDate(2020, 1, 2)),
        claim("C", kNonPriorityClaim, 1000, QDate(2020, 1, 3)),
        claim("D", kNonPriorityClaim, 1000, QDate(2020, 1, 4)),
    };

    // The claims share also what the maintenance left of the second third: 100 more.
    Garnishing g;
    // The same Garnishing is used for the three runs on these claims, because the switch that
    // silences the message is kept in its environment.
    const Garnished four = g.run(2000, claims);
    EXPECT_TRUE(four.f.ruleOfFour);
    EXPECT_EQ(str(four.text()), "A=400 B=500 M=200");
    ASSERT_EQ(four.messages, 1);
    EXPECT_EQ(str(g.c.dialogs.lastText()),
              " 1 Novák Jan\n Uplaťňuji pravidlo čtyr exekucí, kde se srazí dvě třetiny !!");
    EXPECT_EQ(g.c.env.ruleOfFourSwitch(), 1);
    // Once per program run, until a window resets the switch.
    EXPECT_EQ(g.run(2000, claims).messages, 0);
    // The switch is handed out by reference, so assigning 0 resets it and the next run shows the
    // message again.
    g.c.env.ruleOfFourSwitch() = 0;
    EXPECT_EQ(g.run(2000, claims).messages, 1);

    // Three claims and the maintenance without the fourth claim: four rows still take part.
    const std::vector<TrvRow> three(claims.begin(), claims.begin() + 4);
    // The first four entries are M, A, B and C. Dropping C as well leaves three rows, and the rule
    // no longer applies.
    Garnishing h;
    EXPECT_TRUE(h.run(2000, three).f.ruleOfFour);
    const std::vector<TrvRow> two(claims.begin(), claims.begin() + 3);
    Garnishing h2;
    const Garnished fewer = h2.run(2000, two);
    EXPECT_FALSE(fewer.f.ruleOfFour);
    EXPECT_EQ(str(fewer.text()), "A=400 B=400 M=200");

    // The exception: the rule applies only while the employee's third exceeds 1089.
    Garnishing x;
    // The employee's third is 300 here, below the limit, so CTYRI_N switches the rule off and the
    // amounts equal those of the three-row case.
    const Garnished excepted = x.run(2000, claims, {{"POC_OSOB", 2}, {"CTYRI_N", T}});
    EXPECT_FALSE(excepted.f.ruleOfFour);
    EXPECT_EQ(excepted.messages, 0);
    EXPECT_EQ(str(excepted.text()), "A=400 B=400 M=200");

    // 2025 amounts: S = 4860 + 10368; net 30000 leaves thirds of 6616.
    Garnishing y(4860, 10368);
    // No dependants are given, so NZ is two thirds of 15228 = 10152. The remaining 19848 lies
    // under the cap of 22842 and splits into three times 6616. That exceeds 1089, so the rule
    // applies despite CTYRI_N.
    const Garnished high = y.run(30000, claims, {{"CTYRI_N", T}});
    EXPECT_EQ(high.f.t3, Decimal(6616));
    EXPECT_TRUE(high.f.ruleOfFour);
}

// In 202006 C1 is two thirds of 19540 = 13026.67 and C2 a quarter of that, 3256.67; their sum
// 16283.34 is rounded up to 16284. From 202007 C1 is three quarters, 14655, and C2 a third of it,
// 4885, so one dependant brings NZ to the whole of S.
TEST(Garnishments, NonSeizableFractionsOfThePeriod)
{
    // S = 4860 + 14680 = 19540, one dependant; a net far above the thirds.
    struct Case {
        int period;
        const char* c1;
        const char* c2;
        const char* nz;
    };
    const Case cases[] = {
        {202006, "13026.67", "3256.67", "16284"},
        {202007, "14655", "4885", "19540"},
        {202513, "14655", "4885", "19540"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.period);
        Garnishing g(4860, 14680);
        // The period must be changed before run(), which builds its prac from this environment.
        g.c.env.obdobi = k.period;
        const Garnished r = g.run(80000, {}, {{"POC_OSOB", 1}});
        EXPECT_EQ(r.f.c1, dec(k.c1));
        EXPECT_EQ(r.f.c2, dec(k.c2));
        EXPECT_EQ(r.f.nz, dec(k.nz));
        EXPECT_EQ(r.f.t, Decimal(29310));  // 1.5 times S whatever the fractions
        EXPECT_EQ(r.f.z, Decimal(80000) - r.f.nz - 29310);
    }
}

// A row with a percent (a component of kind "P") takes that percent of the net pay, whatever
// amount is stored; a supplement with a percent raises the pay by it.
TEST(Garnishments, PercentRowsTakeTheirShareOfTheNet)
{
    // On a net of 20001 the 1.5 percent is 300.015 and gives 300, and the 10 percent is 2000.1 and
    // gives 2000. The stored amounts 0 and 999 are chosen so that using either would show.
    TrvRow union_ = fixed("U", 760, 0);
    union_.dproc = dec("1.5");
    TrvRow bonus = fixed("B", 850, 999);
    bonus.dproc = 10;
    Garnishing g;
    const Garnished r = g.run(dec("20001"), {union_, bonus, fixed("F", 761, 100)});
    EXPECT_EQ(str(r.text()), "U=300 F=100 B=2000");
    EXPECT_EQ(r.s900, dec("20001") - 300 + 2000 - 100);
}

// Both runs share one environment but each starts from a fresh prac, so a difference would mean
// that the first run left something behind that changes the amounts.
TEST(Garnishments, ComputedAgainIsTheSame)
{
    const std::vector<TrvRow> rows = {maintenance("M", 200, 1000), claim("A", kNonPriorityClaim, 2000),
                                      fixed("F", 760, 100)};
    Garnishing g;
    const Garnished first = g.run(2000, rows);
    const Garnished second = g.run(2000, rows);
    EXPECT_EQ(str(first.text()), str(second.text()));
    EXPECT_EQ(first.s900, second.s900);
}

// A whole month of 2025: 40000 gross, one dependant, a current maintenance of 5000 and savings.
TEST(Garnishments, WholeMonthWithMaintenance)
{
    Company c;
    c.env.dod.ex_zm = 4860;
    c.env.dod.ex_nnb = 10368;
    MonthInput in;
    in.trv = {maintenance("M", 5000), fixed("F", 760, 1000)};
    for (TrvRow& t : in.trv)
        t.dprac = 1;
    // The net is above NZ by 16702, of which a third is 5567.33, rounded down to 5567. The
    // maintenance of 5000 fits into it and is deducted in full; with the fixed 1000 the payout is
    // 31930 - 6000 = 25930. F comes first in the result because it has no delivery date.
    const MonthResult r = runMonth(c, {"", {{"POC_OSOB", 1}}, {wage(1, 100, 40000)}, {}}, in);
    // net 40000 - 2840 - 1800 - 3430 = 31930; NZ 11421 + 3807 = 15228; thirds of 16702
    EXPECT_EQ(r.record.S600, Decimal(31930));
    EXPECT_EQ(r.figures.nz, Decimal(15228));
    EXPECT_EQ(r.figures.t1, Decimal(5567));
    ASSERT_EQ(r.deductions.size(), 2u);
    EXPECT_EQ(r.deductions[0].trv_id, QStringLiteral("F"));
    EXPECT_EQ(r.deductions[1].dcastka, Decimal(5000));
    EXPECT_EQ(r.kVyplate, Decimal(25930));
}

// The first case is 2.999999999, which must not be rounded to 3 before the floor is taken.
// Negative values go down, not towards zero, so -7 / 2 is -4. A zero divisor gives 0 instead of
// failing.
TEST(Garnishments, SharesAreRoundedDownExactly)
{
    EXPECT_EQ(floorQuotient(dec("29999999.99"), 10000000), Decimal(2));
    EXPECT_EQ(floorQuotient(dec("300.00"), 100), Decimal(3));
    EXPECT_EQ(floorQuotient(-7, 2), Decimal(-4));
    EXPECT_EQ(floorQuotient(7, 0), Decimal(0));
}
