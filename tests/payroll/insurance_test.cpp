// Social and health insurance, each case a whole month of employee 1 in March 2025 unless told.

#include "payroll_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {

// The dates matter as much as the amount: the days of sickness are counted from them, and only
// those inside the computed month.
WageRow sick(const QDate& from, const QDate& to, const Decimal& amount)
{
    WageRow w = wage(1, 641, amount);
    w.datod = from;
    w.datdo = to;
    return w;
}

const Value T(true);

}  // namespace

// The contribution is 13.5 percent of the raised base: 2808 of 20800, split into 936 and 1872.
// S782 is 9 percent of what the income lacks to the minimum: (20800 - 10000) x 0.09 = 972, and the
// full 1872 with no income. When the employer bears the top-up, only S782 drops to 0.
TEST(Insurance, HealthMinimumBase)
{
    const std::vector<MonthCase> cases = {
        {"base 10000, minimum 20800 of a full month", {},
         {wage(1, 100, 10000)},
         {{"S496", "20800"}, {"S498", "20800"}, {"S782", "972"}, {"S560", "936"}, {"S510", "1872"},
          {"nedoplc", "972"}, {"sazba_zp", "0.09"}}},
        {"the employer bears the top-up", {{"CPDOPZPZA", T}},
         {wage(1, 100, 10000)},
         {{"S496", "20800"}, {"S782", "0"}, {"S560", "936"}, {"S510", "1872"}}},
        {"no income: the whole minimum is topped up", {},
         {},
         {{"S496", "20800"}, {"S782", "1872"}, {"S560", "936"}, {"S510", "1872"}}},
        {"above the minimum", {},
         {wage(1, 100, 20801)},
         {{"S496", "20801"}, {"S782", "0"}, {"S560", "936"}, {"S510", "1873"}}},
        {"an agreement on work activity is held to the minimum", {{"CPOM", 2}},
         {wage(1, 100, 6000)},
         {{"S496", "20800"}, {"S782", "1332"}}},
        {"a further employment is not", {{"CPOM", 1}},
         {wage(1, 100, 6000)},
         {{"S496", "6000"}, {"S782", "0"}, {"S560", "270"}, {"S510", "540"}}},
        {"state-insured: no minimum", {{"CPSTAT", T}},
         {wage(1, 100, 10000)},
         {{"S496", "10000"}, {"S782", "0"}, {"S560", "450"}, {"S510", "900"}}},
        {"state-insured with the deduction, above it", {{"CPSTAT", T}, {"ZP_ODECET", T}},
         {wage(1, 100, 10000)},
         {{"S496", "4645"}, {"S560", "209"}, {"S510", "419"}}},
        {"state-insured with the deduction, below it", {{"CPSTAT", T}, {"ZP_ODECET", T}},
         {wage(1, 100, 5000)},
         {{"S496", "0"}, {"S560", "0"}, {"S510", "0"}}},
    };
    for (const MonthCase& m : cases) {
        Company c;
        // The deduction is set for all cases, but only those with ZP_ODECET use it: 10000 - 5355 =
        // 4645. An income below the deduction gives a base of 0, not a negative one.
        c.env.dod.zp_odecet = 5355;
        expectColumns(runMonth(c, m).record, m.expected, m.name);
    }
}

// The example of the minimum base with the law's minimum wage set to 20000.
TEST(Insurance, HealthMinimumWorkedExample)
{
    Company c;
    // The minimum base follows this setting. With 20000 the contribution is 2700, split 900 and
    // 1800, and the top-up is 9 percent of the missing 10000, again 900.
    c.env.dod.dmzda = 20000;
    const MonthResult r = runMonth(c, {"", {}, {wage(1, 100, 10000)}, {}});
    expectColumns(r.record, {{"S496", "20000"}, {"S782", "900"}, {"S560", "900"}, {"S510", "1800"}});

    // A second company keeps the run apart from the first. The base and both shares stay as they
    // were; only the top-up disappears.
    Company employerPays;
    employerPays.env.dod.dmzda = 20000;
    const MonthResult e = runMonth(employerPays, {"", {{"CPDOPZPZA", T}}, {wage(1, 100, 10000)}, {}});
    expectColumns(e.record, {{"S782", "0"}, {"S560", "900"}, {"S510", "1800"}});
}

// April has 30 days; employed from the 11th (20 days), 10 of them sick.
TEST(Insurance, HealthMinimumOfAPartMonth)
{
    Company c(202504);
    c.env.dod.dmzda = 20000;
    // The sickness runs into May, but only 21 to 30 April count, so 20 days of employment less 10
    // leave 10 days of minimum, 6666.70. The 901 splits into 300 and 601, and the top-up is 9
    // percent of 1666.70, which gives 150. The sickness amount goes to pripl and not into the
    // insurance base.
    const MonthResult r = runMonth(
        c, {"", {{"CDATZ", Value(QDate(2025, 4, 11))}},
            {wage(1, 100, 5000), sick(QDate(2025, 4, 21), QDate(2025, 5, 6), 3000)}, {}});
    // minimum: 20000 / 30 = 666.67, times 10 days; 13.5 % of it is 900.0045, rounded up 901
    expectColumns(r.record, {{"dny_pp", "20"}, {"dny_nem", "10"}, {"S496", "6666.70"},
                             {"S782", "150"}, {"S560", "300"}, {"S510", "601"}, {"pripl", "3000"}});
}

// The limits are inclusive: 4500 and 11500 are insured, one step below is not, and then the bases
// and contributions are 0. At 4500 social is 319.50, rounded up to 320; health is 607.50, rounded
// up to 608, whose third 202.67 gives 203 and leaves 405. SP_ANO and ZP_ANO each bring in their
// own insurance below the limit and leave the other at 0.
TEST(Insurance, ThresholdsOfSmallExtentAndAgreements)
{
    const std::vector<MonthCase> cases = {
        {"further employment of small extent at 4500", {{"CPOM", 1}, {"M_ROZSAH", T}},
         {wage(1, 100, 4500)},
         {{"S495", "4500"}, {"S550", "320"}, {"S500", "1116"}, {"S496", "4500"}, {"S560", "203"},
          {"S510", "405"}}},
        {"further employment of small extent at 4499.99", {{"CPOM", 1}, {"M_ROZSAH", T}},
         {wage(1, 100, dec("4499.99"))},
         {{"S495", "0"}, {"S497", "0"}, {"S550", "0"}, {"S500", "0"}, {"sazba_sp", "0"},
          {"S496", "0"}, {"S560", "0"}, {"S510", "0"}, {"sazba_zp", "0"}}},
        // An agreement on work activity is insured from the decisive income, small extent or not.
        {"agreement on work activity at 4499", {{"CPOM", 2}},
         {wage(1, 100, 4499)},
         {{"S495", "0"}, {"S497", "0"}, {"S550", "0"}, {"S500", "0"}, {"sazba_sp", "0"}, {"S560", "0"}}},
        {"agreement on work activity of small extent at 4499", {{"CPOM", 2}, {"M_ROZSAH", T}},
         {wage(1, 100, 4499)},
         {{"S495", "0"}, {"S497", "0"}, {"S550", "0"}, {"S500", "0"}, {"sazba_sp", "0"}, {"S560", "0"}}},
        {"agreement on work activity at 4500", {{"CPOM", 2}},
         {wage(1, 100, 4500)},
         {{"S495", "4500"}, {"S497", "4500"}, {"S550", "320"}, {"S500", "1116"}, {"sazba_sp", "0.248"}}},
        {"agreement on work activity of small extent at 4500", {{"CPOM", 2}, {"M_ROZSAH", T}},
         {wage(1, 100, 4500)},
         {{"S495", "4500"}, {"S497", "4500"}, {"S550", "320"}, {"S500", "1116"}, {"sazba_sp", "0.248"}}},
        {"short-term employment at 4499.99", {{"CPOM", 4}},
         {wage(1, 100, dec("4499.99"))},
         {{"S550", "0"}, {"S560", "0"}}},
        // minimum: 20800 / 31 = 670.97, times the 28 days without sickness
        {"agreement on work activity below 4500 with sickness", {{"CPOM", 2}, {"M_ROZSAH", T}},
         {wage(1, 100, 3000), sick(QDate(2025, 3, 1), QDate(2025, 3, 3), 200)},
         {{"S550", "0"}, {"S496", "18787.16"}, {"dny_nem", "3"}}},
        {"agreement to perform a job at 11500", {{"CPOM", 3}},
         {wage(1, 100, 11500)},
         {{"S495", "11500"}, {"S550", "817"}, {"S500", "2852"}, {"S496", "20800"},
          {"S782", "837"}, {"sdpp", "11500"}}},
        {"agreement to perform a job at 11499", {{"CPOM", 3}},
         {wage(1, 100, 11499)},
         {{"S495", "0"}, {"S550", "0"}, {"S496", "0"}, {"S560", "0"}, {"S782", "0"}}},
        {"agreement at 11499, social insurance from the person's agreements",
         {{"CPOM", 3}, {"SP_ANO", T}},
         {wage(1, 100, 11499)},
         {{"S495", "11499"}, {"S550", "817"}, {"S496", "0"}}},
        {"agreement at 11499, health insurance from the person's agreements",
         {{"CPOM", 3}, {"ZP_ANO", T}},
         {wage(1, 100, 11499)},
         {{"S495", "0"}, {"S496", "20800"}, {"S782", "837"}}},
        {"office holder: health only", {{"CPOM", 5}},
         {wage(1, 100, 30000)},
         {{"S550", "0"}, {"S560", "1350"}}},
        {"student on practice: neither", {{"CPOM", 6}},
         {wage(1, 100, 30000)},
         {{"S550", "0"}, {"S560", "0"}}},
        {"executive abroad without insurance keeps the rates shown", {{"CPOM", 10}},
         {wage(1, 100, 30000)},
         {{"S550", "0"}, {"S560", "0"}, {"sazba_sp", "0.248"}, {"sazba_zp", "0.09"}}},
        {"executive abroad with both", {{"CPOM", 10}, {"CPOM_SP", T}, {"CPOM_ZP", T}},
         {wage(1, 100, 30000)},
         {{"S550", "2130"}, {"S560", "1350"}}},
    };
    for (const MonthCase& m : cases) {
        Company c;
        expectColumns(runMonth(c, m).record, m.expected, m.name);
    }
}

// The expected rest shows the maximum in use: 2200000 + 34736 = 2234736. S495 keeps the full 50000
// while S497 holds the part still insured, and contributions come from S497: 7.1 percent of 34736
// is 2466.26, rounded up to 2467. The maximum limits social insurance only, so health stays at
// 2250 even when S497 is 0.
TEST(Insurance, YearlyMaximumOfTheSocialBase)
{
    const std::vector<MonthCase> cases = {
        {"cut to the rest of the maximum", {{"K_ZAKL_SP", 2200000}},
         {wage(1, 100, 50000)},
         {{"S495", "50000"}, {"S497", "34736"}, {"mvz_ano", "M"}, {"S550", "2467"},
          {"S500", "8615"}}},
        {"cumulative already above: base 0 and M", {{"K_ZAKL_SP", 2240000}, {"MVZ_ANO", "M"}},
         {wage(1, 100, 50000)},
         {{"S495", "50000"}, {"S497", "0"}, {"mvz_ano", "M"}, {"S550", "0"}, {"S500", "0"},
          {"S560", "2250"}}},
        {"below the maximum: a blank", {{"K_ZAKL_SP", 1000000}, {"MVZ_ANO", "M"}},
         {wage(1, 100, 50000)},
         {{"S497", "50000"}, {"mvz_ano", " "}}},
    };
    // mvz_ano is worked out anew each month: an M carried in by the employee turns into a blank
    // when the total is below the maximum.
    for (const MonthCase& m : cases) {
        Company c;
        expectColumns(runMonth(c, m).record, m.expected, m.name);
    }

    Company noCap;
    // A maximum of 0 means no limit at all, not a limit of zero, so even a cumulative base of
    // 9000000 leaves S497 whole.
    noCap.env.dod.max_vz = 0;
    expectColumns(runMonth(noCap, {"", {{"K_ZAKL_SP", 9000000}}, {wage(1, 100, 50000)}, {}}).record,
                  {{"S497", "50000"}, {"mvz_ano", " "}, {"S550", "3550"}});

    // On a main row the capped bases of the further employments count.
    Company c;
    c.employee(1, {{"K_ZAKL_SP", 2200000}});
    prac p(c.env);
    // The row is built by hand because this case needs S497V, the base already used by the further
    // employments. The columns must be set before nacti() loads the row, and vypocet() follows it.
    FieldRow row = workingRowFromEmployee(c.employees.rows[0], 202503, true).toRow();
    row.set(u"S400", 50000);
    row.set(u"S495", 50000);
    row.set(u"S496", 50000);
    row.set(u"S497V", 30000);
    p.nacti(&row);
    p.vypocet();
    // Left of the maximum: 2234736 - 2200000 - 30000 = 4736. Without S497V it would be 34736.
    expectColumns(p, {{"S497", "4736"}, {"mvz_ano", "M"}});
}

// The rescuers' employer rate follows the extra pension premium of the period: none before 2023,
// then 2, 3 and 4 points above the general rate.
TEST(Insurance, RescuersRateByPeriod)
{
    const struct {
        int period;
        const char* s500;
    } cases[] = {{202212, "9920"}, {202301, "10720"}, {202312, "10720"}, {202401, "11120"}, {202412, "11120"},
                 {202501, "11520"}, {202511, "11520"}};
    for (const auto& k : cases) {
        Company c(k.period);
        expectColumns(runMonth(c, {"", {{"CPZACHSP", T}}, {wage(1, 100, 40000)}, {}}).record,
                      {{"S500", k.s500}, {"S550", "2840"}}, std::to_string(k.period).c_str());
    }
    // Rounded up, unlike the general rate: 27.8 % of 1 501 is 417.278.
    Company y2024(202406);
    expectColumns(runMonth(y2024, {"", {{"CPZACHSP", T}, {"CPOM", 1}}, {wage(1, 100, 1501)}, {}}).record,
                  {{"S500", "418"}});
}

TEST(Insurance, EmployerRatesAndDiscounts)
{
    const std::vector<MonthCase> cases = {
        {"rescuer", {{"CPZACHSP", T}}, {wage(1, 100, 40000)},
         {{"S500", "11520"}, {"S550", "2840"}}},
        {"risky work", {{"CPSP_IV", T}}, {wage(1, 100, 40000)}, {{"S500", "10720"}}},
        {"rescuer and risky work: risky work stands", {{"CPZACHSP", T}, {"CPSP_IV", T}},
         {wage(1, 100, 40000)}, {{"S500", "10720"}}},
        {"rounded up: 26.8 % of 333", {{"CPSP_IV", T}, {"CPOM", 1}}, {wage(1, 100, 333)},
         {{"S500", "90"}, {"S550", "24"}}},
        {"employer's discount is a result of its own", {{"CPZAMSLSP", T}}, {wage(1, 100, 40010)},
         {{"sleva_sp", "2001"}, {"S500", "9922"}}},
        {"working pensioner", {{"CPDUCHSLSP", T}}, {wage(1, 100, 40000)},
         {{"S550", "2840"}, {"S551", "2600"}, {"slv_65_sp", "2600"}}},
    };
    for (const MonthCase& m : cases) {
        Company c;
        expectColumns(runMonth(c, m).record, m.expected, m.name);
    }

    // The pensioner's net pay bears only the difference of the two rates.
    Company plain, pensioner;
    const MonthResult a = runMonth(plain, {"", {}, {wage(1, 100, 40000)}, {}});
    const MonthResult b = runMonth(pensioner, {"", {{"CPDUCHSLSP", T}}, {wage(1, 100, 40000)}, {}});
    EXPECT_EQ(b.record.S600 - a.record.S600, Decimal(2600));
}
