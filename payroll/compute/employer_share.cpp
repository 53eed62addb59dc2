// The employer's social insurance of a whole period.
#include "payroll/compute/employer_share.h"

#include "payroll/compute/rates.h"

namespace dufo {

void addEmployerBase(EmployerSocialBases& b, int period, const Decimal& amount, bool executive, bool discount,
                     bool cpzachsp, bool cpsp_iv)
{
    (executive ? b.executives : b.others) += amount;
    if (discount)
        b.discount += amount;
    switch (rates::employerSocialRate(cpzachsp, cpsp_iv, period)) {
    case rates::EmployerSocialRate::Rescuer: b.rescuer += amount; break;
    case rates::EmployerSocialRate::RiskyWork: b.category += amount; break;
    case rates::EmployerSocialRate::Basic: break;
    }
}

Decimal employerSocialShare(int period, const EmployerSocialBases& b)
{
    const Decimal all = b.executives + b.others;
    if (period / 100 <= 2008)
        return (b.others * rates::pct(260)).ceil(0) + (b.executives * rates::pct(260)).ceil(0);
    if (period / 100 <= 2011)
        return (b.others * rates::pct(250)).ceil(0) + (b.executives * rates::pct(215)).ceil(0);
    if (period <= 201906)
        return (all * rates::pct(250)).ceil(0);
    return ((all - b.rescuer - b.category) * rates::kSocialEmployer).ceil(0) + (b.rescuer * rates::socialRescuerRate(period)).ceil(0)
        + (b.category * rates::kSocialRiskyWork).ceil(0);
}

Decimal employerSocialDiscount(const EmployerSocialBases& b)
{
    return (b.discount * rates::kSocialEmployerDiscount).ceil(0);
}

}  // namespace dufo
