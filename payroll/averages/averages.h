#pragma once
// Average hourly earnings from the stored rows of closed months: the quarterly average of every
// employee (vypprum) and the average of one employee over any range of periods with its
// month-by-month breakdown (hodinovy_prumer); quarters and working-hours funds.

#include "payroll/compute/legal_values.h"
#include "platform/value/decimal.h"

#include <QDate>
#include <QHash>
#include <map>
#include <vector>

namespace dufo {

// Quarter codes YYYYQ. The quarter of a period: months 1-3 the first ... any other month the
// fourth (YYYY13 lies in the fourth).
int vrat_q(int period);
inline int ctvrtleti(int period) { return vrat_q(period); }
// The next quarter (after the fourth the first of the next year).
int add_q(int quarter);
// First and last day of a quarter.
QDate quarterFirstDay(int quarter);
QDate quarterLastDay(int quarter);

// What the averages read of an employee record.
struct AverageEmployee {
    qint64 ccis = 0;
    Decimal chodd;   // hours a day
    QDate cdatz, cdatk;
    bool cvyr = false;
    int cpom = 0;
};

// The working-hours fund between two dates: Monday to Friday (public holidays not taken out)
// from the later of `first` and the start date to the earlier of `last` and the end date (an
// empty date does not bound), times the hours a day; 0 for an empty range.
Decimal vrat_fond(const AverageEmployee& e, const QDate& first, const QDate& last);
inline Decimal pracd_q(const AverageEmployee& e, int quarter)
{
    return vrat_fond(e, quarterFirstDay(quarter), quarterLastDay(quarter));
}

// What the averages read of a component of SLM.
struct AverageComponent {
    int odmena_obd = 0;  // 1 quarter, 2 half-year, 3 year
    bool prumer_ne = false;
};

// A stored row of ROKDATA.
struct StoredRow {
    int dobd = 0;
    qint64 dprac = 0;
    int dslm = 0;
    Decimal dhod, ddnu, dcastka;
};

// The code list and the company roles as the averages see them.
struct AverageRules {
    ComponentRoles roles;
    QHash<int, AverageComponent> components;

    const AverageComponent* component(int n) const;
    // Rows 100 to 200 that are none of the holiday, public holiday, obstacle and paid-out
    // holiday roles nor in the other compensations.
    bool isTimeWage(int n) const;
    // Rows of those roles and of the other compensations.
    bool isCompensation(int n) const;
};

// One row of POMPRUM.
struct QuarterAverage {
    qint64 ccis = 0;
    Decimal chodd;
    Decimal celkdny;
    Decimal hod[3], kch[3];
    Decimal cpruh;
    Decimal prhod;
    Decimal odmena_kc;
};

// vypprum: the quarter ending with `period` (its month 3, 6, 9 or 12) for every employee employed
// in it, by employee number. `rows` are the stored rows of the twelve months ending with the
// period (other rows are left out).
std::vector<QuarterAverage> vypprum(int period, const std::vector<AverageEmployee>& employees,
                                    const std::vector<StoredRow>& rows, const AverageRules& rules);
// The first and last period whose stored rows vypprum reads.
std::pair<int, int> vypprumWindow(int period);

// One month of the breakdown of hodinovy_prumer (a row of VYPOC_PRUM).
struct MonthAverage {
    int obdobi = 0;
    Decimal hruba, nahrady, delsi_obd, do_podil, nepocitat, castka, hodiny;
};

struct OneAverage {
    Decimal average;                   // crowns an hour, two decimals; 0 without hours
    std::vector<MonthAverage> months;  // VYPOC_PRUM, one row a month from the first period to the last
    std::map<int, Decimal> shares;     // ODMENY: the spread bonus a month
};

// hodinovy_prumer of employee e from period p1 to p2 over its stored rows (other employees' rows
// and rows outside the window are left out).
OneAverage hodinovy_prumer(const AverageEmployee& e, int p1, int p2, const std::vector<StoredRow>& rows,
                           const AverageRules& rules);
// The first and last period whose stored rows hodinovy_prumer reads.
std::pair<int, int> hodinovyPrumerWindow(int p1, int p2);

}  // namespace dufo
