#pragma once
// Repricing of stored average-based rows: the maintenance program opr_cov and the logic of its
// window fcovid. Every ROKDATA row of a range of periods with a chosen component gets the
// employee's stored average of the row's quarter as its rate and the amount hours x rate x
// percent / 100; what was rewritten is reported.

#include "dictionary/repair.h"
#include "platform/value/decimal.h"

#include <QString>
#include <functional>
#include <vector>

namespace dufo {

struct AppState;
class DataSession;

struct CovRewrite {
    std::uint32_t recno = 0;
    qint64 dprac = 0;
    int dobd = 0;
    Decimal dcenaBefore, dcenaAfter, dcastkaBefore, dcastkaAfter;
    bool changed() const { return dcenaBefore != dcenaAfter || dcastkaBefore != dcastkaAfter; }
};

struct CovReport {
    std::vector<CovRewrite> rows;  // every row repriced, in record order
    int notInPrac = 0;             // rows of the range whose employee is not in PRAC (left alone)
    int failed = 0;                // rows that could not be written
    int changed() const;
    Decimal difference() const;    // new amounts less old ones
    // "Přepočítáno záznamů: 3 z 5, rozdíl částek 120,00 Kč." and the rows left alone.
    QString text() const;
};

// The stored average of a period's quarter: months 1, 2, 3 and 13 CPRUH1, 4-6 CPRUH2, 7-9 CPRUH3,
// 10-12 CPRUH4.
int covAverageSlot(int period);

// fcovid: opens ROKDATA and PRAC (closing itself when that fails), the range preset to the month
// before the current period (the current period in January).
class fcovid {
public:
    explicit fcovid(AppState& app);
    bool usefiles();
    int from = 0, to = 0;
    int component = 0;
    // "Oprav": reprices the rows and shows the report; false when the tables are not open.
    bool oprav(CovReport* report = nullptr);

private:
    AppState& app_;
    bool open_ = false;
};

// The repricing itself over ROKDATA and PRAC open in the session.
CovReport repriceStoredRows(DataSession& session, int from, int to, int component);

// opr_cov: refuses while a registered window is open, disables the main toolbar, works in the
// first data session, asks; on Yes closes every table, runs the structure repair and the reindex
// (each asks again), and hands the window to `window` (which sets the range and component and
// presses "Oprav" or "Konec"); the toolbar is enabled again at the end. False when refused or
// declined.
bool opr_cov(AppState& app, const RepairShell& shell, const std::function<void(fcovid&)>& window);

}  // namespace dufo
