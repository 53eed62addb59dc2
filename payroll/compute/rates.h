#pragma once
// The statutory rates, thresholds and limits of insurance and income tax, one row per period from
// which they were in force (rates.cpp holds the table), and the fixed limits of the payroll. The
// legal values that change by year (minimum wage, ceilings, average wage, credits ...) are not
// here: they come from the settings row DOD (legal_values.h).

#include "platform/value/decimal.h"

#include <QDate>

#include <array>
#include <optional>

namespace dufo::rates {

inline Decimal pct(int thousandths) { return Decimal::fromMantissa(thousandths, 3); }

// The rates and limits in force from one period on.
struct Rates {
    int from = 0;  // the first period in force (YYYYMM); 0 for the oldest row

    // Social insurance
    Decimal socialEmployer;                    // the employer's general rate
    std::optional<Decimal> socialExecutives;   // the executives' own rate, their base apart (before 2012)
    Decimal socialEmployee;
    std::optional<Decimal> socialRiskyWork;    // the employer's rate of risky work (from 201907)
    std::optional<Decimal> socialRescuer;      // the employer's rate of rescuers (from 2023)
    Decimal socialEmployerDiscount;            // of the base
    Decimal socialPensionerDiscount;           // of the base, back to the employee
    Decimal compensationRefund;                // the part of the sickness compensation the employer takes back
    std::optional<Decimal> socialRefunding;    // the general rate of an employer that takes it back by choice

    // Health insurance
    Decimal healthWhole;                       // one third the employee's
    Decimal healthEmployerRate;                // the rate shown
    Decimal healthTopUp;                       // of the shortfall to the minimum base
    int healthEmployeeShareDivisor = 3;

    // Insurance thresholds of small extent and of agreements to perform a job
    int smallExtentLimit = 0;
    int agreementLimit = 0;

    // Income tax
    std::optional<Decimal> superGross;         // the tax base is the gross wage times it (before 2021)
    Decimal taxRate;
    std::optional<Decimal> taxHighRate;        // of the part above the limit (from 2021)
    int highIncomeMultiple = 0;                // the limit: so many times the average wage
    int taxSmallBase = 0;                      // up to it the base is rounded to crowns
    int withholdingLimit = 0;                  // not signed, below it: withholding tax
    int agreementTaxLimit = 0;                 // agreement not signed, below: withholding
    int taxBonusMinimum = 0;

    // The employer's rates of risky work and of a rescuer: the general one before they exist.
    const Decimal& riskyWorkRate() const { return socialRiskyWork ? *socialRiskyWork : socialEmployer; }
    const Decimal& rescuerRate() const { return socialRescuer ? *socialRescuer : socialEmployer; }
};

// The row in force in the period (the oldest row for any period before the second).
const Rates& at(int period);
// The newest row.
const Rates& current();

// The rates the payroll engine computes a period by: those in force now, but for the rescuers'
// rate, which follows the steps of the period.
const Rates& engine(int period);

// The wage sheet and the posting take a period before this one by its rates: they bear one
// employer's rate up to 201906.
inline constexpr int kOneEmployerRateFrom = 200901;

// The employer's rate that an employee's social-insurance base bears: one rate per employee, the
// risky-work rate before the rescuers' one when both flags are set; a rescuer bears the general
// rate in a period without the rescuers' rate.
enum class EmployerSocialRate { Basic, Rescuer, RiskyWork };
inline EmployerSocialRate employerSocialRate(bool cpzachsp, bool cpsp_iv, const Rates& r)
{
    if (cpsp_iv)
        return EmployerSocialRate::RiskyWork;
    return cpzachsp && r.socialRescuer ? EmployerSocialRate::Rescuer : EmployerSocialRate::Basic;
}

// Sick pay from 2009: the employer's wage compensation of the first weeks of an incapacity, by
// the period from which each row is in force. The length of the day plan and the calendar days
// compensated follow the period of the first day of incapacity; the waiting period follows the
// period of the sick-pay item.
struct SickPay {
    int from = 0;                 // the first period in force (YYYYMM)
    int planDays = 15;            // days of the day plan, from the first day of incapacity
    int compensatedDays = 14;     // calendar days the employer compensates
    int waitingWorkingDays = 3;   // first working days unpaid (0: paid from the first day)
    int waitingHours = 24;        // of those days at most so many hours go unpaid
};
const SickPay& sickPay(int period);

// The hourly reduction limits are the daily limits (REDHR1-3 of DOD) times this factor, rounded
// up to whole hellers; the parts of the hourly average up to each limit count at the three band
// shares; the compensation is a share of the reduced average for each hour paid.
inline const Decimal kSickHourlyLimitFactor = Decimal::fromMantissa(175, 3);
inline const Decimal kSickBand1 = Decimal::fromMantissa(9, 1);
inline const Decimal kSickBand2 = Decimal::fromMantissa(6, 1);
inline const Decimal kSickBand3 = Decimal::fromMantissa(3, 1);
inline const Decimal kSickCompensationShare = Decimal::fromMantissa(6, 1);
// The guaranteed hourly wage of a shorter week is raised by 40 / weekly hours from 37.5 hours on.
inline constexpr int kGuaranteedWeekHours = 40;
inline const Decimal kGuaranteedWeekFrom = Decimal::fromMantissa(375, 1);

// The isolation allowance of a quarantine: the difference between this share of the average
// earnings and the wage compensation, at most the cap per calendar day, for at most so many
// calendar days of one quarantine.
inline const Decimal kIsolationAverageShare = Decimal::fromMantissa(9, 1);
inline constexpr int kIsolationDailyCap = 370;
inline constexpr int kIsolationDays = 14;

// The sickness benefits paid by the payroll before 2009: the daily rates as shares of the reduced
// daily assessment bases, the bands of days, the care limits and the turns of 2008.
namespace sick_before_2009 {
inline const Decimal kBase90 = Decimal::fromMantissa(9, 1);   // of the average up to the first limit
inline const Decimal kAboveLimit = Decimal::fromMantissa(6, 1);  // of the part between the limits
inline const Decimal k25 = pct(250), k60 = pct(600), k66 = pct(660), k69 = pct(690), k72 = pct(720);
inline constexpr int kLowDays = 3;          // days at the lowest rate
inline constexpr int kBase90Days = 14;      // 2004: days on the 90 % base
inline constexpr int k60Days = 30;          // 2008: days at 60 %
inline constexpr int k66Days = 60;          // 2008: days at 66 %
inline constexpr int kCareDays = 9;         // care days paid
inline constexpr int kCareDaysAlone = 16;   // care days paid to a lone person
inline constexpr int kMaxRangeDays = 366;   // a longer range is not computed
// 2008: the first three days before 30 June 2008 are unpaid; illnesses from 1 September 2008 pay
// them at 25 %.
inline const QDate kUnpaidBefore{2008, 6, 30};
inline const QDate kLowRateFrom{2008, 9, 1};
}  // namespace sick_before_2009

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

// The taxable-income certificate: the income of a month without a signed declaration that goes
// to the withholding certificate instead, by the period of the month. An agreement to perform a
// job (type 3) is left out at or below `agreement` (below it with `exclusive`), the other types
// but the student practice at or below `other`; a missing limit leaves nothing out. With
// `executivesExcepted` one limit serves every type but the executives (8 and 10).
struct UnsignedIncomeLimits {
    int from = 0;  // the first period in force (YYYYMM)
    std::optional<Decimal> agreement;
    std::optional<Decimal> other;
    bool exclusive = false;
    bool executivesExcepted = false;
};
// The row in force in the period (the oldest for any earlier period).
const UnsignedIncomeLimits& unsignedIncomeLimits(int period);

// The yearly maximum assessment bases of the employer's premiums on the taxable-income
// certificates of the years whose tax base held them (2012 to 2020); no value for other years.
struct MaxAssessmentBases {
    Decimal social;
    Decimal health;  // 9999999: no cap
};
std::optional<MaxAssessmentBases> maxAssessmentBases(int year);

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

// The annual tax settlement of one year: the yearly credits, the child credit a month by the
// child's order, the band limit, the income and health caps, the limits of the tax bonus and what
// the year counts. Null for a year the settlement does not compute.
struct SettlementYear {
    int year = 0;
    int taxpayerCredit = 0;           // the basic credit of the taxpayer
    int spouseCredit = 0;
    int disabilityCredit = 0;         // disability of the first or second degree
    int disability3Credit = 0;        // disability of the third degree
    int ztppCredit = 0;               // holder of the ZTP/P card
    int studentCredit = 0;            // the student credit claimed by default
    bool studentCounts = false;       // the student credit counts in the year
    bool studentKeptFlag = false;     // PSLEVA_S claims it too
    bool preschoolCredit = false;     // the pre-school credit counts, at most a minimum wage a child
    bool garnishmentCredit = false;   // the credit for a ceased garnishment counts
    std::array<int, 3> childCredit{}; // a month of the first, second, third and further child
    int bandLimit = 0;                // the tax base above it pays the higher rate; 0: no band
    int incomeCap = 0;                // the income cap, also the maximum social base
    int incomeCapMultiple = 48;       // the cap in average wages, for the message
    int healthCap = 0;                // the maximum health base (9999999: none)
    bool premiumsInBase = false;      // the employers' premiums enter the base
    int deductionItems = 6;           // the non-taxable items counted from the first
    int bonusMinimum = 0;             // a smaller yearly bonus is not paid
    int bonusCap = 0;                 // the yearly bonus at most; 0: no cap
    int bonusIncomeMinimum = 0;       // the income the bonus needs; 0: six minimum wages of DOD
};
const SettlementYear* settlementYear(int year);
// The years the settlement computes.
inline constexpr int kSettlementFirstYear = 2012;
inline constexpr int kSettlementLastYear = 2025;
// Without child credit and bonuses an overpayment of at most this much is not refunded.
inline constexpr int kSettlementRefundMinimum = 50;

// An unsigned month whose income was taxed by the final withholding tax, as the withholding
// certificate takes it, by the period from which each row holds: up to 2013 any month of at most
// anyLimit but an executive's; later an agreement to perform a job up to agreementLimit, a
// student's month, and from 2018 any other month up to smallLimit. From 2025 the limits are
// exclusive (below), before inclusive.
struct FinalWithholding {
    int from = 0;
    int anyLimit = 0;        // 0: none
    int agreementLimit = 0;  // 0: none
    int smallLimit = 0;      // 0: none
    bool student = false;    // a student's unsigned month is taxed apart
    bool below = false;      // the limits exclusive
};
const FinalWithholding& finalWithholding(int period);

// Sick pay from 2009: the three daily reduction limits of the assessment base (REDHR1-3 of DOD,
// whole crowns) as each year had them (sickness/compensation.h turns them into hourly limits).
// The years the table holds; for the others the caller takes the limits of DOD.
using SickLimits = std::array<Decimal, 3>;
std::optional<SickLimits> sickDailyLimits(int period);

}  // namespace dufo::rates
