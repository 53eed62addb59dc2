#pragma once
// The wage components a user types: their kinds (LTYP of SLM) and base kinds of a percentage
// (LSKU), the unit labels, the components that may be entered, which boxes of an entry row a
// kind opens, and the amount of a row (vypoc) and its day count from dates (val_dat). Pure
// functions over a small value struct; the entry row widget, the row dialogs and the
// all-employee grid apply them.

#include "platform/value/decimal.h"
#include "routines/calendar.h"

#include <QDate>
#include <QString>

namespace dufo::entry {

// The kinds in the order of the component list's option group (their numbers 1 to 7).
enum class Kind { S = 1, P, H, D, M, N, F };

// A kind letter (any case, blanks around); blank or unknown is S.
Kind kindOf(const QString& ltyp);
// The kind of option number 1 to 7; anything else is S.
Kind kindOfNumber(int n);
QString kindLetter(Kind k);

// Caption of a base kind of a percentage: 0 "", 1 "Ze základu", 2 "Z průměrné mzdy",
// 3 "Ze zadané částky"; any other value "".
QString lsku(int base);

// Unit label of a component of the kind: "Kč" (S), "%ZM" (P below 400), "%HM" (P below 600),
// "%ČM" (P from 600), "Kč/H", "Kč/D", "Kč/M", "prům" (N), "Kč/F"; " " for anything else (the
// blank kind included).
QString pslmp(const QString& ltyp, int component);
QString pslmp(int kindNumber, int component);

// The components a user may type as monthly or standing rows: 1-399, 402-429, 475-479 and
// 701-899.
bool isEntryComponent(int n);
// The same as the component picker's list condition (ranges "from-to" separated by commas).
QString entryComponentCondition();

// Components whose days are calendar days (unpaid leave); every other component counts working
// days.
bool countsCalendarDays(int component);

// One wage row as the entry row holds it.
struct RowValues {
    int slm = 0;        // component, 0: none chosen
    QString sln;        // its name
    QString typ;        // kind letter
    int sku = 0;        // base kind of a percentage
    QDate datod, datdo;
    Decimal dnu;        // days
    Decimal hod;        // hours
    Decimal cena;       // rate
    Decimal proc;       // percent
    Decimal castka;     // amount
};

// What the amount rules read besides the row.
struct RowContext {
    Decimal chodd;          // the employee's daily hours (CHODD)
    int dnum = 0;           // weekdays of the open period (DNUM of DOD)
    bool mesVypoc = false;  // MES_VYPOC of DOD: monthly wage by the hour above the fund too
    Decimal pruh;           // the employee's hourly average of the period's quarter
};

// The boxes of an entry row that are open.
struct OpenBoxes {
    bool dates = false, days = false, hours = false, rate = false, percent = false, amount = false;
    friend bool operator==(const OpenBoxes&, const OpenBoxes&) = default;
};

// nastav: the boxes the component and its kind open; a standing row never opens dates, days or
// hours.
OpenBoxes openBoxes(const RowValues& row, bool standing);

// vypoc: the amount of the row from its kind and the values the kind fixes (rate and percent
// set to 0 where the kind has none, the quarter average as rate of N and P with base kind 2).
// The amount is rounded to whole crowns, half away from zero, as the last step. No component:
// nothing changes. Kind M divides by the month's fund: when the fund is 0 the amount is 0.
void vypoc(RowValues& row, const RowContext& context);

// val_dat: days from the two dates (calendar days for components 80 and 81, working days
// otherwise), hours from the days when they are not 0, then vypoc. `holidays` is the company's
// list (nullptr: the built-in one).
void val_dat(RowValues& row, const RowContext& context, const Holidays* holidays);

// Days box left: when the days differ from `old` (the value when the box was entered) or the
// hours are 0, hours := days × daily hours and vypoc; otherwise nothing. True when it changed.
bool daysLeft(RowValues& row, const RowContext& context, const Decimal& old);

// A typed date lies in the period YYYYMM (the empty date passes).
bool dateInPeriod(const QDate& d, int period);
inline QString dateOutsidePeriodText() { return QStringLiteral("Zadejte datum z aktuálního období"); }

// The date from left with a date in the period: a date to that is earlier (or empty) takes it.
// The date to left: an earlier or empty date from takes it; an empty date to clears the date
// from. True when the caller should count the days (a non-empty date was left).
bool dateFromLeft(RowValues& row);
bool dateToLeft(RowValues& row);

// The default of a component chosen anew (LCAS of SLM): kind S into the amount, D, M and H
// into the rate, P into the percent; N and F take none.
void applyDefault(RowValues& row, const Decimal& lcas);

// The quarter's hourly average field of PRAC for the period's month: CPRUH1 for months 1-3,
// CPRUH2 for 4-6, CPRUH3 for 7-9, CPRUH4 for 10-12 (YYYY13 counts as December).
QString quarterAverageField(int period);

}  // namespace dufo::entry
