#pragma once
// The panel's two sick-pay lists over PNEMD: the compensation list (component 641, layout
// r0nem_nahr) and the list of every sick-pay item of the period (r0nemoc, r0nemocm for a small
// organisation).

#include "platform/table/query/query.h"
#include "routines/calendar.h"

#include <QDate>
#include <QStringList>

#include <vector>

namespace dufo {
struct AppState;
struct CompanySettings;
class DataSession;
class WorkArea;
}  // namespace dufo

namespace dufo::outputs {

class tiskv;

// The days of one item within the month of `period`: calendar days, working days with the
// weekday holidays, and the days from the first compensated day to the end (poc_tisk). An item
// without an end date is open whatever UKON says; without a first compensated day poc_tisk is 0.
struct SickDays {
    int pocet_dnu = 0;
    int pp_dnu = 0;
    int poc_tisk = 0;
};
SickDays sickDays(int period, const QDate& datod, const QDate& datdo, bool ukon, const QDate& den01,
                  const Holidays* holidays = nullptr);

// Which sick-pay items PNEMD holds and in what order.
struct PnemdRequest {
    query::Cond where;                   // the NEMDATA rows
    bool endsAtDatdo = false;            // the counted days end at DATDO also when the item has not ended
    std::vector<query::Column> extra;    // further columns after JMENO
    QStringList order;                   // result columns, ascending
    QStringList orderByName;             // ... when the company sorts by name (A_TRIDIT)
};

// PNEMD: every column of NEMDATA for the rows chosen, then POCET_DNU and PP_DNU (the item's
// calendar and working days within its own period, as sickDays counts them), JMENO (surname and
// first name from PRAC0) and the further columns; related to PRAC0 by DPRAC and to SLM by DSLM,
// and made the current work area. Null, with the error through chyba, when it could not be made.
WorkArea* buildPnemd(AppState& app, DataSession& s, const PnemdRequest& request, const CompanySettings& cs);

// Builds PNEMD for the panel's period (prac0() first), prints it through tiskw and closes it.
// `nahrady`: the compensation list; else the list of every item. False when it could not be
// built or nothing was printed.
bool nemoc_tisk(tiskv& panel, bool nahrady);

}  // namespace dufo::outputs
