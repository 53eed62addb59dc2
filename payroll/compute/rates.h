#pragma once
// The rates, thresholds and limits that the payroll engine applies in every period. The legal
// values that change by year (minimum wage, ceilings, average wage, credits ...) are not here:
// they come from the settings row DOD (legal_values.h).

#include "platform/value/decimal.h"

namespace dufo::rates {

inline Decimal pct(int thousandths) { return Decimal::fromMantissa(thousandths, 3); }

// Social insurance
inline const Decimal kSocialEmployer = pct(248);          // 24.8 %
inline const Decimal kSocialEmployee = pct(71);           // 7.1 %
inline const Decimal kSocialRiskyWork = pct(268);         // 26.8 % employer, risky work
inline const Decimal kSocialEmployerDiscount = pct(50);   // 5 % of the base
inline const Decimal kSocialPensionerDiscount = pct(65);  // 6.5 % of the base, back to the employee

// The employer's rate of rescuers (health-service rescuers, members of a company fire brigade):
// the general rate raised by the extra pension premium that the law brings in from 2023 by steps,
// 2 points in 2023, 3 in 2024 and 4 from 2025. Before 2023 a rescuer bears the general rate.
inline constexpr int kRescuerRateFrom = 202301;
inline Decimal socialRescuerRate(int period)
{
    const int year = period / 100;
    if (year < 2023)
        return kSocialEmployer;
    if (year == 2023)
        return pct(268);
    if (year == 2024)
        return pct(278);
    return pct(288);
}

// The employer's rate that an employee's social-insurance base bears in a period: one rate per
// employee, the risky-work rate before the rescuers' one when both flags are set.
enum class EmployerSocialRate { Basic, Rescuer, RiskyWork };
inline EmployerSocialRate employerSocialRate(bool cpzachsp, bool cpsp_iv, int period)
{
    if (cpsp_iv)
        return EmployerSocialRate::RiskyWork;
    return cpzachsp && period >= kRescuerRateFrom ? EmployerSocialRate::Rescuer : EmployerSocialRate::Basic;
}

// Health insurance
inline const Decimal kHealthWhole = pct(135);             // 13.5 %, one third the employee's
inline const Decimal kHealthEmployerRate = pct(90);       // 9 %, the rate shown
inline const Decimal kHealthTopUp = pct(90);              // 9 % of the shortfall to the minimum base
inline constexpr int kHealthEmployeeShareDivisor = 3;

// Insurance thresholds of small extent and of agreements to perform a job
inline constexpr int kSmallExtentLimit = 4500;
inline constexpr int kAgreementLimit = 11500;

// Income tax
inline const Decimal kTaxRate = pct(150);                 // 15 %
inline const Decimal kTaxHighRate = pct(230);             // 23 % of the part above the limit
inline constexpr int kHighIncomeMultiple = 3;             // the limit: 3 times the average wage
inline constexpr int kTaxSmallBase = 100;                 // up to it the base is rounded to crowns
inline constexpr int kWithholdingLimit = 4500;            // not signed, below it: withholding tax
inline constexpr int kAgreementTaxLimit = 11500;          // agreement not signed, below: withholding
inline constexpr int kTaxBonusMinimum = 50;

// The employer's old-age product and life insurance
inline constexpr int kPensionYearLimit = 50000;
inline constexpr int kCarBenefitMinimum = 1000;

// Garnishments
inline constexpr int kGarnishmentMinimum = 10;            // a share below it is not deducted
inline constexpr int kRuleOfFourCount = 4;
inline constexpr int kRuleOfFourThird = 1089;             // with the exception: T3 above it
inline const Decimal kThirdsLimitFactor = Decimal::fromMantissa(15, 1);  // 1.5 times S
// The basic non-seizable amount is three quarters of S and a third of it per dependant from
// this period on; two thirds and a quarter before.
inline constexpr int kNonSeizableQuartersFrom = 202007;

// Employment types (CPOM)
namespace cpom {
inline constexpr int kMain = 0;
inline constexpr int kFurther = 1;
inline constexpr int kWorkActivity = 2;    // agreement on work activity
inline constexpr int kJobAgreement = 3;    // agreement to perform a job
inline constexpr int kShortTerm = 4;
inline constexpr int kOfficeHolder = 5;
inline constexpr int kStudent = 6;
inline constexpr int kContractual = 7;
inline constexpr int kExecutive = 8;
inline constexpr int kRegistered = 9;
inline constexpr int kExecutiveAbroad = 10;
}  // namespace cpom

}  // namespace dufo::rates
