#pragma once
// What the statistics over closed periods share besides the window's steps: the snapshots of
// OPRAC with the fields these statistics read, the stored rows with the old-holiday mark, the
// result sets they build and their print or export.

#include "outputs/statistics/stat_rows.h"
#include "outputs/statistics/statis.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/decimal.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace dufo::outputs::periods {

// An employee as of a period (an OPRAC row) or as now (PRAC).
struct Snimek {
    qint64 ccis = 0;
    qint64 ccish = 0;
    int cobdz = 0;
    int cstr = 0, cnakl = 0, clinky = 0;
    bool cvyu = false, cvyr = false;
    QString cpri, cjme, czar, zatizeni;
    Decimal chodd, cdovol, cdovolv, cdovolvs, cdovolz, cpruh1;
    QDate cdatz, cdatk;
    QString jmeno(int width = 30) const { return outputs::jmeno(cpri, cjme, width); }
};

// The OPRAC rows of the periods from..to keyed by snimekKey(period, number), or (alias other than
// OPRAC) the rows of that employee table keyed by number.
QHash<qint64, Snimek> snimky(DataSession& session, const QString& alias, int from = 0, int to = 0);

// The stored rows of ROKDATA as the statistics read them.
using Ulozeny = StoredRow;
inline bool ulozene(DataSession& session, int from, int to, const std::function<void(const Ulozeny&)>& visit)
{
    return scanStoredRows(session, from, to, visit);
}

// The period as YYYY/MM.
QString yyyymm(int period);

// The result set `alias` made afresh in the window's session (reported and null on failure).
WorkArea* vytvor(statis& st, const QString& alias, const QList<FieldDef>& fields);
// A tag on `expression` made the order of `a`.
void serad(WorkArea& a, const QString& tag, const QString& expression);

// The wait text off, then the export of `alias` or its print with `layout`; `alias` and the
// listed further result sets are closed afterwards.
bool vydej(statis& st, bool exportXls, const QString& alias, const QString& layout,
           std::shared_ptr<expr::Variables> vars, const QStringList& closeAlso = {});

// The five overtime slots of the company's list: the n-th number up to the n-th comma, the last
// one from at most five characters; 0 for a slot left over.
std::array<int, 5> slotyPrescasu(const QString& dpres);

// The heading of the one-component statistic.
QString slozka1Text(int component, const QString& lnaz);

}  // namespace dufo::outputs::periods
