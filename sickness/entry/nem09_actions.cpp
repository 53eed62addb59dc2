/*
 * Carries out the button actions on the item and attachment objects that the form holds. An action
 * checks or loads its data, opens a window through Nem09Windows and then writes the attachment or
 * the item back. The flag pril_ano and the form's id_prilohy tie the two objects together: the
 * flag set with an empty ID means an attachment that exists in memory and waits for the item's
 * save. loadStored has to run before the flag is tested, because it takes the flag back when the
 * stored row is gone.
 */
#include "sickness/entry/nem09_actions.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "platform/value/runtime.h"
#include "records/nem_pril.h"
#include "records/prac.h"
#include "records/trvdata.h"
#include "sickness/entry/nem09_item.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

namespace {

using PrilF = rec::NEM_PRIL::F;
using TrvF = rec::TRVDATA::F;

int periodOf(const QDate& d)
{
    return Period::fromDate(d).toInt();
}

void fail(AppState& app, const QString& text)
{
    app.vq->stop(text);
}

WorkArea* nemPril(Nem09Item& form)
{
    return form.session().area(QStringLiteral("NEM_PRIL"));
}

// On success NEM_PRIL stands on the row found, and callers go on to read or write there. A blank
// ID counts as not found without a search.
bool findAttachment(Nem09Item& form, const QString& id)
{
    WorkArea* np = nemPril(form);
    return np && !rt::alltrim(id).isEmpty() && seekBy(*np, QStringLiteral("ID"), Value(rt::alltrim(id)));
}

// The stored attachment loaded again; an ID that is no longer there leaves the item without one.
void loadStored(Nem09Item& form)
{
    nemoc2009& n = form.nemoc();
    // An attachment without an ID has not been stored yet, so the object in memory is left as it
    // is.
    if (!n.pril_ano || rt::alltrim(form.id_prilohy).isEmpty())
        return;
    if (findAttachment(form, form.id_prilohy)) {
        form.pril().nacti();
        return;
    }
    fail(form.app(), QStringLiteral("Chyba v načtení přílohy."));
    // With the flag cleared, tisk_prilohy goes on to prepare a new attachment and tisk_zmeny stops
    // with its message.
    n.pril_ano = false;
    form.id_prilohy.clear();
}

// The attachment's dates of its kind that are still empty, from the item's.
void fillDates(nem_pril& p, const nemoc2009& n)
{
    // Dates already present stay, so what was entered in the attachment survives another opening.
    const auto fill = [](QDate& d, const QDate& from) {
        if (d.isNull())
            d = from;
    };
    // Kinds 2 and 6 take both ends of the item, kinds 3 and 5 just the start; the others get
    // nothing here.
    switch (p.druh.toInt()) {
    case 2:
        fill(p.os_dat_z, n.datod);
        fill(p.os_dat_k, n.datdo);
        break;
    case 3:
        fill(p.pp_dat_z, n.datod);
        break;
    case 5:
        fill(p.ot_dat_z, n.datod);
        break;
    case 6:
        fill(p.dl_dat_z, n.datod);
        fill(p.dl_dat_k, n.datdo);
        break;
    default:
        break;
    }
}

// The employee, the dates, the year and the sick note's number of the item.
void takeItem(nem_pril& p, const nemoc2009& n)
{
    // Unlike fillDates, this overwrites, so the attachment follows later changes of the item. A
    // missing start gives the year 0.
    p.ccis = n.dprac;
    p.datod = n.datod;
    p.datdo = n.datdo;
    p.rok = n.datod.isNull() ? 0 : n.datod.year();
    p.cislo_pn = rt::alltrim(n.dcislo);
}

// A valid garnishment of the employee in TRVDATA.
bool garnished(Nem09Item& form, const Decimal& employee)
{
    WorkArea* trv = form.session().area(QStringLiteral("TRVDATA"));
    if (!trv)
        return false;
    // The scan moves through the table from its top, so the row is remembered and put back for
    // other users of the same work area.
    const qint64 at = trv->recno();
    bool found = false;
    for (trv->goTop(); !trv->eof() && !found; trv->skip(1))
        found = trv->value(TrvF::dprac).value_or(Value()).number() == employee
                && trv->value(TrvF::exekuce).value_or(Value()).logical()
                && !trv->value(TrvF::neplat).value_or(Value()).logical();
    if (at > 0)
        trv->go(at);
    return found;
}

// A new attachment of the item: its kind, the cared person, the dates, the first day worked, the
// employee, the decisive period and the support periods. False when the employee is unknown.
bool prepareNew(Nem09Item& form)
{
    nemoc2009& n = form.nemoc();
    nem_pril& p = form.pril();
    p.nova();
    p.druh = 1;
    // A component outside the known range gives 0 and leaves the kind at 1.
    if (const int k = attachmentKind(n.dslm.toInt()))
        p.druh = k;
    if (p.druh.toInt() == 2) {
        p.os_vznik = n.os_v;
        p.os_trvani = n.os_t;
        p.os_ukon = n.os_u;
        p.os_jmeno = n.os_jme;
        p.os_prij = n.os_pri;
        p.os_rdc = n.os_rodc;
        p.os_datnar = n.os_datna;
        // The reason codes are the ones Nem09Item::fillCare assigns. Exactly one flag is set for 1
        // to 3, and none for another value.
        const int reason = n.os_druh_n.toInt();
        p.os_osoba = reason == 1;
        p.os_kar = reason == 2;
        p.os_nem = reason == 3;
    }
    fillDates(p, n);
    p.datum = form.app().uz_datum;
    takeItem(p, n);
    if (n.dhodp > Decimal(0)) {
        p.pden_ano = true;
        p.pden_hod = n.dhodp;
        // The length of the working day is taken over just for a start from Monday to Friday, and
        // when the employee is found.
        if (!n.datod.isNull() && n.datod.dayOfWeek() <= 5 && form.findEmployee(n.dprac.toInt64()))
            p.pden_delka = form.dailyHours();
    }
    // takeItem has already put the employee's number into the attachment; the decisive period and
    // the support periods are worked out after the employee is known.
    if (!p.pracovnik()) {
        fail(form.app(), neznamyPracovnik());
        return false;
    }
    p.vyp_prum();
    p.podp_doby();
    if (garnished(form, n.dprac))
        p.exekuce = true;
    return true;
}

// The attachment the item has: its empty dates, the item's data and the bases read back from its
// memo. False when the employee is unknown.
bool prepareStored(Nem09Item& form)
{
    nemoc2009& n = form.nemoc();
    nem_pril& p = form.pril();
    fillDates(p, n);
    takeItem(p, n);
    if (!p.pracovnik()) {
        fail(form.app(), neznamyPracovnik());
        return false;
    }
    p.nacti_zaklady();
    return true;
}

// Puts both result sets on their first row before a window shows them; a set that is not there is
// passed over.
void firstRows(nem_pril& p)
{
    if (WorkArea* z = p.prilZakl())
        z->goTop();
    if (WorkArea* s = p.prilPodp())
        s->goTop();
}

}  // namespace

int attachmentKind(int dslm)
{
    // The components follow one another without gaps, so the distance from the first one plus 1 is
    // the kind: 643 gives 3.
    return dslm >= kNemoc && dslm <= kDlouhodobe ? dslm - kNemoc + 1 : 0;
}

QString attachmentWindow(int druh, int startPeriod, int itemPeriod)
{
    static const char* const from2025[] = {"fmpriloha_n25", "fmpriloha_os25", "fmpriloha_pp25",
                                           "fmpriloha_n25", "fmpriloha_ot25", "fmpriloha_dl25"};
    // Also guards the table index below, which is the kind less 1.
    if (druh < 1 || druh > 6)
        return QString();
    // The start decides first: an illness begun in 202412 with an item of 202501 still gets
    // fmpriloha_n20. Before 2025 the kind no longer matters once it is within 1 to 6.
    if (startPeriod >= 202501)
        return QString::fromLatin1(from2025[druh - 1]);
    return QString::fromLatin1(itemPeriod >= 202001 ? "fmpriloha_n20" : "fmpriloha_n09");
}

void tisk_prilohy(Nem09Item& form, Nem09Windows& windows)
{
    nemoc2009& n = form.nemoc();
    nem_pril& p = form.pril();
    AppState& app = form.app();
    loadStored(form);
    if (!(n.pril_ano ? prepareStored(form) : prepareNew(form)))
        return;
    if (p.exekuce)
        app.vq->info(QStringLiteral("Pracovníkovi se sráží ze mzdy na základě rozhodnutí (EXEKUCE)."));
    firstRows(p);
    const QString code = attachmentWindow(p.druh.toInt(), periodOf(n.datod), n.dobd.toInt());
    // Closing the window without saving ends here, with nothing written to the table.
    if (code.isEmpty() || !windows.attachment(code, p))
        return;
    // The memo keeps both the bases and the support periods, so that the next opening reads both
    // back.
    p.uloz_zaklady();
    if (rt::alltrim(p.id).isEmpty()) {
        // A new attachment is stored by the item's save.
        app.vq->wait(QStringLiteral("Prázdné ID"), 1000);
        // The flag together with the empty id_prilohy is what makes Nem09Item::save store the
        // attachment and take over its ID.
        n.pril_ano = true;
        return;
    }
    // The row is looked up again after the window closes; if it is gone, nothing is written.
    if (!findAttachment(form, p.id)) {
        fail(app, QStringLiteral("NENAŠEL PODLE ID"));
        return;
    }
    if (p.uloz())
        n.pril_ano = true;
}

void tisk_ukonceni(Nem09Item& form, Nem09Windows& windows)
{
    nemoc2009& n = form.nemoc();
    AppState& app = form.app();
    if (!n.ukon) {
        app.vq->info(QStringLiteral("Není ukončena nemoc !"));
        return;
    }
    // Reset first, so the foreign-case flag of an earlier report does not carry over when there is
    // no attachment.
    form.szahr_ano = false;
    if (n.pril_ano && findAttachment(form, form.id_prilohy))
        form.szahr_ano = nemPril(form)->value(PrilF::zahr_ano).value_or(Value()).logical();
    if (n.dobd.toInt() < 202001) {
        app.vq->info(QStringLiteral("Tiskopis platný až od roku 2020 !"));
        return;
    }
    if (!n.pracovnik()) {
        fail(app, neznamyPracovnik());
        return;
    }
    // Cancelling does not clear an earlier hla_ano, and the item is saved either way.
    if (windows.endReport(n, form.szahr_ano))
        n.hla_ano = true;
    n.uloz();
}

void tisk_zmeny(Nem09Item& form, Nem09Windows& windows)
{
    nemoc2009& n = form.nemoc();
    nem_pril& p = form.pril();
    AppState& app = form.app();
    loadStored(form);
    if (!n.pril_ano) {
        app.vq->info(QStringLiteral("Není proveden tisk přílohy !"));
        return;
    }
    takeItem(p, n);
    if (!p.pracovnik()) {
        fail(app, neznamyPracovnik());
        return;
    }
    p.nacti_zaklady();
    firstRows(p);
    if (n.dobd.toInt() < 202001) {
        app.vq->info(QStringLiteral("Tiskopis platný až od roku 2020 !"));
        return;
    }
    // The window returns no answer, so the attachment is stored however it was closed. One without
    // an ID is not found below and stays unsaved here.
    windows.paymentChange(p);
    p.id_nem = n.id;
    if (findAttachment(form, p.id))
        p.uloz();
}

void izolacka_vyp(Nem09Item& form, Nem09Windows& windows)
{
    // No result comes back from this window either; the item is saved each time.
    windows.isolation(form.nemoc());
    form.nemoc().uloz();
}

}  // namespace dufo::sickness
