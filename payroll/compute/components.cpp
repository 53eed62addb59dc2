// The numbering of wage components.
#include "payroll/compute/components.h"

#include "payroll/compute/prac_record.h"

namespace dufo {

namespace slm {

// Of the numbers above 0 it leaves out 400, 401, 430 to 474, 480 to 700 and everything from 900
// up. The advance 700 is refused although componentRange counts it as a deduction.
bool isEnterable(int n)
{
    return (n >= 1 && n <= 399) || (n >= 402 && n <= 429) || (n >= 475 && n <= 479)
        || (n >= 701 && n <= 899);
}

bool isSicknessWithDays(int n)
{
    // The other numbers of 612 to 649, such as 612 or 644, feed only amounts. componentRole
    // therefore has to ask this list before it tests that span.
    switch (n) {
    case 610: case 611: case 621: case 641: case 642: case 643: case 645: case 646:
        return true;
    default:
        return false;
    }
}

}  // namespace slm

ComponentRole componentRole(int n, const ComponentRoles& roles)
{
    // Stops here so that a role number left at 0 cannot match a row without a component.
    if (n <= 0)
        return ComponentRole::None;
    // The company's own numbers are compared before the fixed lists, so a number set as a role
    // keeps that role even if it also lies in a sickness span.
    if (n == roles.ddov)
        return ComponentRole::Holiday;
    if (n == roles.ddovp)
        return ComponentRole::PaidOutHoliday;
    if (n == roles.dsva)
        return ComponentRole::PublicHoliday;
    if (n == 80 || n == 81)
        return ComponentRole::UnpaidLeave;
    if (n == 88)
        return ComponentRole::Absence;
    if (n == roles.dpren)
        return ComponentRole::Obstacle;
    if (roles.isOtherCompensation(n))
        return ComponentRole::OtherCompensation;
    if (slm::isSicknessWithDays(n))
        return ComponentRole::SicknessWithDays;
    if (n >= 612 && n <= 649)
        return ComponentRole::SicknessAmount;
    return ComponentRole::None;
}

ComponentRange componentRange(int n)
{
    if (n <= 0)
        return ComponentRange::None;
    // 80, 81 and 88 lie inside 1 to 199 and must be picked out before the base wage test.
    if (n == 80)
        return ComponentRange::Unpaid80;
    if (n == 81)
        return ComponentRange::Unpaid81;
    if (n == 88)
        return ComponentRange::Absence88;
    if (n < 200)
        return ComponentRange::BaseWage;
    if (n < 300)
        return ComponentRange::Compensation;
    if (n < 400)
        return ComponentRange::Supplement;
    // 401 and 410 must come before the test for 401 to 439, which would otherwise take both as
    // other income. 400 itself fails that test and ends as None.
    if (n == slm::kCarBenefit)
        return ComponentRange::CarBenefit;
    if (n == slm::kSeverance)
        return ComponentRange::Severance;
    if (n > slm::kGross && n < 440)
        return ComponentRange::OtherIncome;
    if (n >= 440 && n < 450)
        return ComponentRange::TaxedOnly;
    if (slm::isLifeInsurance(n))
        return ComponentRange::LifeInsurance;
    if (n >= 601 && n <= 699)
        return ComponentRange::Benefit;
    if (n >= 700 && n <= 799)
        return ComponentRange::Deduction;
    if (n >= 800 && n <= 899)
        return ComponentRange::AfterNet;
    return ComponentRange::None;
}

std::array<StatisticValues, 10> statisticRows(const PracRecord& r)
{
    // Work pay is what remains of the gross after the five compensations. A gross of 30000 with
    // 2000 for holiday and 1000 for public holidays gives 27000. Sickness money is not subtracted.
    const Decimal worked = r.S400 - r.kcdovol - r.kcdovolp - r.kcsvat - r.kcprek - r.kcnaho;
    return {{
        {kStatCalendarDays, r.S400, r.dny_pp, Decimal(0)},
        {kStatSickness, r.kcnemoc, r.dny_nem, Decimal(0)},
        {kStatAbsence, Decimal(0), r.neomld, r.neomlh},
        {kStatUnpaidLeave, Decimal(0), r.neplacd, r.neplach},
        {kStatWorked, worked, r.odprd, r.odprh},
        {kStatHoliday, r.kcdovol, r.dovolm, r.dovolmh + r.dovolmhs},
        {kStatPaidOutHoliday, r.kcdovolp, r.dovolp, r.dovolph + r.dovolpds},
        {kStatPublicHoliday, r.kcsvat, r.svatm, r.svatmh},
        {kStatObstacles, r.kcprek, r.prekd, r.prekh},
        {kStatOtherCompensation, r.kcnaho, r.nahod, r.nahoh},
    }};
}

}  // namespace dufo
