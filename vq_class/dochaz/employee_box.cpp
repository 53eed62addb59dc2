/*
 * Finds, filters and orders the rows of PRAC for the employee box and its picker. The box first
 * tries cpracLeave; when that gives nullopt, cpracPosition places the row for the picker, whose
 * list vybpracFilter and vybpracOrder then shape. All of them act on the caller's work area, so
 * its order, filter and current row are shared state that each function either restores or changes
 * on purpose. aTridit supplies the a_tridit flag from the DOD settings.
 */
#include "vq_class/dochaz/employee_box.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/dod.h"
#include "records/prac.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::dochaz {

using PracF = rec::PRAC::F;
using DodF = rec::DOD::F;

namespace {

bool logical(WorkArea& a, QStringView name)
{
    const auto v = a.value(name);
    return v && v->type() == Value::Type::Logical && v->logical();
}

QString text(WorkArea& a, QStringView name)
{
    const auto v = a.value(name);
    return v && v->type() == Value::Type::Text ? v->text().trimmed() : QString();
}

// A new order that keeps the current row.
void orderKeepingRow(WorkArea& prac, const QString& tag)
{
    // The record number is saved because a change of order may move the row. At the end of the
    // table there is no row to return to.
    const bool atEnd = prac.eof();
    const qint64 at = prac.recno();
    prac.setOrder(tag);
    if (!atEnd)
        prac.go(at);
}

}  // namespace

std::optional<Employee> currentEmployee(WorkArea& prac)
{
    if (prac.eof() || prac.bof())
        return std::nullopt;
    const auto n = prac.value(PracF::ccis);
    if (!n || !n->isNumeric())
        return std::nullopt;
    Employee e;
    // Both fields get the number from CCIS, so an Employee taken from a row has ccis equal to id.
    e.ccis = e.id = n->number().toInt64();
    e.jmeno = text(prac, PracF::cpri) + QLatin1Char(' ') + text(prac, PracF::cjme);
    return e;
}

std::optional<Employee> cpracLeave(WorkArea& prac, qint64 number, bool povol_nulu)
{
    if (number == 0)
        return povol_nulu ? std::optional<Employee>(Employee{0, 0, kVsichni}) : std::nullopt;
    // The search needs the CCIS order, so the caller's order is saved first and put back whether
    // or not the number is found.
    const QString order = prac.order();
    const qint64 at = prac.recno();
    const bool atEnd = prac.eof();
    if (!prac.setOrder(QStringLiteral("CCIS")))
        return std::nullopt;
    const bool found = prac.seek(Value(Decimal(number)), false);
    // The hit is noted before the order is restored and then revisited by record number, so the
    // change of order cannot lose it.
    const qint64 row = prac.recno();
    prac.setOrder(order);
    if (found) {
        prac.go(row);
        return currentEmployee(prac);
    }
    if (!atEnd)
        prac.go(at);
    return std::nullopt;
}

void cpracPosition(WorkArea& prac, qint64 number, bool a_tridit)
{
    if (number == 0) {
        prac.setOrder(a_tridit ? QStringLiteral("CPRI") : QStringLiteral("CCIS"));
        prac.goTop();
        return;
    }
    prac.setOrder(QStringLiteral("CCIS"));
    // The true asks for the nearest following row when the number is missing; cpracLeave passes
    // false because it needs an exact hit.
    prac.seek(Value(Decimal(number)), true);
}

bool vybpracFilter(WorkArea& prac, bool all, const QString& condition)
{
    const bool atEnd = prac.eof();
    const qint64 at = prac.recno();
    // Clearing first means that `all` needs no further step and that an earlier condition does not
    // linger.
    prac.clearFilter();
    bool ok = true;
    if (!all) {
        const int cvyr = prac.fieldIndex(PracF::cvyr);
        // The filter runs after this function has returned, so the column index is captured by
        // value. A row whose CVYR cannot be read is kept.
        if (cvyr >= 0)
            prac.setFilter([cvyr](WorkArea& a) {
                const auto v = a.value(cvyr);
                return !(v && v->type() == Value::Type::Logical && v->logical());
            });
        if (!condition.trimmed().isEmpty())
            ok = prac.setFilter(condition);
    }
    // The old row is tried first; only if the new filter hides it does the list start from the
    // top.
    if (!atEnd && at > 0)
        prac.go(at);
    if (atEnd || !prac.isVisible())
        prac.goTop();
    return ok;
}

void vybpracOrder(WorkArea& prac, bool a_tridit)
{
    orderKeepingRow(prac, a_tridit ? QStringLiteral("CPRI") : QStringLiteral("CCIS"));
}

bool vyrazen(WorkArea& prac) { return logical(prac, PracF::cvyr); }

bool aTridit(AppState& app, DataSession& session)
{
    // A DOD that is already open is read at its current row and left as it is.
    if (WorkArea* dod = session.area(QStringLiteral("DOD")))
        return !dod->eof() && logical(*dod, DodF::a_tridit);
    const int before = app.vq->vratds();
    const int selected = session.currentSlot();
    // The vq is switched to this session while DOD is opened; the session's selected area and the
    // vq's former session are restored below.
    app.vq->nastavds(Value(session.id()));
    bool on = false;
    if (openTable(app, QStringLiteral("DOD"), {.noupdate = true})) {
        WorkArea* dod = session.area(QStringLiteral("DOD"));
        on = dod && dod->goTop() && !dod->eof() && logical(*dod, DodF::a_tridit);
        // The close stands left of && so that it runs even when `on` is false. A failed close also
        // gives false.
        on = app.vq->closeReported(session, QStringLiteral("DOD"), QStringLiteral("FMVYBPRAC")) && on;
    }
    session.select(selected);
    app.vq->nastavds(Value(before));
    return on;
}

}  // namespace dufo::dochaz
