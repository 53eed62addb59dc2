#pragma once
// The employer's social insurance of a whole period, computed once from the company's summed
// bases (not the sum of the employees' rounded shares), by the rates of the period's year.

#include "platform/value/decimal.h"

namespace dufo {

struct EmployerSocialBases {
    Decimal executives;  // CPOM 8
    Decimal others;
    Decimal rescuer;     // CPZACHSP from 2023: the rescuers' rate of the period
    Decimal category;    // CPSP_IV: 26.8 %
    Decimal discount;    // CPZAMSLSP: the employer's 5 % discount
};

// Adds an employee's assessment base of a period: to the executives' or the others' base, to the
// discount base when he has the discount, and to one of the rescuers' or the fourth category's
// bases (the fourth category when both flags are set, as the employee's own insurance takes one
// rate; a rescuer's base before 2023 to neither, as it bears the general rate).
void addEmployerBase(EmployerSocialBases& bases, int period, const Decimal& amount, bool executive, bool discount,
                     bool cpzachsp, bool cpsp_iv);

// Each term rounded up to a whole crown:
//   up to 2008           up(O × 26 %) + up(E × 26 %)
//   2009 to 2011         up(O × 25 %) + up(E × 21.5 %)
//   2012 to 2019/06      up((O + E) × 25 %)
//   from 2019/07         up((B − R − K) × 24.8 %) + up(R × the rescuers' rate) + up(K × 26.8 %)
//                        (the rescuers' rate: 26.8 % in 2023, 27.8 % in 2024, 28.8 % from 2025)
Decimal employerSocialShare(int period, const EmployerSocialBases& bases);

// The employer's discount: up(discount base × 5 %).
Decimal employerSocialDiscount(const EmployerSocialBases& bases);

}  // namespace dufo
