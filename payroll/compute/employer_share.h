#pragma once
// The employer's social insurance of a whole period, computed once from the company's summed
// bases (not the sum of the employees' rounded shares), by the rates of the period (rates.h).

#include "platform/value/decimal.h"

namespace dufo {

struct EmployerSocialBases {
    Decimal executives;  // CPOM 8
    Decimal others;
    Decimal rescuer;     // CPZACHSP from 2023: the rescuers' rate of the period
    Decimal category;    // CPSP_IV: the risky-work rate
    Decimal discount;    // CPZAMSLSP: the employer's 5 % discount
};

// Adds an employee's assessment base of a period: to the executives' or the others' base, to the
// discount base when he has the discount, and to one of the rescuers' or the fourth category's
// bases (the fourth category when both flags are set, as the employee's own insurance takes one
// rate; a rescuer's base before 2023 to neither, as it bears the general rate).
void addEmployerBase(EmployerSocialBases& bases, int period, const Decimal& amount, bool executive, bool discount,
                     bool cpzachsp, bool cpsp_iv);

// Each term rounded up to a whole crown, G the general rate of the period:
//   executives apart (before 2012)   up(O × G) + up(E × the executives' rate)
//   up to 2019/06                    up((O + E) × G)
//   from 2019/07                     up((O + E − R − K) × G) + up(R × the rescuers' rate)
//                                    + up(K × the risky-work rate)
Decimal employerSocialShare(int period, const EmployerSocialBases& bases);

// The employer's discount: up(discount base × 5 %).
Decimal employerSocialDiscount(int period, const EmployerSocialBases& bases);

}  // namespace dufo
