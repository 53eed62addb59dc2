#include "employees/lists/children_lists.h"

#include "platform/expr/context.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/print/tiskw.h"

#include <algorithm>
#include <map>

namespace dufo::employees {

int ageOn(const QDate& birth, const QDate& day)
{
    if (!birth.isValid() || !day.isValid())
        return 0;
    int age = day.year() - birth.year();
    if (day.month() < birth.month() || (day.month() == birth.month() && day.day() < birth.day()))
        --age;
    return age;
}

QString childListLayout(ChildList which)
{
    return which == ChildList::ValidInPeriod ? QStringLiteral("r0deti") : QStringLiteral("r1deti");
}

WorkArea* selectChildren(DataSession& session, ChildList which, int period, const QDate& today)
{
    WorkArea* deti = session.area(QStringLiteral("DETI"));
    if (!deti)
        return nullptr;
    std::map<qint64, bool> retired;
    if (which != ChildList::ValidInPeriod) {
        WorkArea* prac = session.area(QStringLiteral("PRAC"));
        if (!prac)
            return nullptr;
        const QString filter = prac->filterText();
        const qint64 recno = prac->recno();
        prac->clearFilter();
        const int ccis = prac->fieldIndex(u"CCIS"), cvyr = prac->fieldIndex(u"CVYR");
        for (bool more = prac->goTop(); more && !prac->eof(); more = prac->skip(1))
            retired[prac->value(ccis)->integer()] = prac->value(cvyr)->logical();
        if (!filter.isEmpty())
            prac->setFilter(filter);
        if (recno > 0)
            prac->go(recno);
    }
    auto at = [&](const char* name) { return deti->fieldIndex(QString::fromLatin1(name)); };
    const int dcis = at("DCIS"), djme = at("DJME"), drodc = at("DRODC"), dnar = at("DNAR"), dood = at("DOOD"),
              dodo = at("DODO"), dmanz = at("DMANZ"), dcastka = at("DCASTKA");
    std::vector<std::vector<Value>> rows;
    for (bool more = deti->goTop(); more && !deti->eof(); more = deti->skip(1)) {
        const auto v = deti->values();
        if (!v)
            continue;
        const auto& r = *v;
        const qint64 employee = r[dcis].integer();
        if (employee == 0 || (r[djme].text().trimmed().isEmpty() && r[drodc].text().trimmed().isEmpty()))
            continue;
        if (which == ChildList::ValidInPeriod) {
            if (period != 0 && (r[dood].integer() > period || r[dodo].integer() < period))
                continue;
        } else {
            const auto status = retired.find(employee);
            if (r[dmanz].logical() || status == retired.end() || status->second)
                continue;
            if (which == ChildList::Claimed && r[dcastka].number().isZero())
                continue;
        }
        rows.push_back(r);
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) { return a[dcis].integer() < b[dcis].integer(); });

    if (which == ChildList::ValidInPeriod) {
        WorkArea* out = session.createCursor(QStringLiteral("DETIP1"), deti->fields());
        if (!out)
            return nullptr;
        for (const auto& r : rows) {
            FieldValues fv;
            for (int i = 0; i < int(r.size()); ++i)
                fv.emplace_back(i, r[i]);
            out->append(fv);
        }
        out->goTop();
        return out;
    }
    const QList<FieldDef> fields = {{"DCIS", 'N', 10, 0}, {"DJME", 'C', 25, 0}, {"DNAR", 'D', 8, 0}, {"DRODC", 'C', 12, 0},
                                    {"DOOD", 'N', 6, 0},  {"DODO", 'N', 6, 0},  {"DMANZ", 'L', 1, 0}, {"VEK", 'N', 3, 0}};
    WorkArea* out = session.createCursor(QStringLiteral("DETIP1"), fields);
    if (!out)
        return nullptr;
    for (const auto& r : rows) {
        const Value values[] = {r[dcis], r[djme], r[dnar], r[drodc], r[dood], r[dodo], r[dmanz],
                                Value(Decimal(ageOn(r[dnar].date(), today)))};
        FieldValues fv;
        for (int i = 0; i < int(std::size(values)); ++i)
            fv.emplace_back(i, values[i]);
        out->append(fv);
    }
    out->goTop();
    return out;
}

bool printChildren(AppState& app, DataSession& session, ChildList which, int period)
{
    const int previous = session.currentSlot();
    WorkArea* sel = selectChildren(session, which, period, QDate::currentDate());
    if (!sel)
        return false;
    WorkArea* prac = session.area(QStringLiteral("PRAC0"));
    if (!prac)
        prac = session.area(QStringLiteral("PRAC"));
    QString order;
    if (prac) {
        order = prac->order();
        if (prac->setOrder(QStringLiteral("CCIS")))
            sel->setRelation(QStringLiteral("DCIS"), *prac);
    }
    sel->goTop();
    session.select(sel->slot());
    auto vars = std::make_shared<expr::Variables>();
    vars->set(QStringLiteral("qobd"), Value(Decimal(period)));
    const bool printed = print::tiskw(app, childListLayout(which), {vars, nullptr});
    sel->clearRelations();
    session.close(QStringLiteral("DETIP1"));
    if (prac)
        prac->setOrder(order);
    session.select(previous);
    return printed;
}

}  // namespace dufo::employees
