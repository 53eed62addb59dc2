/*
 * Writes the tax refund and the bonus top-up of a settlement into the monthly data, as one row per
 * component, or removes them when nothing is to be paid. zapisVratky leads the way: it works out
 * the amounts, refuses in the 13th period, looks in the yearly data for an earlier payment, asks
 * the clerk and only then changes MESDATA. The helpers move the record pointer of the shared work
 * areas, so each step positions the area itself before it reads or writes.
 */
#include "tax/settlement/writeback.h"

#include "payroll/tables/table_rows.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "tax/choice.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <vector>

namespace dufo::tax {

namespace {

const QString kMesdata = QStringLiteral("MESDATA");
const QString kProgram = QStringLiteral("FMDAN");
constexpr int kLockError = 109;  // a record another workstation holds

// A field the area does not deliver counts as 0.
Decimal numberIn(WorkArea& area, QStringView field)
{
    const std::optional<Value> v = area.value(field);
    return v ? v->number() : Decimal();
}

// The employee's rows of `component` in MESDATA, in stored order.
std::vector<qint64> rowsOfComponent(WorkArea& mes, qint64 ccis, int component)
{
    // Returns record numbers, not a position: the search moves mes, so a caller has to go() to a
    // row before changing it. A row that cannot be reached is left out.
    std::vector<qint64> out;
    for (const std::uint32_t r : rowsOf(mes.table(), u"DPRAC", ccis))
        if (mes.go(r) && numberIn(mes, u"DSLM").toInt() == component)
            out.push_back(r);
    return out;
}

// The period open for the monthly data: DOBDZ of DOD, else the program's period.
int openPeriod(AppState& app, DataSession& session)
{
    // Only a DOBDZ above 0 in the first row counts; with DOD closed, empty or holding 0 the
    // program's own period applies.
    if (WorkArea* dod = session.area(QStringLiteral("DOD"))) {
        dod->goTop();
        if (!dod->eof()) {
            const int p = numberIn(*dod, u"DOBDZ").toInt();
            if (p > 0)
                return p;
        }
    }
    return app.obdobi.toInt();
}

bool failed(AppState& app, WorkArea& mes)
{
    // Reports the error and returns false, so that callers can write "ok || failed(...)" and pass
    // the result on.
    app.vq->chyba(kLockError, mes.lastError(), kProgram, true);
    return false;
}

// The first row of `component` gets `amount`; a missing row is added, a zero amount deletes it.
bool setComponent(AppState& app, WorkArea& mes, qint64 ccis, int component, const Decimal& amount)
{
    // Looking for a row first makes a second run for the same employee replace the amount instead
    // of adding another row.
    const std::vector<qint64> rows = rowsOfComponent(mes, ccis, component);
    if (!rows.empty()) {
        if (!mes.go(rows.front()))
            return failed(app, mes);
        const bool ok = amount.isZero() ? mes.deleteRecord() : mes.replace(u"DCASTKA", Value(amount));
        return ok || failed(app, mes);
    }
    // No row and nothing to pay: there is nothing to do, and that counts as success.
    if (amount.isZero())
        return true;
    const FieldRow row = FieldRow()
                             .with(u"DPRAC", Value(Decimal(ccis)))
                             .with(u"DSLM", Value(Decimal(component)))
                             .with(u"DCASTKA", Value(amount));
    return appendRow(mes, row) || failed(app, mes);
}

QString amount12(const Decimal& d)
{
    // Two decimals, padded on the left to 12 characters: 1234.5 becomes "1234.50" with five blanks
    // before it, so the two amounts of the message have equal width.
    return d.withScale(2).toString(2).rightJustified(12);
}

}  // namespace

QString vratkaZprava(const Decimal& refund, const Decimal& topUp)
{
    return QStringLiteral("Vratka DP: ") + amount12(refund) + QStringLiteral(" Kč\nDoplatek bonusu: ") + amount12(topUp) +
           QStringLiteral(" Kč");
}

QString mesic13Zprava()
{
    return QStringLiteral("Otevřené období je 13. měsíc (roční uzávěrka), jehož uzávěrka měsíční data maže.\n"
                          "Vratku DP nelze do měsíčních dat založit – založte ji po otevření prvního měsíce nového roku.");
}

Vyplaceno vyplacenoZaRok(DataSession& session, qint64 ccis, int rok)
{
    Vyplaceno out;
    WorkArea* rok_data = session.area(QStringLiteral("ROKDATA"));
    if (!rok_data)
        return out;
    // The position in ROKDATA is kept and restored at the end, since the area belongs to the
    // session and not to this search. The loop leaves with break so that it gets there.
    const qint64 at = rok_data->recno();
    // The settlement of a year is paid in the next one: for 2024 the range is 202501 to 202513,
    // the 13th period included.
    const int first = (rok + 1) * 100 + 1, last = (rok + 1) * 100 + 13;
    for (const std::uint32_t r : rowsOf(rok_data->table(), u"DPRAC", ccis)) {
        if (!rok_data->go(r))
            continue;
        const int c = numberIn(*rok_data, u"DSLM").toInt();
        const int p = numberIn(*rok_data, u"DOBD").toInt();
        const Decimal a = numberIn(*rok_data, u"DCASTKA");
        // The first non-zero payment of either component is enough; if none is found, the
        // component stays 0, which the caller tests.
        if ((c == kPreplatekDp || c == kDoplatekBonusu) && p >= first && p <= last && !a.isZero()) {
            out = {c, p, a};
            break;
        }
    }
    rok_data->go(at);
    return out;
}

QString vyplacenoZprava(const Vyplaceno& paid, int rok)
{
    const QString what = paid.component == kPreplatekDp ? QStringLiteral("vratka DP (složka 899)")
                                                        : QStringLiteral("doplatek daň. bonusu (složka 897)");
    // Period 202503 is split into 2025 and 3 and shown as 2025/03.
    return QStringLiteral("V ročních datech je za období %1/%2 již vyplacena %3 ve výši %4 Kč.\n"
                          "Zúčtování daně za rok %5 bylo zřejmě již vyplaceno – opakované založení by je vyplatilo podruhé.")
        .arg(paid.period / 100)
        .arg(paid.period % 100, 2, 10, QLatin1Char('0'))
        .arg(what, paid.amount.withScale(2).toString(2))
        .arg(rok);
}

Zapis zapisVratky(AppState& app, DataSession& session, const Settlement& r)
{
    // A refund that is too small only brings up the message. The run goes on, because rows from an
    // earlier settlement may still have to be removed.
    const Vratka v = vratka(r);
    if (v.tooSmall)
        app.vq->zprava({vratkaMalaZprava(), app.msgcap, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
    WorkArea* mes = session.area(kMesdata);
    if (!mes) {
        app.vq->chyba(kLockError, QStringLiteral("MESDATA není otevřena."), kProgram, true);
        return Zapis::Chyba;
    }
    const bool pays = !v.refund.isZero() || !v.topUp.isZero();
    const bool hasRows = !rowsOfComponent(*mes, r.qprac, kDoplatekBonusu).empty() ||
                         !rowsOfComponent(*mes, r.qprac, kPreplatekDp).empty();
    // Without amounts and without old rows the clerk is asked nothing, not even warned about the
    // 13th period.
    if (!pays && !hasRows)
        return Zapis::Nic;
    // 202413 % 100 is 13. The refusal covers deleting as well as writing, so it stands before
    // both.
    if (openPeriod(app, session) % 100 == 13) {
        app.vq->zprava({mesic13Zprava(), app.msgcap, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
        return Zapis::Odmitnuto;
    }

    if (!pays) {
        if (!app.vq->question(QStringLiteral("Vymazat vratku DP do měsíčních dat ?")))
            return Zapis::Nic;
        // Removes every row of both components, not just the first. The list is read again after
        // each deletion, and the loop ends when no row is found.
        for (const int c : {kDoplatekBonusu, kPreplatekDp})
            for (std::vector<qint64> rows = rowsOfComponent(*mes, r.qprac, c); !rows.empty();
                 rows = rowsOfComponent(*mes, r.qprac, c))
                if (!mes->go(rows.front()) || !mes->deleteRecord()) {
                    failed(app, *mes);
                    return Zapis::Chyba;
                }
        return Zapis::Vymazano;
    }

    // An earlier payment does not forbid writing: it adds a warning and turns the default answer
    // below to No.
    const Vyplaceno paid = vyplacenoZaRok(session, r.qprac, r.qrok);
    if (paid.component != 0)
        app.vq->zprava({vyplacenoZprava(paid, r.qrok), app.msgcap, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
    // After that warning No is the default answer.
    const ui::Answer a = app.vq->zprava({QStringLiteral("Založit vratku DP do měsíčních dat ?"), app.msgcap,
                                         ui::Icon::Question, ui::Buttons::YesNo,
                                         paid.component != 0 ? ui::Answer::No : ui::Answer::Yes});
    if (a != ui::Answer::Yes)
        return Zapis::Nic;
    // A zero amount still goes through setComponent: with a refund of 1500 and no top-up, an old
    // top-up row is deleted. If the first call fails, the second is not tried.
    if (!setComponent(app, *mes, r.qprac, kDoplatekBonusu, v.topUp) ||
        !setComponent(app, *mes, r.qprac, kPreplatekDp, v.refund))
        return Zapis::Chyba;
    app.vq->info(vratkaZprava(v.refund, v.topUp));
    return Zapis::Zapsano;
}

}  // namespace dufo::tax
