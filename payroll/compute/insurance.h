#pragma once
// The insurance of a base by the rates of a period, as the payroll engine computes it, for the
// callers that redo it on stored rows.

#include "payroll/compute/rates.h"

namespace dufo {

// The employer's social insurance of one employee's base: at the general rate rounded to whole
// crowns, at the rescuers' or the risky-work rate rounded up.
Decimal employerSocial(const Decimal& base, rates::EmployerSocialRate rate, const rates::Rates& r);

// The employee's social insurance of a base, rounded up.
Decimal employeeSocial(const Decimal& base, const rates::Rates& r);

// Health insurance of a base: the whole rounded up, a third of it (rounded) the employee's and
// the rest the employer's.
struct HealthShares {
    Decimal employer, employee;
};
HealthShares healthInsurance(const Decimal& base, const rates::Rates& r);

// The super-gross wage of a period that taxes it: the gross wage and the employer's insurance, the
// gross wage times the period's factor rounded up. The gross wage itself in a period without it.
Decimal superGrossWage(const Decimal& gross, const rates::Rates& r);

}  // namespace dufo
