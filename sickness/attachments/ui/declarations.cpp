// The windows of the benefit-claim attachments and their pictures.
#include "sickness/attachments/ui/declarations.h"

#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/dates.h"
#include "records/nemdata.h"
#include "records/pril_zakl.h"
#include "sickness/attachments/nem_pril.h"
#include "sickness/attachments/ui/fmpriloha_dl25.h"
#include "sickness/attachments/ui/fmpriloha_n09.h"
#include "sickness/attachments/ui/fmpriloha_n25.h"
#include "sickness/attachments/ui/fmpriloha_os25.h"
#include "sickness/attachments/ui/fmpriloha_ot25.h"
#include "sickness/attachments/ui/fmpriloha_pp25.h"
#include "sickness/attachments/ui/fmpriloha_z20.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/vq_proc.h"

namespace dufo::sickness {

// Returns null when the record cannot be created; otherwise the caller owns it. The item's data
// are assigned after nova() and before pracovnik(), vyp_prum() and podp_doby(), so that those
// three work on this employee and these dates. Keep that order when adding a field. The year is
// taken from the first day, not the last: an item from 2024-12-30 to 2025-01-10 has rok 2024.
std::unique_ptr<nem_pril> preparedAttachment(AppState& app, DataSession& session, qint64 ccis, const QDate& datod,
                                             const QDate& datdo, int druh, const QString& cislo)
{
    auto p = nem_pril::create(app, session);
    if (!p)
        return nullptr;
    p->nova();
    p->druh = druh;
    p->datum = app.uz_datum;
    p->ccis = ccis;
    p->datod = datod;
    p->datdo = datdo;
    p->rok = datod.year();
    p->cislo_pn = cislo;
    p->pracovnik();
    p->vyp_prum();
    p->podp_doby();
    if (WorkArea* z = p->prilZakl())
        z->goTop();
    return p;
}

namespace {

using NemF = rec::NEMDATA::F;

// The attachment of the pictures: on the demo's first sickness item of the open period, in the
// service object's session shared with the dialogs, kept until the next picture.
nem_pril* pictureAttachment(forms::ScreenStage& s, int druh)
{
    // The static holder owns the attachment and the callers get a plain pointer, which is valid
    // only until the next call. The reset stands before the early returns, so a failed call leaves
    // no earlier attachment behind.
    static std::unique_ptr<nem_pril> pril;
    pril.reset();
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    // All the tables must open before any is used: the areas fetched below are dereferenced
    // without a test for null.
    for (const char* t : {"DOD", "PRAC", "PRAC_CSSZ", "NEMDATA", "NEM_PRIL", "TRVDATA", "ROKDATA"})
        if (!openTable(app, QString::fromLatin1(t)))
            return nullptr;
    DataSession& session = app.vq->session();
    session.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    WorkArea* nem = session.area(QStringLiteral("NEMDATA"));
    // The search stops on the first matching row or runs off the end, and eof() afterwards tells
    // the two apart.
    for (nem->goTop(); !nem->eof(); nem->skip(1))
        if (rec::get(*nem, NemF::dobd) == Decimal(app.obdobi.toInt()) && rec::get(*nem, NemF::dslm) == Decimal(641))
            break;
    if (nem->eof())
        return nullptr;
    forms::shareServiceSession(s);
    pril = preparedAttachment(app, session, rec::get(*nem, NemF::dprac).toInt64(), rec::get(*nem, NemF::datod),
                              rec::get(*nem, NemF::datdo), druh, rec::get(*nem, NemF::dcislo));
    // Without a valid working date in the application state, the attachment is dated on the last
    // day of the item.
    if (pril && !pril->datum.isValid())
        pril->datum = pril->datdo;
    return pril.get();
}

// The demo keeps no closed months: the bases of the pictures are the twelve months before the
// item with a base each.
void sampleBases(nem_pril& p)
{
    WorkArea* z = p.prilZakl();
    if (!z)
        return;
    // An item starting on 2024-03-10 begins at 202303, and twelve rows then run to 202402, the
    // month before the item. The loop overwrites the rows the table already has and adds none.
    int obdobi = period::addMonths(period::fromDate(p.datod), -12);
    int i = 0;
    for (z->goTop(); !z->eof(); z->skip(1), ++i) {
        rec::PRIL_ZAKL row;
        row.obdobi = obdobi;
        // The base grows by 150 a month, from 31200 in the first row to 32850 in the twelfth; only
        // the fifth row (i is 4) gets excluded days.
        row.zaklad = Decimal(31200 + 150 * i);
        row.vyl_doby = i == 4 ? 3 : 0;
        rec::replace(*z, row);
        obdobi = period::next(obdobi);
    }
    // Back to the first row, since the start of the decisive period is read from the current row
    // just below.
    z->goTop();
    p.robd_od = period::firstDay(rec::get(*z, rec::PRIL_ZAKL::F::obdobi).toInt());
    // Taking the day of the month away from a date gives the last day of the month before:
    // 2024-03-10 less 10 days is 2024-02-29.
    p.robd_do = p.datod.addDays(-p.datod.day());
}

// What a picture of each kind shows beyond the prepared attachment.
void sample(nem_pril& p)
{
    sampleBases(p);
    p.pden_ano = true;
    p.pden_hod = Decimal::parse(u"3.5").value_or(Decimal());
    p.pden_delka = 8;
    switch (p.druh.toInt()) {
    case 2:
    // Kinds 2 and 6 share the cared-for person's fields but keep their dates in different ones,
    // os_dat_z and os_dat_k against dl_dat_z and dl_dat_k. The relationship code differs as well.
    case 6:
        p.os_vznik = true;
        p.os_osoba = p.druh.toInt() == 2;
        p.os_prij = QStringLiteral("Nováková");
        p.os_jmeno = QStringLiteral("Eliška");
        p.os_rdc = QStringLiteral("185612/1234");
        p.os_datnar = QDate(2018, 6, 12);
        p.os_vztah = p.druh.toInt() == 2 ? QStringLiteral("PL") : QStringLiteral("3");
        p.os_dom_ano = true;
        (p.druh.toInt() == 2 ? p.os_dat_z : p.dl_dat_z) = p.datod;
        (p.druh.toInt() == 2 ? p.os_dat_k : p.dl_dat_k) = p.datdo;
        break;
    case 3:
    case 5:
        p.os_prij = QStringLiteral("Novák");
        p.os_jmeno = QStringLiteral("Jakub");
        p.os_rdc = QStringLiteral("250903/1236");
        // The birth date is counted from the item's start, so the child is three days old then
        // whichever item the demo data supply.
        p.os_datnar = p.datod.addDays(-3);
        (p.druh.toInt() == 3 ? p.pp_dat_z : p.ot_dat_z) = p.datod;
        (p.druh.toInt() == 3 ? p.pp_nem : p.ot_otec) = true;
        break;
    default:
        break;
    }
}

// D must have a constructor taking the application state, the attachment, the `saved` flag and a
// parent window, and a pages() frame with at least `pages` pages. Each page builds its own
// attachment and dialog, because pictureAttachment discards the previous one.
template <class D>
forms::WindowDeclaration pagesOf(PrilohaOkno okno, int druh, int pages, int rok = 0)
{
    return forms::pictures(kodOkna(okno), forms::pageScreens(kodOkna(okno), pages, [druh, rok](forms::ScreenStage& s, int page) -> QWidget* {
                               nem_pril* p = pictureAttachment(s, druh);
                               if (!p)
                                   return nullptr;
                               // A `rok` of 0 keeps the year of the item. Another value replaces
                               // only the year property; the item's dates stay as they are.
                               if (rok)
                                   p->rok = rok;
                               sample(*p);
                               // Static, so the flag still exists after this lambda returns and
                               // the dialog is on show.
                               static bool saved = false;
                               auto* d = s.own(new D(s.app(), *p, saved, &s.mainWindow()));
                               QWidget* w = forms::showPrepared(d);
                               // Pages are counted from 1 here and from 0 in the frame, so page 1
                               // is index 0.
                               if (w)
                                   d->pages()->setCurrentIndex(page - 1);
                               return w;
                           }));
}

forms::WindowDeclaration fmpriloha_z20Window()
{
    return forms::pictures(QStringLiteral("fmpriloha_z20"), [](forms::ScreenStage& s) -> QWidget* {
        nem_pril* p = pictureAttachment(s, 1);
        if (!p)
            return nullptr;
        // The account is set by hand, so this picture does not depend on what the employee record
        // holds.
        p->ucet_cz_an = true;
        p->cislo_ucto = QStringLiteral("1234567");
        p->kod_banky = QStringLiteral("0100");
        return forms::showPrepared(s.own(new fmpriloha_z20(s.app(), *p, &s.mainWindow())));
    });
}

}  // namespace

forms::WindowDeclarations attachmentWindows()
{
    // The numbers are the kind, the count of pages and, for the two older windows, the year to
    // show. The kind has to suit the window, as sample() fills the fields by kind.
    return {pagesOf<fmpriloha_n09>(PrilohaOkno::n09, 1, 4, 2015), pagesOf<fmpriloha_n20>(PrilohaOkno::n20, 1, 5, 2023),
            pagesOf<fmpriloha_n25>(PrilohaOkno::n25, 1, 5), pagesOf<fmpriloha_os25>(PrilohaOkno::os25, 2, 6),
            pagesOf<fmpriloha_ot25>(PrilohaOkno::ot25, 5, 5), pagesOf<fmpriloha_pp25>(PrilohaOkno::pp25, 3, 5),
            pagesOf<fmpriloha_dl25>(PrilohaOkno::dl25, 6, 6), fmpriloha_z20Window()};
}

}  // namespace dufo::sickness
