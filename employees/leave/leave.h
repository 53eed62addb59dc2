#pragma once
// The yearly leave entitlement of an employee from the closed months of the year (ROKDATA and
// the snapshots OPRAC), the employment dates and the weekly hours: the figures of the two
// dialogs "Info dovolená" (employees and agreements) and the hours they store in CDOVOL.

#include "platform/value/decimal.h"
#include "platform/value/period.h"
#include "settings/lists.h"

#include <QDate>
#include <QList>
#include <optional>
#include <vector>

namespace dufo {
class DataSession;
}

namespace dufo::leave {

struct Employee {
    qint64 ccis = 0;
    int cpom = 0;
    Decimal chodt, chodd;
    QDate cdatz, cdatk;
};

// A stored computed row of the year.
struct YearRow {
    int dobd = 0;
    int dslm = 0;
    QDate datod, datdo;
    Decimal dhod, ddnu;
};

// The employee's snapshot of a closed period.
struct Snapshot {
    int cobdz = 0;
    Decimal chodt, chodd;
};

// A wage row of the current month.
struct WageRow {
    int dslm = 0;
    Decimal dhod, dcastka;
};

struct Input {
    Employee e;
    Period obdobi;       // month 13 the closing period
    int dnuDovol = 0;    // weeks of leave in a year
    ComponentList dpres; // overtime components
    std::vector<YearRow> rows;      // the employee's rows of the year
    std::vector<Snapshot> snapshots;
    std::vector<WageRow> mesdata;   // the employee's current rows
};

bool isAgreement(int cpom);

// What the employees' dialog receives.
struct EmployeeFigures {
    bool entitled = false;
    Decimal a;      // average weekly hours
    Decimal h;      // hours worked shown
    Decimal b;      // counted obstacles
    QDate f;        // last day of the employment in the year
    QDate e;        // end of the last closed month
    int weeks = 0;  // weeks of leave (DNU_DOVOL)
    Decimal r;      // hours of the rest of the year
    Decimal mc;     // benefit hours of care, maternity and paternity
    Decimal u;      // uncounted obstacles
};

// What the agreements' dialog receives.
struct AgreementFigures {
    bool entitled = false;
    Decimal g;      // hours of the closed months
    int n = 0;
    Decimal v;
    Decimal z;      // hours of the unclosed month
    int n2 = 0;
    Decimal v2;
    QDate monthEnd; // last day of the current month (null in the closing period)
    QDate e;
    Decimal cdovol; // what CDOVOL takes: V, 0 when not entitled
};

EmployeeFigures employeeFigures(const Input& in);
AgreementFigures agreementFigures(const Input& in);

// The employees' dialog on its figures, with the weeks of leave L and parental-leave hours Q.
struct DialogFigures {
    Decimal tc, tr;
    int n = 0, nr = 0;
    Decimal vo, v;   // 0 when not entitled
    Decimal cdovol;  // what CDOVOL takes
};
DialogFigures dialogFigures(const EmployeeFigures& f, int weeksOfLeave, const Decimal& q);

// weeks / 52 x weeksOfLeave x weekly hours, rounded up to a whole hour.
Decimal leaveHours(int weeks, int weeksOfLeave, const Decimal& weekly);

// Mondays to Fridays from `from` to `to` (0 when `to` is before `from`).
int weekdays(const QDate& from, const QDate& to);

// Reads the employee's rows of the year from ROKDATA, OPRAC and MESDATA of the session (opened
// there), DNU_DOVOL and DPRES from DOD; `e` is the card's employee.
std::optional<Input> readInput(DataSession& session, const Employee& e, Period obdobi);

}  // namespace dufo::leave
