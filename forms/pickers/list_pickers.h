#pragma once
// What the list pickers do with the caller's tables: the wage-component list (a private copy of
// SLM under a condition of component-number ranges), the employee picker's filter and order, and
// the two-column picker's first row.

#include "platform/value/value.h"

#include <QList>
#include <QString>

#include <optional>

namespace dufo {

class DataSession;
class WorkArea;

namespace pickers {

// One inclusive range of component numbers.
struct LcisRange {
    int from = 0, to = 0;
    friend bool operator==(const LcisRange&, const LcisRange&) = default;
};

// The list condition a caller hands the component picker: false, null or an empty text lists
// every component; otherwise a text of ranges "470-474,701-899" (a single number is a range of
// one). A malformed text lists every component.
std::optional<QList<LcisRange>> parseLcisCondition(const Value& condition);
QString lcisCondition(const QList<LcisRange>& ranges);

// The private list "slmp" (LCIS, LNAZ, LTYP) of the components of SLM in `session` that meet the
// condition, ordered by number (tag LCIS; tag LNAZ orders by name). An earlier slmp is closed
// first. `first` is the number to stand on; 0 or a number not listed: the first row. Null when
// SLM is not open or the list cannot be made (the session's error says why).
WorkArea* naplnSlmp(DataSession& session, const std::optional<QList<LcisRange>>& condition, int first);
// The choice: SLM stands on the component (by its tag on LCIS) and slmp is closed.
bool vyberSlozku(DataSession& session, int lcis);

// The employee picker on the caller's alias: employees not discharged (CVYR false), ordered by
// surname (tag CPRI) when `bySurname`, else by number (tag CCIS), standing on `first` (the first
// row when 0, not found or filtered out).
bool otevriVyberPrac(WorkArea& prac, bool bySurname, qint64 first);
// "Včetně vyřazených": the filter off when ticked, on again when cleared.
void vcetneVyrazenych(WorkArea& prac, bool include);
// On closing: the order by employee number again, on the same row.
void zavriVyberPrac(WorkArea& prac);
// Whether the current employee is discharged (the row is shown pink).
bool jeVyrazen(WorkArea& prac);

// The two-column picker: the first row whose code (the expression `codeExpr` in the area) equals
// `value`; without a value, or when none matches, the first row. The area's order and filter
// stay.
bool najdiPrvni(WorkArea& area, const QString& codeExpr, const Value& value);

}  // namespace pickers
}  // namespace dufo
