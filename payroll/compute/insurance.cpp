// Social and health insurance of one employee's month.

#include "payroll/compute/prac.h"
#include "payroll/compute/rates.h"

namespace dufo {

namespace {

using namespace rates::cpom;

bool socialDue(const prac& p, const Decimal& base)
{
    const bool smallAndLow = p.m_rozsah && base < rates::kSmallExtentLimit;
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
        return base >= rates::kSmallExtentLimit;
    case kJobAgreement:
        return base >= rates::kAgreementLimit || p.SP_ano;
    case kShortTerm:
        return base >= rates::kSmallExtentLimit;
    case kContractual:
    case kExecutiveAbroad:
        return p.cpom_sp;
    default:  // office holder, student, registered only, unknown
        return false;
    }
}

bool healthDue(const prac& p, const Decimal& base)
{
    switch (p.cpom.toInt()) {
    case kFurther:
        return !(p.m_rozsah && base < rates::kSmallExtentLimit);
    case kWorkActivity:
        return !(base < rates::kSmallExtentLimit && p.dny_nem.isZero());
    case kJobAgreement:
        return base >= rates::kAgreementLimit || p.ZP_ano;
    case kShortTerm:
        return base >= rates::kSmallExtentLimit;
    case kStudent:
    case kRegistered:
        return false;
    case kContractual:
    case kExecutiveAbroad:
        return p.cpom_zp;
    default:  // main, office holder, executive, unknown
        return true;
    }
}

bool isContractualType(const prac& p)
{
    return p.cpom == kContractual || p.cpom == kExecutiveAbroad;
}

}  // namespace

void prac::vypocsp()
{
    sazba_sp = 0;
    S500 = 0;
    S550 = 0;
    S555 = 0;

    S495 += cpripoc + dppzak + s471;

    const bool due = socialDue(*this, S495);
    if (due || isContractualType(*this))
        sazba_sp = rates::kSocialEmployer;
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
    if (!maximum.isZero() && k_zakl_sp + S497 + S497V > maximum) {
        S497 = maximum - k_zakl_sp - S497V;
        if (S497 < 0)
            S497 = 0;
        mvz_ano = QStringLiteral("M");
    } else {
        mvz_ano = QStringLiteral(" ");
    }

    S500 = (S497 * rates::kSocialEmployer).round(0);
    S550 = (S497 * rates::kSocialEmployee).ceil(0);
    switch (rates::employerSocialRate(cpzachsp, cpsp_iv, env_.obdobi)) {
    case rates::EmployerSocialRate::RiskyWork: S500 = (S497 * rates::kSocialRiskyWork).ceil(0); break;
    case rates::EmployerSocialRate::Rescuer: S500 = (S497 * rates::socialRescuerRate(env_.obdobi)).ceil(0); break;
    case rates::EmployerSocialRate::Basic: break;
    }

    sleva_sp = cpzamslsp ? (S497 * rates::kSocialEmployerDiscount).round(0) : Decimal(0);
    if (cpduchslsp) {
        slv_65_sp = (S497 * rates::kSocialPensionerDiscount).ceil(0);
        S551 = slv_65_sp;
    } else {
        slv_65_sp = 0;
        S551 = 0;
    }
}

void prac::vypoczp()
{
    sazba_zp = 0;
    S510 = 0;
    S560 = 0;
    S781 = 0;
    S782 = 0;
    S788 = 0;

    S496 += cpripoc + dppzak + s471;
    S498 = S496;

    const bool due = healthDue(*this, S498);
    if (due || isContractualType(*this))
        sazba_zp = rates::kHealthEmployerRate;
    if (!due) {
        S496 = 0;
        S498 = 0;
        return;
    }

    Decimal base;
    if (cpstat) {
        if (zp_odecet) {
            const Decimal& stateAmount = env_.dod.zp_odecet;
            S498 = S498 > stateAmount ? S498 - stateAmount : Decimal(0);
        }
        base = S498;
    } else if (cpom == kMain || cpom == kWorkActivity || cpom == kJobAgreement) {
        const Decimal insuredDays = dny_pp - dny_nem;
        Decimal minimum;
        if (dny_mes == insuredDays)
            minimum = dmzda;
        else if (!dny_mes.isZero())
            minimum = dmzda.divide(dny_mes, 2) * insuredDays;
        if (minimum < 0)
            minimum = 0;
        if (minimum > dmzda)
            minimum = dmzda;

        if (S498 > minimum) {
            base = S498;
        } else if (S498 > 0) {
            base = minimum;
            if (minimum - S498 > 0)
                S782 = ((minimum - S498) * rates::kHealthTopUp).round(0);
        } else {
            base = minimum + S498;
            if (minimum > 0)
                S782 = (minimum * rates::kHealthTopUp).round(0);
        }
    } else {
        base = S498;
    }

    if (cpdopzpza)
        S782 = 0;

    S496 = base;
    S498 = base;

    const Decimal whole = (base * rates::kHealthWhole).ceil(0);
    S560 = whole.divide(rates::kHealthEmployeeShareDivisor, 0);
    S510 = whole - S560;
}

}  // namespace dufo
