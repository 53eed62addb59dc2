#pragma once
// Permanent deductions, supplements and garnishments of one employee's month: the rows of
// TRVDATA become result rows, the computed claims limited by the net pay (non-seizable amount,
// thirds, surplus, order of claims, the rule of four and the 10-crown minimum).

#include "platform/value/decimal.h"
#include "records/field_row.h"

#include <QDate>
#include <QString>
#include <span>
#include <vector>

namespace dufo {

class prac;

// Kinds of claim (TRV_TYP).
enum ClaimKind : int {
    kMaintenance = 0,         // current maintenance, possibly with arrears
    kMaintenanceArrears = 1,  // arrears of maintenance only
    kPriorityClaim = 2,
    kNonPriorityClaim = 3,
};

// One row of TRVDATA.
struct TrvRow {
    QString trv_id;
    bool neplat = false;
    QString popis;
    qint64 dprac = 0;
    int dstr = 0, dslm = 0, dnakl = 0;
    Decimal dhod, ddnu, dproc, dcena, dcastka;
    QString dsru;
    qint64 dsrs = 0, dsrv = 0, dsrk = 0;
    bool pocitat = false;  // compute the amount from the net pay
    int trv_typ = 0;
    QDate dat_dor;         // delivered
    Decimal vyz_bezne;     // monthly current maintenance
    Decimal vyz_nedopl;    // arrears of maintenance
    Decimal pohl_zbyt;     // unpaid remainder of the claim
    bool rucne = false;    // take the stored amount this month

    static TrvRow fromRow(const FieldRow& row);
};

// A result row: the TRVDATA row with the amount of the month (and the kind 1 on the row of the
// arrears of a maintenance).
using TrvResult = TrvRow;

// The figures of the computation, for tests and for a report of the month.
struct GarnishmentFigures {
    Decimal n;      // net for garnishment
    Decimal s;      // subsistence minimum plus housing costs
    Decimal c1, c2, nz;
    Decimal t, z, t1, t2, t3;
    int count = 0;  // rows that take part
    bool ruleOfFour = false;
};

// The non-seizable amount of a month: the debtor's basic amount (left out with
// `withoutBasic`) plus one share per dependant, raised to the next whole crown. `s` is the
// subsistence minimum plus the housing costs; the fractions follow the period.
Decimal nonSeizableAmount(const Decimal& s, int period, int dependants, bool withoutBasic,
                          Decimal* basic = nullptr, Decimal* perDependant = nullptr);

// The month's amount of a row that is not computed from the net pay: its percent of `net` for
// a row with a percent (rounded to whole crowns), else its stored amount.
Decimal fixedRowAmount(const TrvRow& row, const Decimal& net);

// The employee's rows that the month works through, in their order: not invalid, not 470-474,
// by POCITAT (rows not computed first), DAT_DOR, TRV_TYP and DSLM. Indexes into `rows`.
std::vector<std::size_t> trvRowsInOrder(qint64 ccis, std::span<const TrvRow> rows);

// The rows of the employee's permanent deductions that enter the month, in their order, with
// the amounts of the month; lowers p.S900 by each deduction and raises it by each supplement.
// `rows` may hold other employees' rows and the 470-474 rows: they are left out.
std::vector<TrvResult> napln_trv(prac& p, std::span<const TrvRow> rows,
                                 GarnishmentFigures* figures = nullptr);

}  // namespace dufo
