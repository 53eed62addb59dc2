#pragma once
// The print sets of the children page: TISK_DETI for the employer's confirmations and for the
// year's overview of the child credit, made from the working child rows.

#include "platform/value/decimal.h"

#include <QString>

namespace dufo {

class DataSession;
class WorkArea;

namespace employees {

inline const QString kTiskDeti = QStringLiteral("TISK_DETI");

// TISK_DETI: the live rows of `detip` with TRIDIT ("A" with an order, "N" without), children
// with an order first by order, then the others. One blank row when there is none. True when
// it holds a child.
bool tiskDeti(DataSession& session, WorkArea& detip);

// TISK_DETI for the year's overview: the rows ordered by PORADI with CDAN_ZV01..CDAN_ZV12, on
// the first row the credits of the closed months from the employee's OPRAC snapshots (null:
// none) and the current month's credit `cdanZv`; the current month's order and ZTP/P recorded on
// the rows that still run. False when there are no children (nothing to print).
bool prehledDeti(DataSession& session, WorkArea& detip, WorkArea* oprac, qint64 employee, int period,
                 const Decimal& cdanZv);

}  // namespace employees
}  // namespace dufo
