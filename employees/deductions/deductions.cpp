/*
 * Maintains an employee's deductions in TRVDATA together with a working list that mirrors them and
 * adds the name and kind of each component from SLM. naplnTrvdatap builds the list, applyChoice
 * settles which component a row gets, and ulozRadek and zneplatni write the table first and then
 * the list, if one is open. The two sides are tied by TRV_ID, so both need a tag of that name. The
 * areas belong to the session and are shared, which is why lookups put the previous order back.
 * naplnOpisTrv collects the history of one deduction from ROKDATA.
 */
#include "employees/deductions/deductions.h"

#include "employees/rows/rows.h"

#include "payroll/compute/garnishments.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/table.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/runtime.h"
#include "records/rokdata.h"
#include "records/slm.h"
#include "records/trvdata.h"
#include "settings/company_settings.h"

#include <algorithm>

namespace dufo::deductions {

using TrvF = rec::TRVDATA::F;
using RokF = rec::ROKDATA::F;

using employees::eachRow;

namespace {

// Returns false in every case, so a caller can set the message and leave in one statement; a null
// `error` drops the message.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// A component that SLM lacks blanks both columns. The cuts to 25 and 1 characters match the widths
// naplnTrvdatap gives them. The lookup can move SLM to another row.
void fillComponentColumns(DataSession& session, WorkArea& list, int dslm)
{
    const std::optional<Component> c = findComponent(session, dslm);
    list.replace(u"DSLN", Value(c ? c->lnaz.left(25) : QString()));
    list.replace(u"DTYP", Value(c ? c->ltyp.left(1) : QString()));
}

}  // namespace

bool isAllowedComponent(int n)
{
    return (n >= 470 && n <= 474) || (n >= 701 && n <= 899);
}

QString headerText(const QString& cpri, const QString& cjme, bool ctyriN)
{
    return cpri.trimmed() + QStringLiteral("  ") + cjme.trimmed() + QStringLiteral("       ")
           + (ctyriN ? QStringLiteral("Pravidlo 4 exekucí se nebude uplatňovat z důvodu !!")
                     : QStringLiteral("Bude se uplatňovat pravidlo 4 exekucí, pokud nastane automaticky!!"));
}

Decimal vypoc_castku(const CompanySettings& dod, int obdobi, int pocOsob, bool zaklnezNe)
{
    return nonSeizableAmount(dod.ex_zm + dod.ex_nnb, obdobi, pocOsob, zaklnezNe);
}

QString newTrvId()
{
    return QStringLiteral("T") + rt::uniqueName();
}

// The position of SLM depends on the result: a hit leaves it on the component, a miss returns it
// to the row it was on. The order is restored in both cases. Number 0 means no component and
// leaves SLM untouched.
std::optional<Component> findComponent(DataSession& session, int n)
{
    WorkArea* slm = session.area(QStringLiteral("SLM"));
    if (!slm || n == 0)
        return std::nullopt;
    std::optional<Component> found;
    const QString order = slm->order();
    const qint64 at = slm->recno();
    if (slm->setOrder(QStringLiteral("LCIS")) && slm->seek(Value(Decimal(n))) && slm->found()) {
        const rec::SLM r = [&] { rec::SLM x; rec::read(x, *slm); return x; }();
        found = Component{n, r.lnaz.trimmed(), r.ltyp.trimmed().toUpper(), r.lcas};
        slm->setOrder(order);
        return found;  // SLM stays on the component
    }
    slm->setOrder(order);
    if (at > 0)
        slm->go(at);
    return found;
}

ChoiceResult applyChoice(rec::TRVDATA& row, int typed, int previous,
                         const std::optional<Component>& chosen,
                         const std::optional<Component>& previousComponent)
{
    std::optional<Component> c = chosen;
    int number = 0;
    if (c) {
        number = c->lcis;
    } else if (isAllowedComponent(typed) && typed != previous) {
        number = 0;  // a typed number of the ranges that SLM lacks
    } else {
        number = previous;
        c = previousComponent;
    }
    ChoiceResult out;
    out.dslm = number;
    out.name = c ? c->lnaz : QStringLiteral("???");
    out.kind = c ? c->ltyp : QStringLiteral("S");
    out.percent = out.kind == QLatin1String("P");
    // The comparison is with the typed number, not the previous one. Typing 705 and getting 705
    // keeps the amounts already in the row; typing 0 and picking 705 takes the component's lcas,
    // unless that is zero.
    const bool changed = number != typed;
    // Falling back to the previous component leaves the row's amount and percentage alone.
    if (c && chosen) {
        if (out.percent) {
            if (changed && !c->lcas.isZero())
                row.dproc = c->lcas;
        } else {
            if (changed && !c->lcas.isZero())
                row.dcastka = c->lcas;
            // A percentage left from an earlier component of kind "P" must not stay on a fixed
            // amount.
            row.dproc = 0;
        }
    }
    row.dslm = Decimal(number);
    return out;
}

// Clears the amounts that do not belong to the row's type, so values typed before a change of type
// are not stored. A type 0 row with vyz_bezne 1500 and pohl_celk 9000 is saved with dcastka 1500
// and pohl_celk 0. Type 1 clears the same pohl_ fields but keeps its own dcastka; other types
// clear the vyz_ fields instead. Rows without pocitat pass unchanged.
void prepareForSave(rec::TRVDATA& row)
{
    if (!row.pocitat)
        return;
    const int type = row.trv_typ.toInt();
    if (type == 0)
        row.dcastka = row.vyz_bezne;
    if (type == 0 || type == 1) {
        row.pohl_celk = 0;
        row.pohl_pocr = 0;
        row.pohl_zbyt = 0;
    } else {
        row.vyz_bezne = 0;
        row.vyz_nedopl = 0;
    }
}

WorkArea* naplnTrvdatap(DataSession& session, qint64 ccis, QString* error)
{
    WorkArea* trv = session.area(QStringLiteral("TRVDATA"));
    if (!trv) {
        fail(error, QStringLiteral("Soubor TRVDATA není otevřen."));
        return nullptr;
    }
    QList<FieldDef> fields = trv->fields();
    fields << FieldDef{QStringLiteral("DSLN"), 'C', 25, 0} << FieldDef{QStringLiteral("DTYP"), 'C', 1, 0};
    // The selected area is remembered by slot and selected again at the end, so building the list
    // does not change the caller's current area.
    const int before = session.current() ? session.current()->slot() : 0;
    WorkArea* list = session.createCursor(kList, fields);
    if (!list) {
        fail(error, session.lastError());
        return nullptr;
    }
    const int dprac = trv->fieldIndex(TrvF::dprac);
    eachRow(*trv, [&] {
        if (trv->value(dprac).value_or(Value()).number() != Decimal(ccis))
            return true;
        const std::optional<std::vector<Value>> values = trv->values();
        if (!values || !list->appendBlank())
            return false;
        // Equal positions mean equal fields here, because the list starts with TRVDATA's own
        // fields and DSLN and DTYP come after them.
        for (int i = 0; i < int(values->size()); ++i)
            list->replace(i, (*values)[size_t(i)]);
        fillComponentColumns(session, *list, int(rec::get(*trv, TrvF::dslm).toInt64()));
        return true;
    }, true);
    // ulozRadek and zneplatni find list rows through this tag. The order is then switched off so
    // the list shows its rows as they were appended.
    list->table().createTag({QStringLiteral("TRV_ID"), QStringLiteral("TRV_ID"), {}, false, false});
    list->setOrder(QString());
    list->goTop();
    if (before > 0 && session.area(before))
        session.select(before);
    return list;
}

// On success TRVDATA stays on the row found, and the callers write to that current row without
// another search. A blank ID is refused, and a deleted row, or one whose mark cannot be read,
// counts as not found.
bool najdiRadek(DataSession& session, const QString& trvId)
{
    WorkArea* trv = session.area(QStringLiteral("TRVDATA"));
    if (!trv || trvId.trimmed().isEmpty())
        return false;
    bool found = false;
    const QString order = trv->order();
    if (trv->setOrder(QStringLiteral("TRV_ID")) && trv->seek(Value(trvId)) && trv->found())
        found = !trv->isDeleted().value_or(true);
    trv->setOrder(order);
    return found;
}

// `row` is also an output: the caller gets back a new trv_id if it was blank, the employee number
// and the amounts as prepareForSave left them.
bool ulozRadek(DataSession& session, rec::TRVDATA& row, bool isNew, qint64 ccis, QString* error)
{
    WorkArea* trv = session.area(QStringLiteral("TRVDATA"));
    if (!trv)
        return fail(error, QStringLiteral("Soubor TRVDATA není otevřen."));
    // Either branch leaves TRVDATA on the row to be written: a fresh blank one or the stored one.
    if (isNew) {
        if (!trv->appendBlank())
            return fail(error, trv->lastError());
    } else if (!najdiRadek(session, row.trv_id)) {
        return fail(error, QStringLiteral("Nenašel záznam v TRVDATA."));
    }
    // The ID must be set before the write, since the list row is looked up by it afterwards.
    if (row.trv_id.trimmed().isEmpty())
        row.trv_id = newTrvId();
    row.dprac = Decimal(ccis);
    prepareForSave(row);
    if (!rec::replace(*trv, row))
        return fail(error, trv->lastError());

    // Without an open list the save is already complete.
    WorkArea* list = session.area(kList);
    if (!list)
        return true;
    const QString order = list->order();
    bool have = list->setOrder(QStringLiteral("TRV_ID")) && list->seek(Value(row.trv_id)) && list->found();
    list->setOrder(order);
    if (!have) {
        // Kept at the end of the list in table order.
        if (!list->appendBlank())
            return fail(error, list->lastError());
    } else {
        const qint64 at = list->recno();
        list->go(at);
    }
    // The record holds TRVDATA's fields only, so DSLN and DTYP are filled separately to follow a
    // changed component.
    rec::replace(*list, row);
    fillComponentColumns(session, *list, row.dslm.toInt());
    return true;
}

// The row is not deleted, only flagged, and so can still be found by its ID. TRVDATA stays on it,
// while the list returns to its former order and row, keeping the user's place.
bool zneplatni(DataSession& session, const QString& trvId)
{
    WorkArea* trv = session.area(QStringLiteral("TRVDATA"));
    if (!trv || !najdiRadek(session, trvId))
        return false;
    if (!trv->replace(TrvF::neplat, Value(true)))
        return false;
    if (WorkArea* list = session.area(kList)) {
        const qint64 at = list->recno();
        const QString order = list->order();
        if (list->setOrder(QStringLiteral("TRV_ID")) && list->seek(Value(trvId)) && list->found())
            list->replace(TrvF::neplat, Value(true));
        list->setOrder(order);
        if (at > 0)
            list->go(at);
    }
    return true;
}

WorkArea* naplnOpisTrv(DataSession& session, const QString& trvId, QString* error)
{
    WorkArea* rok = session.area(QStringLiteral("ROKDATA"));
    if (!rok) {
        fail(error, QStringLiteral("Soubor ROKDATA není otevřen."));
        return nullptr;
    }
    const int idField = rok->fieldIndex(RokF::trv_id);
    const int dobd = rok->fieldIndex(RokF::dobd);
    std::vector<std::pair<qint64, std::vector<Value>>> rows;
    // If ROKDATA has no such field the result is an empty history, not an error.
    if (idField >= 0) {
        eachRow(*rok, [&] {
            if (rok->value(idField).value_or(Value()).text().trimmed() == trvId.trimmed())
                if (const auto v = rok->values())
                    rows.emplace_back(rok->value(dobd).value_or(Value()).number().toInt64(), *v);
            return true;
        }, true);
    }
    // Sorted by period; rows of the same period keep the order in which they were read, which an
    // unstable sort would not guarantee.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    WorkArea* out = session.createCursor(kHistory, rok->fields());
    if (!out) {
        fail(error, session.lastError());
        return nullptr;
    }
    for (const auto& [period, values] : rows) {
        if (!out->appendBlank())
            break;
        for (int i = 0; i < int(values.size()); ++i)
            out->replace(i, values[size_t(i)]);
    }
    out->goTop();
    return out;
}

}  // namespace dufo::deductions
