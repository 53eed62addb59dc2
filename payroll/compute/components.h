#pragma once
// The numbering of wage components: what a component number means to the computation, the
// statistic rows -10 to -1 of a computed month and the built-in components of the code list.

#include "payroll/compute/legal_values.h"

#include <QList>
#include <QString>
#include <array>

namespace dufo {

struct PracRecord;

namespace slm {
inline constexpr int kGross = 400;
inline constexpr int kCarBenefit = 401;
inline constexpr int kSeverance = 410;
inline constexpr int kPensionContribution = 460;
inline constexpr int kPensionExcess = 465;
inline constexpr int kExemptLifeInsurance = 470;
inline constexpr int kTaxAdvance = 590;
inline constexpr int kWithholdingTax = 591;
inline constexpr int kNet = 600;
inline constexpr int kSickCompensation = 641;
inline constexpr int kIsolation = 651;
inline constexpr int kAdvance = 700;
inline constexpr int kHealthTopUp = 782;
inline constexpr int kTaxRefund = 899;
inline constexpr int kToPay = 900;
inline constexpr int kToPayConstantSymbol = 138;

inline bool isDeduction(int n) { return n >= 701 && n <= 799; }
inline bool isSupplementAfterNet(int n) { return n >= 800 && n <= 899; }
inline bool isLifeInsurance(int n) { return n >= 470 && n <= 474; }
// The numbers the monthly data entry and the standing components accept.
bool isEnterable(int n);
// Sickness items whose days inside the month are sickness days.
bool isSicknessWithDays(int n);
}  // namespace slm

// Role step: which day, hour and amount counters a row feeds (first match, in this order).
enum class ComponentRole {
    None,
    Holiday,            // DDOV
    PaidOutHoliday,     // DDOVP
    PublicHoliday,      // DSVA
    UnpaidLeave,        // 80, 81
    Absence,            // 88
    Obstacle,           // DPREN
    OtherCompensation,  // the DNAHO list
    SicknessWithDays,   // 610, 611, 621, 641, 642, 643, 645, 646
    SicknessAmount,     // the rest of 612-649
};
ComponentRole componentRole(int n, const ComponentRoles& roles);

// Range step: which money sums a row feeds (first match, in this order).
enum class ComponentRange {
    None,             // <= 0, 400, 450-469, 475-600, 900 and above
    Unpaid80,
    Unpaid81,
    Absence88,
    BaseWage,         // 1-199
    Compensation,     // 200-299
    Supplement,       // 300-399
    CarBenefit,       // 401
    Severance,        // 410
    OtherIncome,      // 402-439 without 410
    TaxedOnly,        // 440-449
    LifeInsurance,    // 470-474
    Benefit,          // 601-699
    Deduction,        // 700-799
    AfterNet,         // 800-899
};
ComponentRange componentRange(int n);

// The statistic rows of a computed month.
enum StatisticRow : int {
    kStatCalendarDays = -10,
    kStatSickness = -9,
    kStatAbsence = -8,
    kStatUnpaidLeave = -7,
    kStatPaidOutHoliday = -6,
    kStatWorked = -5,
    kStatHoliday = -4,
    kStatPublicHoliday = -3,
    kStatObstacles = -2,
    kStatOtherCompensation = -1,
};

struct StatisticValues {
    int component = 0;
    Decimal amount;
    Decimal days;
    Decimal hours;
};

// The ten statistic rows of a computed record, in the order they are written:
// -10, -9, -8, -7, -5, -4, -6, -3, -2, -1.
std::array<StatisticValues, 10> statisticRows(const PracRecord& r);

}  // namespace dufo
