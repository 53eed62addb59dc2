// Social and health insurance of one employee's month.

#include "payroll/compute/insurance.h"

#include "payroll/compute/prac.h"
#include "platform/value/checks.h"

namespace dufo {

namespace {

using namespace rates::cpom;

// Works out one employee's social and health insurance: whether it is due, from which base, and
// how it splits between employer and employee. vypocsp and vypoczp each add the month's extra
// income to their own base in place (S495, S496), ask socialDue or healthDue, and clear the base
// when nothing is due. Otherwise the social base is cut to the yearly maximum and the health base
// may be raised to the minimum before the share functions round the amounts. Since the bases grow
// in place, both methods rely on prac::vypocet restoring them from vstup first.
bool socialDue(const prac& p, const Decimal& base, const rates::Rates& r)
{
    // Both conditions must hold to escape insurance: the small-extent flag and a base below the
    // limit. A base equal to the limit is already insured.
    const bool smallAndLow = p.m_rozsah && base < r.smallExtentLimit;
    switch (p.cpom.toInt()) {
    case kMain:
        return true;
    case kFurther:
    case kExecutive:
        return !smallAndLow;
    case kWorkActivity:
        // An agreement on work activity takes part in sickness and pension insurance only from
        // the decisive income, whatever its small-extent flag (as its health insurance follows
        // the income).
        return base >= r.smallExtentLimit;
    case kJobAgreement:
        // SP_ano insures an agreement whose own base is below the limit.
        return base >= r.agreementLimit || p.SP_ano;
    case kShortTerm:
        return base >= r.smallExtentLimit;
    case kContractual:
    case kExecutiveAbroad:
        return p.cpom_sp;
    default:  // office holder, student, registered only, unknown
        return false;
    }
}

bool healthDue(const prac& p, const Decimal& base, const rates::Rates& r)
{
    switch (p.cpom.toInt()) {
    case kFurther:
        return !(p.m_rozsah && base < r.smallExtentLimit);
    case kWorkActivity:
        // Below the limit the insurance is still due when dny_nem is not zero, unlike the social
        // insurance of this type, which looks at the base alone.
        return !(base < r.smallExtentLimit && p.dny_nem.isZero());
    case kJobAgreement:
        return base >= r.agreementLimit || p.ZP_ano;
    case kShortTerm:
        return base >= r.smallExtentLimit;
    case kStudent:
    case kRegistered:
        return false;
    case kContractual:
    case kExecutiveAbroad:
        return p.cpom_zp;
    default:  // main, office holder, executive, unknown
        // The fallback is the opposite of socialDue: an unknown type, an executive or an office
        // holder is insured here whatever the base.
        return true;
    }
}

bool isContractualType(const prac& p)
{
    return p.cpom == kContractual || p.cpom == kExecutiveAbroad;
}

}  // namespace

Decimal employerSocial(const Decimal& base, rates::EmployerSocialRate rate, const rates::Rates& r)
{
    switch (rate) {
    case rates::EmployerSocialRate::RiskyWork: return (base * r.riskyWorkRate()).ceil(0);
    case rates::EmployerSocialRate::Rescuer: return (base * r.rescuerRate()).ceil(0);
    case rates::EmployerSocialRate::Basic: break;
    }
    return (base * r.socialEmployer).round(0);
}

Decimal employeeSocial(const Decimal& base, const rates::Rates& r)
{
    return (base * r.socialEmployee).ceil(0);
}

HealthShares healthInsurance(const Decimal& base, const rates::Rates& r)
{
    const Decimal whole = (base * r.healthWhole).ceil(0);
    // Only the employee's part is rounded; the employer gets the remainder, so the two add up to
    // the whole exactly. With a divisor of 3, a whole of 2 000 gives 667 and 1 333.
    const Decimal employee = whole.divide(r.healthEmployeeShareDivisor, 0);
    return {whole - employee, employee};
}

Decimal superGrossWage(const Decimal& gross, const rates::Rates& r)
{
    return r.superGross ? (gross * *r.superGross).ceil(0) : gross;
}

void prac::vypocsp(const rates::Rates& r)
{
    sazba_sp = 0;
    S500 = 0;
    S550 = 0;
    S555 = 0;

    S495 += cpripoc + dppzak + s471;

    const bool due = socialDue(*this, S495, r);
    // The contractual types keep the rate even when no insurance is due, so a non-zero sazba_sp
    // does not mean that S500 or S550 was computed.
    if (due || isContractualType(*this))
        sazba_sp = r.socialEmployer;
    if (!due) {
        S495 = 0;
        S497 = 0;
        S500 = 0;
        S550 = 0;
        // A repeated run must not keep the discounts of a month in which insurance was due.
        S551 = 0;
        sleva_sp = 0;
        slv_65_sp = 0;
        mvz_ano = vstup.mvz_ano;
        return;
    }

    S497 = S495;
    const Decimal& maximum = env_.dod.max_vz;
    // S497V and the year's earlier bases use up the ceiling first. With a maximum of 2 000 000,
    // k_zakl_sp of 1 950 000, no S497V and 80 000 this month, S497 becomes 50 000. Once the
    // ceiling is used up the difference turns negative and is set to 0. S495 keeps the uncapped
    // base.
    if (!maximum.isZero() && k_zakl_sp + S497 + S497V > maximum) {
        S497 = maximum - k_zakl_sp - S497V;
        if (S497 < 0)
            S497 = 0;
        mvz_ano = QStringLiteral("M");
    } else {
        mvz_ano = QStringLiteral(" ");
    }

    // The second alternative covers a negative S495 in a month over the ceiling, where S497 is set
    // to 0 and so lies above it.
    DUFO_ASSERT(S497 <= S495 || S497.isZero(), "the ceiling only lowers the social base");

    S500 = employerSocial(S497, rates::employerSocialRate(cpzachsp, cpsp_iv, r), r);
    S550 = employeeSocial(S497, r);

    sleva_sp = cpzamslsp ? (S497 * r.socialEmployerDiscount).round(0) : Decimal(0);
    if (cpduchslsp) {
        // S551 is added back to the net pay in vypocet, while the full S550 stays deducted there.
        slv_65_sp = (S497 * r.socialPensionerDiscount).ceil(0);
        S551 = slv_65_sp;
    } else {
        slv_65_sp = 0;
        S551 = 0;
    }
}

void prac::vypoczp(const rates::Rates& r)
{
    sazba_zp = 0;
    S510 = 0;
    S560 = 0;
    S781 = 0;
    S782 = 0;
    S788 = 0;

    S496 += cpripoc + dppzak + s471;
    S498 = S496;

    const bool due = healthDue(*this, S498, r);
    if (due || isContractualType(*this))
        sazba_zp = r.healthEmployerRate;
    if (!due) {
        S496 = 0;
        S498 = 0;
        return;
    }

    Decimal base;
    if (cpstat) {
        if (zp_odecet) {
            const Decimal& stateAmount = env_.dod.zp_odecet;
            // The deduction stops at 0, and this branch applies no minimum base and no top-up.
            S498 = S498 > stateAmount ? S498 - stateAmount : Decimal(0);
        }
        base = S498;
    } else if (cpom == kMain || cpom == kWorkActivity || cpom == kJobAgreement) {
        const Decimal insuredDays = dny_pp - dny_nem;
        Decimal minimum;
        // A full month takes the minimum wage as it is, because the rounded daily amount would
        // miss it: 20 800 / 31 gives 670.97, and 31 times that is 20 800.07. A month of 30 days
        // with 20 insured gives 693.33 * 20 = 13 866.60.
        if (dny_mes == insuredDays)
            minimum = dmzda;
        else if (!dny_mes.isZero())
            minimum = dmzda.divide(dny_mes, 2) * insuredDays;
        if (minimum < 0)
            minimum = 0;
        if (minimum > dmzda)
            minimum = dmzda;

        // Income of 15 000 against a minimum of 20 800 is insured from 20 800, and S782 is the
        // top-up rate applied to the missing 5 800.
        if (S498 > minimum) {
            base = S498;
        } else if (S498 > 0) {
            base = minimum;
            if (minimum - S498 > 0)
                S782 = ((minimum - S498) * r.healthTopUp).round(0);
        } else {
            // Zero income gives the minimum itself; negative income lowers the base below it,
            // while the top-up is still taken from the whole minimum.
            base = minimum + S498;
            if (minimum > 0)
                S782 = (minimum * r.healthTopUp).round(0);
        }
        // the minimum base only raises the base, and the top-up is never negative
        DUFO_ASSERT(minimum >= 0 && base >= S498 && S782 >= 0, "the health base raised to the minimum");
    } else {
        base = S498;
    }

    if (cpdopzpza)
        S782 = 0;

    // Both fields leave with the final base, so the sum before the adjustment survives only in
    // vstup.
    S496 = base;
    S498 = base;

    const HealthShares shares = healthInsurance(base, r);
    S560 = shares.employee;
    S510 = shares.employer;
}

}  // namespace dufo
