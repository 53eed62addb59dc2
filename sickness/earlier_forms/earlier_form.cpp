/*
 * Form rules as free functions that keep no state between calls: the forms pass in the record
 * object and the EarlierFormKind from earlierFormKind, and the functions read or change the item
 * in place. The functions for leaving or entering a date correct only the dates and compute
 * nothing. The benefit is recomputed in prepocetPrumeru and once more in ulozPolozku just before
 * storing, so a stored item reflects its last inputs.
 */
#include "sickness/earlier_forms/earlier_form.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "sickness/earlier_rules.h"
#include "sickness/session_tables.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"


namespace dufo::sickness {

namespace {

// Components whose amount the user may type; for the others nastav keeps that input closed.
bool typedAmount(int slm)
{
    return slm == 620 || (slm >= 630 && slm <= 639);
}

}  // namespace

EarlierFormKind earlierFormKind(EntryForm form)
{
    EarlierFormKind k;
    k.form = form;
    switch (form) {
    case EntryForm::Slozkan:
        k.lastComponent = 650;
        k.banner = QStringLiteral("PLATÍ PRO NEMOCI Z ROKU 2007 !");
        k.fixesEnd = false;
        k.furtherBase = true;
        break;
    case EntryForm::Slozkanm:
        k.small = true;
        k.fixesEnd = false;
        break;
    case EntryForm::Nem08:
    case EntryForm::Nem09:
        k.banner = QStringLiteral("PLATÍ PRO NEMOCI Z ROKU 2008 !");
        break;
    }
    return k;
}

std::unique_ptr<nemoc> makeEarlierItem(AppState& app, DataSession& session, EntryForm form)
{
    std::unique_ptr<nemoc> item;
    if (form == EntryForm::Nem08)
        item = std::make_unique<nemoc2008>(app, session);
    else
        item = std::make_unique<nemoc>(app, session);
    item->n_mala_org = form == EntryForm::Slozkanm;
    return item;
}

bool inComponentRange(const EarlierFormKind& kind, int n)
{
    // 600 itself is refused, while the last component is accepted.
    return n > 600 && n <= kind.lastComponent;
}

QString componentLimit(const EarlierFormKind& kind)
{
    return QStringLiteral("601-%1").arg(kind.lastComponent);
}

EarlierEditable nastav(const EarlierFormKind& kind, const nemoc& item, int dobdz)
{
    EarlierEditable e;
    // The small form has fewer inputs, so only those are closed here; the other flags stay true
    // and mean nothing for it.
    if (kind.small) {
        if (item.n_obd != dobdz)
            e.prac = e.slm = e.datod = e.datdo = e.cislo = e.ukon = e.ulozit = false;
        return e;
    }
    // Closed first and opened again below only for an item of the open period, each on its own
    // condition.
    e.datzod = e.datzdo = e.pokrd = e.castka = false;
    if (item.n_obd != dobdz) {
        e.prac = e.slm = e.datod = e.datdo = e.cislo = e.pokrac = e.hodp = e.prum = e.datzapl = e.zaplat = e.ukon =
            false;
        e.prepocty = e.ulozit = false;
        return e;
    }
    e.castka = typedAmount(item.n_slm);
    e.datzod = e.datzdo = item.n_zaplat;
    e.pokrd = item.n_pokrac;
    return e;
}

void opustDatod(nemoc& item)
{
    if (item.n_datod.isValid() && item.n_datdo.isValid() && item.n_datod > item.n_datdo)
        item.n_datdo = item.n_datod;
}

bool opustDatdo(const EarlierFormKind& kind, nemoc& item)
{
    if (!item.n_datod.isValid() || !item.n_datdo.isValid() || item.n_datdo >= item.n_datod)
        return false;
    if (kind.fixesEnd) {
        item.n_datdo = item.n_datod;
        return true;
    }
    // Returns false although a date was changed, as true is the sign for the form to show its
    // message.
    item.n_datod = item.n_datdo;
    return false;
}

void vstupDatzod(nemoc& item)
{
    if (!item.n_datzod.isValid())
        item.n_datzod = item.n_datod;
}

void vstupDatzdo(nemoc& item)
{
    if (!item.n_datzdo.isValid())
        item.n_datzdo = item.n_datdo;
}

void opustDatzod(nemoc& item)
{
    // The start is moved before the end is checked, as the move can put it past the end: paid up
    // to the 10th with a range from the 8th to the 9th gives the 11th for both.
    if (item.n_datzapl.isValid() && item.n_datzod.isValid() && item.n_datzapl >= item.n_datzod)
        item.n_datzod = item.n_datzapl.addDays(1);
    if (item.n_datzdo.isValid() && item.n_datzod.isValid() && item.n_datzdo < item.n_datzod)
        item.n_datzdo = item.n_datzod;
}

void opustDatzdo(nemoc& item)
{
    if (!item.n_datzdo.isValid())
        return;
    // In either case the range shrinks to its last day, since the day just entered is the one
    // kept.
    if ((item.n_datzapl.isValid() && item.n_datzapl >= item.n_datzdo)
        || (item.n_datzod.isValid() && item.n_datzod > item.n_datzdo))
        item.n_datzod = item.n_datzdo;
}

void zmenPokrac(nemoc& item)
{
    if (!item.n_pokrac)
        item.n_pokrd = 0;
}

void opustHodp(nemoc& item, const Decimal& dailyHours)
{
    if (item.n_hodp > dailyHours)
        item.n_hodp = dailyHours;
}

QDate calendarMonth(const QDate& date, int dobdz)
{
    return date.isValid() ? QDate(date.year(), date.month(), 1) : Period(dobdz).firstDay();
}

bool prepocetPrumeru(AppState& app, nemoc& item, int dobdz)
{
    // An item without an average passes both tests, so it is computed without a question whenever
    // the sickness began.
    if (!item.n_prum.isZero() && Period::fromDate(item.n_datod).toInt() < dobdz) {
        app.vq->stop(QStringLiteral("Nemoc začala dříve, pokračuje se se stejným průměrem !"));
        return false;
    }
    if (!item.n_prum.isZero() && !app.vq->question(QStringLiteral("Přepočítat nový průměr ?")))
        return false;
    // The average comes first because the benefit is computed from it.
    item.prumer();
    item.prepocet();
    return true;
}

Basis podkladyPrumeru(AppState& app, DataSession& session, const EarlierFormKind& kind, const nemoc& item)
{
    // the average's own computation over the months before the start's period
    nemoc months(app, session);
    // A separate record object does the computation, so the item on the form keeps its own
    // average.
    months.n_prac = item.n_prac;
    months.n_obd = (item.n_datod.isValid() ? Period::fromDate(item.n_datod) : Period(item.n_obd)).toInt();
    months.prumer();
    Basis basis{months.n_prumdny, months.n_prumcas};
    if (kind.furtherBase) {
        // Periods are numbers of the form yyyymm, so subtracting 100 goes back a year: 200803
        // gives the months 200703 to 200802.
        const int to = Period(months.n_obd).previous().toInt();
        for (const StoredBase& b : storedBases(session, item.n_prac, months.n_obd - 100, to, true))
            if (b.dslm == kFurtherBase)
                basis.castka += b.dcastka;
    }
    return basis;
}

// Each refusal returns before the item is recomputed, with recnX still 0. A missing component is
// tested last, so missingComponent is set only for a known employee whose employment passed.
SaveResult ulozPolozku(AppState& app, DataSession& session, const EarlierFormKind& kind, nemoc& item)
{
    SaveResult r;
    const std::optional<rec::PRAC> employee = employeeOf(session, item.n_prac);
    if (!employee) {
        app.vq->warning(QStringLiteral("Neznámý pracovník."));
        return r;
    }
    if (!kind.small && employee->cpom.toInt() == 3) {
        app.vq->warning(QStringLiteral("Pracovní poměr - 'Dohoda o provedení práce' - není nárok na nemocenskou"));
        return r;
    }
    if (item.n_slm == 0) {
        app.vq->warning(QStringLiteral("Nemáte vyplněné číslo položky !"));
        r.missingComponent = true;
        return r;
    }
    item.prepocet();
    // A failed store leaves recnX at 0, which the form can't tell from a refusal by the number
    // alone.
    if (item.uloz())
        r.recnX = item.n_precn;
    return r;
}

}  // namespace dufo::sickness
