// Income tax, credits and the tax bonus; each case a whole month of employee 1 in March 2025.

#include "payroll_fixture.h"

using namespace dufo;
using namespace dufo::test;

namespace {
const Value T(true);
}

// The advance (slm_DP 590) rounds its base up, to whole crowns as far as 100 and to whole hundreds
// above it, so 99.10 gives 100 but 100.01 gives 200. Withholding tax (slm_DP 591) rounds both the
// base and the tax down: 4499.99 gives 4499, and 15 % of that, 674.85, gives 674.
TEST(IncomeTax, RoundingOfTheBaseAndWithholding)
{
    // A CODPOC of 0 takes the basic credit away, so S590 shows the bare tax. Each limit is tried
    // from both sides: 4499 and 4500, for agreements 11499 and 11500. With severance, 15 % of
    // 40000 is 6000, less the credit of 2570 is 3430; the pay of 33090 also lacks 3480 of
    // insurance, which is 11.6 % of the 30000 wage alone. With the car, a CPRIPOC of 600 counts as
    // 1000, hence 30000 + 500 + 1000 = 31500.
    const std::vector<MonthCase> cases = {
        {"signed, 99.10 is rounded to crowns", {{"CODPOC", 0}},
         {wage(1, 100, dec("99.10"))},
         {{"S490", "100"}, {"S581", "15"}, {"S590", "15"}, {"slm_DP", "590"}, {"zakl_dp", "99.10"}}},
        {"signed, 100.01 is above 100: rounded to hundreds", {{"CODPOC", 0}},
         {wage(1, 100, dec("100.01"))},
         {{"S490", "200"}, {"S581", "30"}, {"S590", "30"}, {"zakl_dp", "100.01"}}},
        {"signed, 100.40 is rounded to hundreds", {{"CODPOC", 0}},
         {wage(1, 100, dec("100.40"))},
         {{"S490", "200"}, {"S581", "30"}, {"S590", "30"}, {"slm_DP", "590"}, {"zakl_dp", "100.40"}}},
        {"signed, 101 is rounded to hundreds", {{"CODPOC", 0}},
         {wage(1, 100, 101)},
         {{"S490", "200"}, {"S581", "30"}, {"S590", "30"}}},
        {"not signed, 4499: withholding tax", {{"CZDAN", 1}},
         {wage(1, 100, 4499)},
         {{"S490", "4499"}, {"S581", "0"}, {"S590", "674"}, {"slm_DP", "591"}, {"S579", "0"},
          {"S582", "0"}}},
        {"not signed, 4499.99 is rounded down", {{"CZDAN", 1}},
         {wage(1, 100, dec("4499.99"))},
         {{"S490", "4499"}, {"S590", "674"}, {"slm_DP", "591"}}},
        {"not signed, 4500: advance without credits", {{"CZDAN", 1}},
         {wage(1, 100, 4500)},
         {{"S490", "4500"}, {"S581", "675"}, {"S590", "675"}, {"slm_DP", "590"}, {"S579", "0"}}},
        {"not signed, 4501: base to hundreds", {{"CZDAN", 1}},
         {wage(1, 100, 4501)},
         {{"S490", "4600"}, {"S590", "690"}}},
        {"agreement not signed, 11499: withholding", {{"CPOM", 3}, {"CZDAN", 1}},
         {wage(1, 100, 11499)},
         {{"S490", "11499"}, {"S590", "1724"}, {"slm_DP", "591"}}},
        {"agreement not signed, 11500: advance", {{"CPOM", 3}, {"CZDAN", 1}},
         {wage(1, 100, 11500)},
         {{"S490", "11500"}, {"S581", "1725"}, {"S590", "1725"}, {"slm_DP", "590"}}},
        {"severance is taxed and paid, not insured", {},
         {wage(1, 100, 30000), wage(1, 410, 10000)},
         {{"S490", "40000"}, {"S495", "30000"}, {"S590", "3430"}, {"S600", "33090"}}},
        {"taxed-only income and the car enter the base", {{"CPRIPOC", 600}},
         {wage(1, 100, 30000), wage(1, 440, 500)},
         {{"cpripoc", "1000"}, {"S490", "31500"}, {"S495", "31500"}, {"S590", "2155"}}},
        {"student on practice: nothing", {{"CPOM", 6}},
         {wage(1, 100, 30000)},
         {{"S490", "0"}, {"S581", "0"}, {"S590", "0"}, {"S600", "30000"}}},
        {"non-resident executive: withholding, no credits, no 23 %",
         {{"CPOM", 10}, {"CPOM_SD", T}},
         {wage(1, 100, 200000)},
         {{"S490", "200000"}, {"S590", "30000"}, {"slm_DP", "591"}, {"S494", "0"}, {"S579", "0"}}},
        {"left before the period, late payment: taxed as not signed",
         {{"CDATK", Value(QDate(2025, 2, 28))}, {"CVYR", T}, {"CDAN_ZV", 1267}},
         {wage(1, 300, 5000)},
         {{"ve_stavu", "F"}, {"czdan", "1"}, {"S579", "0"}, {"S590", "750"}, {"S596", "0"}}},
    };
    for (const MonthCase& m : cases) {
        // A new company for each case, so that nothing set or computed for one month reaches the
        // next.
        Company c;
        expectColumns(runMonth(c, m).record, m.expected, m.name);
    }
}

// The credits are used before the child credit, and only an unused part of the child credit can
// become a bonus. Ordinary credits stop at the tax and are never paid out.
TEST(IncomeTax, CreditsChildCreditAndBonus)
{
    // On 30000 the tax is 4500, less 2570 is 1930. A child credit of 2000 covers that and leaves a
    // bonus of 70; 1960 would leave 30, which is below 50 and is dropped. The wages 10399 and
    // 10400 both round to a base of 10400, so the differing bonus shows that the unrounded gross
    // is compared with half the minimum wage. The five credits sum to 2570 + 210 + 420 + 1345 + 0
    // = 4545.
    const std::vector<MonthCase> cases = {
        {"credits use up the tax, the rest of the child credit is a bonus", {{"CDAN_ZV", 2000}},
         {wage(1, 100, 30000)},
         {{"S579", "2570"}, {"S581", "4500"}, {"S582", "2570"}, {"S585", "1930"},
          {"S586", "1930"}, {"S590", "0"}, {"S596", "70"}}},
        {"a bonus below 50 is not paid", {{"CDAN_ZV", 1960}},
         {wage(1, 100, 30000)},
         {{"S586", "1930"}, {"S590", "0"}, {"S596", "0"}}},
        {"bonus of 50", {{"CDAN_ZV", 1980}},
         {wage(1, 100, 30000)},
         {{"S596", "50"}}},
        {"child credit below the tax", {{"CDAN_ZV", 1000}},
         {wage(1, 100, 30000)},
         {{"S586", "1000"}, {"S590", "930"}, {"S596", "0"}}},
        {"gross below half of the minimum wage: no bonus", {{"CDAN_ZV", 2000}},
         {wage(1, 100, 10399)},
         {{"S581", "1560"}, {"S582", "1560"}, {"S585", "0"}, {"S586", "0"}, {"S596", "0"}}},
        {"gross of half the minimum wage: the bonus", {{"CDAN_ZV", 2000}},
         {wage(1, 100, 10400)},
         {{"S596", "2000"}, {"S600", "10725"}}},
        {"all five credits", {{"CODPOCC", 210}, {"CODPOCI", 420}, {"CODPOCP", 1345}, {"CODPOCS", 0}},
         {wage(1, 100, 60000)},
         {{"S579", "4545"}, {"S582", "4545"}, {"S585", "4455"}, {"S590", "4455"}}},
        {"not signed: credits cleared when loaded", {{"CZDAN", 1}, {"CDAN_ZV", 2000}},
         {wage(1, 100, 30000)},
         {{"codpoc", "0"}, {"cdan_zv", "0"}, {"S579", "0"}, {"S590", "4500"}, {"S596", "0"}}},
    };
    for (const MonthCase& m : cases) {
        Company c;
        expectColumns(runMonth(c, m).record, m.expected, m.name);
    }
}

TEST(IncomeTax, HigherRateAboveThreeAverageWages)
{
    Company c;
    // Moves the limit for the higher rate to 3 x 40000 = 120000, so 10000 of the 130000 lies above
    // it: 18000 at 15 % plus 2300 at 23 % is 20300.
    c.env.dod.prum_mzda = 40000;
    const MonthResult r = runMonth(c, {"", {{"CODPOC", 0}}, {wage(1, 100, 130000)}, {}});
    expectColumns(r.record, {{"S490", "130000"}, {"S494", "10000"}, {"S581", "20300"}});
    // The same tax seen as a surcharge: 15 % of everything is 19500, and the missing 800 is 8 % of
    // the 10000 above the limit.
    EXPECT_EQ(r.record.S581 - Decimal(130000) * dec("0.15"), Decimal(800));

    // 2025: 3 x 46557 = 139671; 15 % of it and 23 % of 29 is 20957.32, rounded up
    Company y;
    // The wage of 139650 is itself below the limit; only the base rounded to 139700 passes it, by
    // 29. The excess is therefore measured after rounding.
    const MonthResult s = runMonth(y, {"", {{"CODPOC", 0}}, {wage(1, 100, 139650)}, {}});
    expectColumns(s.record, {{"S490", "139700"}, {"S494", "29"}, {"S581", "20958"}});
}

TEST(IncomeTax, FurtherEmploymentsAreTaxedOnTheMainRow)
{
    // A further employment without a declaration reports its unrounded base.
    Company c;
    // The main row that the CCISH of 9 below points to.
    c.employee(9);
    const MonthResult further = runMonth(
        c, {"", {{"CPOM", 1}, {"CCISH", 9}, {"CZDAN", 1}},
            {wage(1, 100, dec("3000.40")), wage(1, 410, 500)}, {}});
    expectColumns(further.record, {{"vyp_d", "F"}, {"S490", "3500.40"}, {"S492", "0"},
                                   {"S590", "0"}, {"slm_DP", "0"}});

    // A further employment with a declaration is taxed on its own row.
    Company d;
    // Only CZDAN is left out compared with the case above, and that alone turns vyp_d to T and
    // brings back the tax code 590.
    const MonthResult own = runMonth(d, {"", {{"CPOM", 1}, {"CCISH", 9}}, {wage(1, 100, 3000)}, {}});
    expectColumns(own.record, {{"vyp_d", "T"}, {"S490", "3000"}, {"slm_DP", "590"}});

    // The main row is taxed on its own base plus the further ones.
    Company m;
    m.employee(1);
    // The main row is filled by hand and calculated directly, with the 3500.40 from the first case
    // standing in the V columns as the further employment's share.
    prac p(m.env);
    FieldRow row = workingRowFromEmployee(m.employees.rows[0], 202503, true).toRow();
    row.set(u"S400", 20000);
    row.set(u"S495", 20000);
    row.set(u"S496", 20000);
    row.set(u"S490V", dec("3500.40"));
    row.set(u"S491V", dec("3500.40"));
    // The row has to be loaded before the calculation, which works on the loaded values.
    p.nacti(&row);
    p.vypocet();
    // 20000 + 3500.40 is rounded up to 23600 only after adding; 15 % is 3540, less 2570 is 970.
    // The column zakl_dp keeps the row's own 20000 without the further share.
    expectColumns(p, {{"S490", "23600"}, {"S581", "3540"}, {"S590", "970"}, {"zakl_dp", "20000"}});
}
