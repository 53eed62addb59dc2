// The ledger posting over the tables of a data session.

#include "payroll/posting/posting.h"
#include "payroll/run/run_steps.h"

#include "platform/table/engine/record_io.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/query/query.h"
#include "vq_class/app_state.h"

namespace dufo {

bool uctovat(AppState& app, DataSession& session, int form)
{
    WorkArea* vyplaty = run::needArea(app, session, "VYPLATY");
    WorkArea* slm = run::needArea(app, session, "SLM");
    if (!vyplaty || !slm)
        return false;
    WorkArea* prac0 = session.area(QStringLiteral("PRAC0"));
    if (!prac0) {
        if (!run::needArea(app, session, "PRAC"))
            return false;
        const int current = session.currentSlot();
        prac0 = query::Query::from(session, QStringLiteral("PRAC")).into(QStringLiteral("PRAC0"));
        if (!prac0)
            return false;
        prac0->table().createTag(TagDef{QStringLiteral("CCIS"), QStringLiteral("CCIS"), {}, false, false});
        prac0->setOrder(QStringLiteral("CCIS"));
        if (current > 0 && session.area(current))
            session.select(current);
    }

    PostingInputs in;
    {
        Table& t = vyplaty->table();
        const FieldSet f(t, {"DOBD", "DSTR", "DPRAC", "DSLM", "DCASTKA"});
        in.rows.reserve(t.recordCount());
        scanRows(t, [&](std::uint32_t, const RecordView& r) {
            in.rows.push_back({static_cast<int>(r.integer(f[0])), static_cast<int>(r.integer(f[1])),
                               r.integer(f[2]), static_cast<int>(r.integer(f[3])), r.num(f[4])});
        });
    }
    {
        const FieldSet f(slm->table(), {"LCIS", "LUMDA", "LUDAL", "LUMDA2"});
        scanRows(slm->table(), [&](std::uint32_t, const RecordView& r) {
            const int lcis = static_cast<int>(r.integer(f[0]));
            if (!in.components.contains(lcis))
                in.components.insert(lcis, {r.integer(f[1]), r.integer(f[2]), r.integer(f[3])});
        });
    }
    {
        const FieldSet f(prac0->table(), {"CCIS", "CNAKL", "CPOM", "CPOJ", "CPZAMSLSP", "CPZACHSP", "CPSP_IV"});
        scanRows(prac0->table(), [&](std::uint32_t, const RecordView& r) {
            const qint64 ccis = r.integer(f[0]);
            if (!in.employees.contains(ccis))
                in.employees.insert(ccis, {static_cast<int>(r.integer(f[1])), static_cast<int>(r.integer(f[2])),
                                           static_cast<int>(r.integer(f[3])), r.logical(f[4]), r.logical(f[5]),
                                           r.logical(f[6])});
        });
    }
    if (WorkArea* poj = session.area(QStringLiteral("POJ"))) {
        const FieldSet f(poj->table(), {"JCIS", "JNAZ"});
        scanRows(poj->table(), [&](std::uint32_t, const RecordView& r) {
            const int jcis = static_cast<int>(r.integer(f[0]));
            if (!in.insurers.contains(jcis))
                in.insurers.insert(jcis, r.text(f[1]).trimmed());
        });
    }

    const std::vector<PostingLine> lines = uctovani().uctovat(form, std::move(in));
    WorkArea* out = session.createCursor(
        QStringLiteral("UCTOP"),
        {{QStringLiteral("UCET"), 'N', 8, 0}, {QStringLiteral("STR"), 'N', 3, 0}, {QStringLiteral("MD"), 'N', 14, 2},
         {QStringLiteral("DAL"), 'N', 14, 2}, {QStringLiteral("POZN"), 'C', 40, 0},
         {QStringLiteral("PORADI"), 'N', 1, 0}, {QStringLiteral("POJ"), 'N', 2, 0}});
    if (!out)
        return false;
    RecordBuilder b(out->table());
    for (const PostingLine& l : lines) {
        b.start();
        b.setNumber(0, Decimal(l.ucet));
        b.setNumber(1, Decimal(l.str));
        b.setNumber(2, l.md);
        b.setNumber(3, l.dal);
        if (!l.pozn.isEmpty())
            b.set(4, Value(l.pozn));
        b.setNumber(5, Decimal(l.poradi));
        b.setNumber(6, Decimal(l.poj));
        b.append();
    }
    if (!out->table().flush()) {
        session.setError(out->table().lastError());
        return false;
    }
    out->goTop();
    session.select(out->slot());
    return true;
}

}  // namespace dufo
