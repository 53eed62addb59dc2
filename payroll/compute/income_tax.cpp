// Income tax of the month: the base and its rounding, the advance at 15 % and 23 %, the
// withholding tax, the monthly credits, the child credit and the tax bonus.

#include "payroll/compute/income_tax.h"

#include "payroll/compute/components.h"
#include "payroll/compute/prac.h"
#include "payroll/compute/rates.h"
#include "platform/value/checks.h"

namespace dufo {

namespace {
using namespace rates::cpom;

// Withholding of a non-resident executive; the employee card allows it on types 7 and 10.
bool nonResidentWithholding(const prac& p)
{
    return p.cpom_sd && (p.cpom == kContractual || p.cpom == kExecutiveAbroad);
}
}  // namespace

Decimal highIncomePart(const Decimal& income, const Decimal& prumMzda, const rates::Rates& r)
{
    const Decimal limit = prumMzda * r.highIncomeMultiple;
    return income > limit ? income - limit : Decimal(0);
}

Decimal taxAdvance(const Decimal& base, const Decimal& high, const rates::Rates& r)
{
    if (base <= 0)
        return 0;
    DUFO_ASSERT(high <= 0 || r.taxHighRate, "a part at the higher rate only in a period with the higher band");
    if (high > 0)
        return ((base - high) * r.taxRate + high * r.taxHighRate.value_or(r.taxRate)).ceil(0);
    return (base * r.taxRate).ceil(0);
}

bool prac::uplatnuje_slevy() const
{
    return czdan == 0 && vyp_d && !nonResidentWithholding(*this);
}

void prac::vypocdp(const rates::Rates& r)
{
    zakl_dp = 0;
    if (!ve_stavu && !jen_potvrzeni)
        czdan = 1;

    const bool signedDecl = czdan == 0;
    const bool nonResident = nonResidentWithholding(*this);

    S579 = uplatnuje_slevy() ? codpoc + codpocc + codpoci + codpocp + codpocs : Decimal(0);
    slm_DP = slm::kTaxAdvance;
    S581 = 0;
    S582 = 0;
    S585 = 0;
    S586 = 0;
    S590 = 0;
    S596 = 0;
    S493 = 0;
    S494 = 0;

    const Decimal income = S400 + S490p + cpripoc + dppzak + s471;
    Decimal high = (income + S491V + S410).ceil(-2);
    if (income > 0)
        zakl_dp = income;

    Decimal base = income + S410;
    if (base <= 0)
        base = 0;

    if (!vyp_d) {
        // A further employment without a declaration only reports its base to the main row.
        S490 = base;
        S492 = 0;
        S590 = 0;
        slm_DP = 0;
        return;
    }

    base += S490V;

    const Decimal d = S400 + S410 + S490p + cpripoc + dppzak + S491V;
    const Decimal w = sdpp < r.agreementTaxLimit ? d - sdpp : d;
    const bool student = cpom == kStudent;
    const bool agreementWithholding = cpom == kJobAgreement && !signedDecl && d < r.agreementTaxLimit;
    const bool lowWithholding = !student && !signedDecl && w < r.withholdingLimit;

    if (base > 0) {
        if (student) {
            base = 0;
            high = 0;
        } else if (signedDecl && base <= r.taxSmallBase) {
            // A base of at most 100 crowns goes up to whole crowns; above it to hundreds.
            base = base.ceil(0);
            high = 0;
        } else if (agreementWithholding || lowWithholding || nonResident) {
            base = base.floor(0);
            high = 0;
        } else {
            base = base.ceil(-2);
            high = highIncomePart(high, env_.dod.prum_mzda, r);
        }
    } else {
        high = 0;  // nothing is taxed, so nothing at the higher rate
    }

    S494 = high;
    S581 = taxAdvance(base, high, r);

    if (student) {
        // no tax is deducted
    } else if (signedDecl && !nonResident) {
        if (S581 > S579) {
            S582 = S579;
            S585 = S581 - S579;
        } else {
            S582 = S581;
            S585 = 0;
            S590 = 0;
        }
        if (S585 > cdan_zv) {
            S590 = S585 - cdan_zv;
            S586 = cdan_zv;
            S596 = 0;
        } else {
            S590 = 0;
            S586 = S585;
            S596 = cdan_zv - S586;
        }
        if (S400 * 2 < dmzdab)
            S596 = 0;
        if (S596 < r.taxBonusMinimum)
            S596 = 0;
        slm_DP = slm::kTaxAdvance;
    } else if (agreementWithholding || lowWithholding || nonResident) {
        slm_DP = slm::kWithholdingTax;
        S581 = 0;
        S590 = (base * r.taxRate).floor(0);
        if (nonResident)
            S494 = 0;
    } else {
        slm_DP = slm::kTaxAdvance;
        S590 = S581;
    }

    S490 = base;
    DUFO_ASSERT(S490 >= 0 && S494 >= 0, "the tax base and its part at the higher rate are not negative");
}

}  // namespace dufo
