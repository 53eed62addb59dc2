// The employer's social insurance of a whole period.
#include "payroll/compute/employer_share.h"

#include "payroll/compute/rates.h"
#include "platform/value/checks.h"
#include "platform/value/dates.h"

namespace dufo {

// The executives' and others' bases together hold each amount exactly once. The discount, rescuer
// and category bases repeat parts of it, so they must not be added to the total.
void addEmployerBase(EmployerSocialBases& b, int period, const Decimal& amount, bool executive, bool discount,
                     bool cpzachsp, bool cpsp_iv)
{
    (executive ? b.executives : b.others) += amount;
    if (discount)
        b.discount += amount;
    switch (rates::employerSocialRate(cpzachsp, cpsp_iv, rates::at(period))) {
    case rates::EmployerSocialRate::Rescuer: b.rescuer += amount; break;
    case rates::EmployerSocialRate::RiskyWork: b.category += amount; break;
    case rates::EmployerSocialRate::Basic: break;
    }
}

Decimal employerSocialShare(int period, const EmployerSocialBases& b)
{
    DUFO_ASSERT(period::isValid(period), "the period of the share is a month 1 to 13");
    const rates::Rates& r = rates::at(period);
    // The whole base, from which the specially rated parts are taken out below. With 100000 in
    // all, 20000 for rescuers and 10000 for risky work, the general rate applies to 70000.
    const Decimal all = b.executives + b.others;
    if (r.socialExecutives)
        return (b.others * r.socialEmployer).ceil(0) + (b.executives * *r.socialExecutives).ceil(0);
    if (!r.socialRiskyWork)
        return (all * r.socialEmployer).ceil(0);
    return ((all - b.rescuer - b.category) * r.socialEmployer).ceil(0) + (b.rescuer * r.rescuerRate()).ceil(0)
        + (b.category * *r.socialRiskyWork).ceil(0);
}

Decimal employerSocialDiscount(int period, const EmployerSocialBases& b)
{
    // Rounded once on the summed base. At 5 %, a base of 10010 gives 500.50 and so 501.
    return (b.discount * rates::at(period).socialEmployerDiscount).ceil(0);
}

}  // namespace dufo
