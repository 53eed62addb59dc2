#pragma once
// The children lists of fmpract: DETIP1 from DETI ordered by employee, for the list of
// children and spouses valid in a period (r0deti), the current children of active employees
// and those with a credit amount (r1deti, with the age VEK).

#include <QDate>
#include <QString>

namespace dufo {
struct AppState;
class DataSession;
class WorkArea;
}

namespace dufo::employees {

enum class ChildList {
    ValidInPeriod,  // children and spouses whose DOOD..DODO holds the period (0: all)
    Current,        // children of active employees
    Claimed,        // as Current, with DCASTKA not 0
};

// Completed years on `day`.
int ageOn(const QDate& birth, const QDate& day);

QString childListLayout(ChildList which);

// DETIP1 in `session` from DETI (PRAC for the employees' status). Null when it cannot be made.
WorkArea* selectChildren(DataSession& session, ChildList which, int period, const QDate& today);

// Selection related to PRAC0 (or PRAC) by DCIS, printed through tiskw with qobd; closed after.
bool printChildren(AppState& app, DataSession& session, ChildList which, int period);

// The yearly overview of the child credits (r0deti2) for the year of the period `dobdz`.
struct CreditOverviewOptions {
    bool onlyClaimed = false;  // "Jen uplatněné": DODO in the year or later and PORADI 1 or more
    bool bornUpTo = false;     // "Jen rok narození <="
    int bornYear = 1990;
};

// DETIP1: every child of an employee not retired or leaving in the year or later, the columns
// of DETI and of PRACP1, and CDAN_ZV01..CDAN_ZV12 from the employee's OPRAC snapshots.
WorkArea* selectCreditOverview(DataSession& session, int dobdz, const CreditOverviewOptions& options);
bool printCreditOverview(AppState& app, DataSession& session, int dobdz, const CreditOverviewOptions& options);

}  // namespace dufo::employees
