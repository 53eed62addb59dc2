#pragma once
// The month information beside one employee's monthly rows (texty): the guaranteed wage, the
// quarter's hourly average, the days and hours entered against the working-time fund, the
// calendar of sick days, the remaining leave and the year's hours of an agreement to perform
// work. Pure: the employee row, the settings row, the rows and the sick notes are handed in.

#include "platform/value/decimal.h"
#include "records/prac.h"
#include "routines/calendar.h"
#include "settings/company_settings.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace dufo::info {

// What the month information reads of one monthly row.
struct EnteredRow {
    int dslm = 0;
    Decimal ddnu, dhod;
};

// A sick note (NEMDATA: DATOD, DATDO, UKON) of the employee in the period.
struct SickNote {
    QDate datod, datdo;
    bool ukon = false;
};

// The 31 sick-day flags of a period by the hub's rule (monthly/hub/sick_days.h): a note that
// ended (UKON) flags its days up to its end, one that has not ended up to the period's last day;
// a note whose end date is empty or lies before the period flags none.
std::array<bool, 31> sickDayFlags(int period, const std::vector<SickNote>& notes);

// One box of the calendar.
struct DayCell {
    enum Kind { Beyond, Weekday, Weekend, Holiday };
    Kind kind = Beyond;
    bool sick = false;
    QString text;  // "X" beyond the month, else the day's number
};

struct MonthInfo {
    // The figures the checks and the fill read.
    Decimal fond_dnu, fond_hod, celk_dnu, celk_hod;
    Decimal pruh;
    Decimal m_zarmzda, m_zarmzdah;
    bool guaranteedGroup = false;  // a group from 1 to 8 gave the guaranteed wage
    Decimal hod_pracexxx, hod_nemocxxx, hod_nahradyxxx;
    int sickDays = 0;         // into PRAC.CNEMOC
    int sickWorkingDays = 0;
    std::array<bool, 31> pdn{};
    std::array<DayCell, 31> days{};

    // The boxes.
    QString zarucena;  // the guaranteed-wage line
    QString hodpru;    // the hourly average
    QString tpocdnu, tpochod, tdovzbyt, dnunem;
    bool dppShown = false;  // an agreement to perform work
    bool dppRed = false;
    QString lab_dpp;
};

struct MonthInput {
    int period = 0;  // YYYYMM
    int cpom = 0;    // employment type of the computation object
    rec::PRAC prac;
    const CompanySettings* dod = nullptr;
    const Holidays* holidays = nullptr;
    std::vector<EnteredRow> rows;
    std::vector<SickNote> notes;
};

// texty.
MonthInfo texty(const MonthInput& in);

// The quarter's hourly average of a period (CPRUH1 for months 1 to 3 ...), and its field name.
Decimal quarterAverage(const rec::PRAC& prac, int period);
QString quarterAverageField(int period);

// "1 234,50": two decimals, decimal comma, blank thousands.
QString amount2(const Decimal& d);

}  // namespace dufo::info
