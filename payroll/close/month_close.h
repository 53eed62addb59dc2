#pragma once
// The month close (puzav, puzavm) and the return to the previous month (pvratm), each one
// transaction over the company's tables in the frame of PeriodAction: every question and the
// day counts of the new period are asked before the first write; a failure rolls everything
// back; the files outside the tables (the deleted MESIC_DPP.DBF, the notice file) are dealt
// with once the transaction has committed.

#include "dictionary/repair.h"
#include "platform/value/period.h"
#include "routines/calendar.h"

#include <QDate>
#include <QString>
#include <functional>

namespace dufo {

struct AppState;

// The day counts of a period (DOD.DNUM, DOD.DNUS).
struct DayCounts {
    int dnum = 0;  // Monday to Friday, holidays included
    int dnus = 0;  // paid public holidays on Monday to Friday
    friend bool operator==(const DayCounts&, const DayCounts&) = default;
};

// What the day-count dialog fmuzavm shows: the new period, the proposal, the year-close form.
struct DayCountRequest {
    Period period;
    DayCounts proposed;
    bool yearClose = false;
};

// The dialog: returns the counts the user confirmed (valid ones; see dayCountsError).
using DayCountDialog = std::function<DayCounts(const DayCountRequest&)>;

// fmuzavm's proposal: pracdnu of the period and its public holidays on weekdays.
DayCounts fmuzavmDefaults(Period period, const Holidays* holidays);
// Empty when 0 <= DNUS < DNUM <= 23; else the Czech message that says what is allowed.
QString dayCountsError(const DayCounts& counts);
// "Závěrka měsíce - doplnění údajů"; with the year close "Uzávěrka roku - doplnění údajů".
QString fmuzavmCaption(bool yearClose);

struct CloseHooks {
    // The day-count dialog (the program's is fmuzavm); null: the proposal is taken.
    DayCountDialog fmuzavm;
    // The day of the postings (UCTO.DAT); null: today.
    QDate today;
};

// The menu program "puzav": checks, two questions, the day counts, then the close of the open
// period as one transaction. `shown` is the period this workstation shows and the questions are
// about; the close is refused when the company has moved on from it. True when the close was
// committed (the open period of the program is then the next one).
bool puzav(AppState& app, Period shown, const RepairShell& shell, const CloseHooks& hooks = {});

// The menu program "pvratm": checks, the warning and two questions, the day counts of the
// previous period, then the return from `shown` (as with puzav) as one transaction. True when it
// was committed.
bool pvratm(AppState& app, Period shown, const RepairShell& shell, const CloseHooks& hooks = {});

// The name of the child-credit notice file: "Oznameni_" + IČO without blanks + "_" + period
// + ".txt".
QString noticeFileName(const QString& dico, Period period);

}  // namespace dufo
