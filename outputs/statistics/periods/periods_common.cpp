/*
 * Loads employee snapshots into hash tables and takes a result set from its creation to its
 * closing. A statistic collects its data with snimky, makes a cursor with vytvor, fills it, may
 * order it with serad and hands it to vydej, which prints or exports it and closes it. When vytvor
 * gives null, vydej is not reached, so the caller has to clear the wait text itself.
 */
#include "outputs/statistics/periods/periods_common.h"

#include "platform/expr/context.h"
#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/value/period.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::outputs::periods {

namespace {
const QString kWhere = QStringLiteral("FMSTATIS");
}

QHash<qint64, Snimek> snimky(DataSession& session, const QString& alias, int from, int to)
{
    QHash<qint64, Snimek> out;
    WorkArea* a = session.area(alias);
    if (!a)
        return out;
    // For aliases other than OPRAC the range is ignored and the key is the bare employee number.
    const bool byPeriod = alias.compare(QStringLiteral("OPRAC"), Qt::CaseInsensitive) == 0;
    Table& t = a->table();
    TableBatch reading(t, TableBatch::Kind::Read);
    // The values below are read by position in this list, so a new name belongs at the end.
    const FieldSet f(t, {"CCIS", "CCISH", "COBDZ", "CSTR", "CNAKL", "CLINKY", "CVYU", "CVYR", "CPRI", "CJME", "CZAR",
                         "ZATIZENI", "CHODD", "CDOVOL", "CDOVOLV", "CDOVOLVS", "CDOVOLZ", "CPRUH1", "CDATZ", "CDATK"});
    scanRows(t, [&](std::uint32_t, const RecordView& r) {
        Snimek s;
        s.cobdz = int(r.integer(f[2]));
        if (byPeriod && (s.cobdz < from || s.cobdz > to))
            return;
        s.ccis = r.integer(f[0]);
        const qint64 key = byPeriod ? snimekKey(s.cobdz, s.ccis) : s.ccis;
        // The first row of a key wins; later duplicates are skipped.
        if (out.contains(key))
            return;
        s.ccish = r.integer(f[1]);
        s.cstr = int(r.integer(f[3]));
        s.cnakl = int(r.integer(f[4]));
        s.clinky = int(r.integer(f[5]));
        s.cvyu = f[6] >= 0 && r.logical(f[6]);
        s.cvyr = f[7] >= 0 && r.logical(f[7]);
        s.cpri = r.text(f[8]);
        s.cjme = r.text(f[9]);
        s.czar = r.text(f[10]).trimmed();
        s.zatizeni = r.text(f[11]);
        s.chodd = r.num(f[12]);
        s.cdovol = r.num(f[13]);
        s.cdovolv = r.num(f[14]);
        s.cdovolvs = r.num(f[15]);
        s.cdovolz = r.num(f[16]);
        s.cpruh1 = r.num(f[17]);
        s.cdatz = r.date(f[18]);
        s.cdatk = r.date(f[19]);
        out.insert(key, s);
    });
    return out;
}

QString yyyymm(int period) { return Period(period).format(); }

WorkArea* vytvor(statis& st, const QString& alias, const QList<FieldDef>& fields)
{
    // A cursor of the same alias left open must go first. Null is returned if it cannot be closed
    // or the new one cannot be created.
    if (!st.app.vq->closeReported(st.session, alias, kWhere))
        return nullptr;
    WorkArea* a = st.session.createCursor(alias, fields);
    if (!a)
        st.app.vq->chyba(1, st.session.lastError(), kWhere);
    return a;
}

void serad(WorkArea& a, const QString& tag, const QString& expression)
{
    // The tag has to exist before it can be made the order, and goTop then moves to the first row
    // in that order.
    a.table().createTag(TagDef{tag, expression, {}, false, false});
    a.setOrder(tag);
    a.goTop();
}

bool vydej(statis& st, bool exportXls, const QString& alias, const QString& layout,
           std::shared_ptr<expr::Variables> vars, const QStringList& closeAlso)
{
    st.hotovo();
    bool done = false;
    if (WorkArea* a = st.session.area(alias)) {
        a->goTop();
        if (exportXls) {
            done = st.exportuj(alias);
        } else {
            st.session.select(alias);
            done = st.tiskni(layout, std::move(vars));
        }
    }
    // The further result sets are closed before the main one, and this happens even when the print
    // or export failed.
    QStringList closing = closeAlso;
    closing << alias;
    for (const QString& other : closing)
        st.app.vq->closeReported(st.session, other, kWhere);
    return done;
}

}  // namespace dufo::outputs::periods
