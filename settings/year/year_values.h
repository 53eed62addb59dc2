#pragma once
// The legal values of each year the program holds (2012 to 2025) and the way each year is
// opened: one table, read by the year opening of any of those years, by the year close (which
// refuses a new year the table lacks) and by a new company's first values.

#include "platform/value/decimal.h"
#include "platform/value/value.h"

#include <QList>
#include <QString>
#include <optional>

namespace dufo {

struct GuaranteedPay {
    Decimal monthly;  // DMZARn
    Decimal hourly;   // DMZARHn
};

// How the employee step keeps the holiday entitlement in a year.
enum class HolidayRule {
    DaysForNewHires,        // up to 2020: CDOVOL = the days of DNU_DOVOL for last year's hires
    HoursFromDays,          // 2021: nobody gets a new entitlement; CDOVOL days become hours
    WeeksForNewHires,       // from 2022: CDOVOL = CHODT × the weeks of DNU_DOVOL for last year's hires
};

// What the employee step does with the child rows of an employee.
enum class ChildRule {
    WholeYear,      // 2012-2014: every row gets DOOD Y01 and DODO Y12, nothing counted
    Renumber,       // 2015: named rows get the year, spouse PORADI 0, children 1, 2 ... and CDETI
    MoveDecember,   // from 2016: a row ending (Y-1)12 moves to Y01-Y12, PORADI kept, CDETI counted
};

struct YearValues {
    int year = 0;

    // --- DOD, written whatever the row held (an empty optional: the field is kept)
    int dnum = 0, dnus = 0;       // January: weekdays, weekday holidays
    QString dsvat;                // the holidays of the year, DDMM,DDMM,...
    Decimal dmzdab, dmzda, dmzdah, dmzdar;
    Decimal max_vz, max_vz_zp;
    std::optional<Decimal> prum_mzda;
    std::optional<Decimal> zp_odecet;  // written only over a value other than 0
    std::optional<Decimal> dzv_dite1, dzv_dite2, dzv_dite3;
    Decimal redhr1, redhr2, redhr3;
    Decimal ex_zm, ex_nnb;
    QList<GuaranteedPay> guaranteed;   // groups 1.. written; the others kept
    bool guaranteedCheckOff = false;   // A_ZARUCENA switched off

    // --- how the year is opened
    int defaultHoliday = 4;            // DNU_DOVOL when it holds 0
    bool holidayWeeksFromDays = false; // a DNU_DOVOL of 20 or more is days: weeks rounded up
    HolidayRule holiday = HolidayRule::WeeksForNewHires;
    bool weeklyHoursFromDaily = false; // CHODT = CHODD × 5 (2020: always; 2021: where CHODT is 0)
    ChildRule children = ChildRule::MoveDecember;
    bool childRowsCleaned = true;      // child rows without employee or name deleted, DETI_ID given
    bool endedByFlagOnly = false;      // an employee with CVYR gets nothing past the resets
    bool studentCredit = false;        // CODPOCS moved to PSLEVA_S
    std::optional<Decimal> basicCredit;  // CODPOC where above 0
    bool childCreditFrom967 = false;   // CDAN_ZV = INT(CDAN_ZV / 967) × 1117
    bool childCredit = true;           // CDAN_ZV recomputed
    bool creditNeedsNoWithholding = true;  // ... only where CPOM_SD is false
    bool clearsAgreementHours = true;  // K_HOD_DPP of CPOM 3 cleared
    bool clearsRemainderTaken = true;  // CDOVOLVS cleared

    int firstPeriod() const { return year * 100 + 1; }
    int lastPeriod() const { return year * 100 + 12; }
};

// One built-in wage component of a year's SLM: kind "S".
struct BuiltInComponent {
    int lcis = 0;
    QString lnaz;
    bool lnetisk = false;  // left off the payslip
};

int firstValuesYear();  // 2012
int lastValuesYear();   // 2025
bool hasYearValues(int year);
// The values of a year the program holds; nullopt for any other year.
std::optional<YearValues> yearValues(int year);
// The year's legal values as the settings row DOD holds them and the year opening writes them:
// holidays, minimum wages, ceilings, sick-pay limits, exemptions and the guaranteed wages of the
// groups the year has. A value the year leaves empty (an empty optional) is not among them.
QList<std::pair<QString, Value>> legalValueFields(const YearValues& v);
// The built-in components of a year, in the order they are written (empty for a year not held).
QList<BuiltInComponent> builtInComponents(int year);

// "2025/01": a period as the messages show it.
QString periodText(int period);

}  // namespace dufo
