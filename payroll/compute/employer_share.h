#pragma once
// The employer's social insurance of a whole period, computed once from the company's summed
// bases (not the sum of the employees' rounded shares), by the rates of the period's year.

#include "platform/value/decimal.h"

namespace dufo {

struct EmployerSocialBases {
    Decimal executives;  // CPOM 8
    Decimal others;
    Decimal rescuer;     // CPZACHSP: 28.8 %
    Decimal category;    // CPSP_IV: 26.8 %
    Decimal discount;    // CPZAMSLSP: the employer's 5 % discount
};

// Each term rounded up to a whole crown:
//   up to 2008           up(O × 26 %) + up(E × 26 %)
//   2009 to 2011         up(O × 25 %) + up(E × 21.5 %)
//   2012 to 2019/06      up((O + E) × 25 %)
//   from 2019/07         up((B − R − K) × 24.8 %) + up(R × 28.8 %) + up(K × 26.8 %)
Decimal employerSocialShare(int period, const EmployerSocialBases& bases);

// The employer's discount: up(discount base × 5 %).
Decimal employerSocialDiscount(const EmployerSocialBases& bases);

}  // namespace dufo
