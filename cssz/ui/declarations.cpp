/*
 * Declares the ONZ batch windows and stages the sample data for their pictures. csszWindows()
 * pairs the two registry windows with screens on demo batches and gives the dialogs pictures of
 * their own. The window screens go through sampleBatches, which writes three batches to the demo
 * company; the notice dialogs go through noticePages, which asks pictureNotice for a notice filled
 * from an employee's records. Both paths open the company first, then the batch tables, and fill
 * through quietlyFilled so that messages don't interrupt the staging.
 */
#include "cssz/ui/declarations.h"

#include "cssz/batch/onz_batch.h"
#include "cssz/cssz.h"
#include "cssz/ui/fmcssz.h"
#include "cssz/ui/fmcssz1.h"
#include "cssz/ui/fmcssz1p.h"
#include "cssz/ui/fmcssz2p.h"
#include "cssz/ui/fmcssz3p.h"
#include "cssz/ui/inputdat.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QTabWidget>

#include <memory>

namespace dufo::cssz {

namespace {

// The demo company lacks some data the filling asks about (post offices): its messages go to a
// silent script while a picture is staged.
bool quietlyFilled(AppState& app, onz::cssz& z, qint64 employee)
{
    // the demo's employees have no registration data yet: a row of it for the employee
    if (WorkArea* pc = app.vq->session().area(QStringLiteral("PRAC_CSSZ"))) {
        // seek looks up the key of the active order, so CCIS has to be set before the employee
        // number is sought. A row already there is kept, so repeated filling adds no duplicate.
        pc->setOrder(QStringLiteral("CCIS"));
        if (!pc->seek(Value(Decimal(employee))))
            pc->append({{pc->fieldIndex(u"CCIS"), Value(Decimal(employee))},
                        {pc->fieldIndex(u"CNARM"), Value(QStringLiteral("Praha"))},
                        {pc->fieldIndex(u"JB_REL"), Value(QStringLiteral("1"))},
                        {pc->fieldIndex(u"JB_PER"), Value(QStringLiteral("CZ"))}});
    }
    // quiet lives in this stack frame, so app.dialogs has to point back to the earlier object
    // before the return, whether napln succeeded or not.
    ui::ScriptedDialogs quiet;
    ui::Dialogs* shown = app.dialogs;
    app.dialogs = &quiet;
    const bool ok = z.napln(employee);
    app.dialogs = shown;
    return ok;
}

bool openBatchTables(AppState& app)
{
    // The qualified name reaches the shared function that takes a table list; this wrapper fixes
    // the list for the pictures.
    return cssz::openBatchTables(app, QStringLiteral("DOD POJ PSC PRAC PRAC_CSSZ CSSZ CSSZP").split(QLatin1Char(' ')));
}

// Three batches of the demo company (created, sent, confirmed), the first with notices of the
// first employees: a start, an end and a change.
bool sampleBatches(forms::ScreenStage& s)
{
    if (!s.openCompany() || !openBatchTables(s.app()))
        return false;
    AppState& app = s.app();
    DataSession& session = app.vq->session();
    WorkArea* cssz = session.area(QStringLiteral("CSSZ"));
    WorkArea* csszp = session.area(QStringLiteral("CSSZP"));
    cssz->setBuffering(Buffering::None);
    csszp->setBuffering(Buffering::None);
    // A CSSZ that already has rows is left as it is, so a second picture on the same company
    // doesn't add the batches again.
    if (cssz->recordCount() > 0)
        return true;
    WorkArea* prac = session.area(QStringLiteral("PRAC"));
    prac->setOrder(QStringLiteral("CCIS"));
    onz::cssz z(app, session);
    int n = 0;
    // n counts the notices written, not the employees visited. If the second employee can't be
    // filled, the first, third and fourth get sequence numbers 1, 2 and 3 and the acts in the same
    // order.
    for (prac->goTop(); !prac->eof() && n < 3; prac->skip(1)) {
        // employees without their registration data are left out
        if (!quietlyFilled(app, z, prac->value(u"CCIS")->number().toInt()))
            continue;
        const int act[] = {1, 2, 3};
        z.act = Decimal(act[n]);
        z.davka = Decimal(1);
        z.verze = Decimal(3);
        z.sqnr = Decimal(n + 1);
        if (n == 1)
            z.jb_to = QDate(2025, 2, 28);
        if (n == 2)
            z.fro = QDate(2025, 3, 1);
        if (!csszp->appendBlank() || !z.uloz(*csszp))
            return false;
        ++n;
    }
    const QDate d = app.uz_datum.isValid() ? app.uz_datum : QDate::currentDate();
    for (int davka = 1; davka <= 3; ++davka) {
        // Batches 1, 2 and 3 get states 0, 1 and 2, and a date is filled once its state is
        // reached. Batch 2 is created 30 * (3 - 2) = 30 days before d and sent 28 days before it;
        // its confirmation stays an invalid date.
        const int stav = davka == 1 ? 0 : (davka == 2 ? 1 : 2);
        cssz->append({{cssz->fieldIndex(u"DAVKA"), Value(Decimal(davka))},
                      {cssz->fieldIndex(u"STAV"), Value(Decimal(stav))},
                      {cssz->fieldIndex(u"CSTAV"), Value(stavText(stav))},
                      {cssz->fieldIndex(u"DAT_ZAL"), Value(d.addDays(-30 * (3 - davka)))},
                      {cssz->fieldIndex(u"DAT_ODESL"), Value(stav >= 1 ? d.addDays(-30 * (3 - davka) + 2) : QDate())},
                      {cssz->fieldIndex(u"DAT_POTVRZ"), Value(stav >= 2 ? d.addDays(-30 * (3 - davka) + 5) : QDate())},
                      {cssz->fieldIndex(u"VERZE"), Value(Decimal(3))},
                      {cssz->fieldIndex(u"POZNAMKA"),
                       Value(QStringLiteral("Dávka z ") + d.addDays(-30 * (3 - davka)).toString(QStringLiteral("dd.MM.yyyy")))}});
    }
    return true;
}

// The notice a picture of a dialog shows: the first employee's, filled from the records.
onz::cssz* pictureNotice(forms::ScreenStage& s, int act, int verze)
{
    // Static, so that the returned pointer outlives the call while the dialog works on the notice.
    // It holds until the next call, which destroys the notice before the company is opened again.
    static std::unique_ptr<onz::cssz> z;
    z.reset();
    if (!s.openCompany() || !openBatchTables(s.app()))
        return nullptr;
    AppState& app = s.app();
    DataSession& session = app.vq->session();
    forms::shareServiceSession(s);
    z = std::make_unique<onz::cssz>(app, session);
    if (!quietlyFilled(app, *z, forms::firstEmployeeOf(s, QStringLiteral("PRAC"))))
        return nullptr;
    z->act = Decimal(act);
    z->verze = Decimal(verze);
    if (!z->dat.isValid())
        z->dat = QDate::currentDate();
    // An end of employment needs an end date. jb_to is set first because the period below copies
    // it.
    if (act == 2) {
        z->jb_to = QDate(2025, 2, 28);
        z->un_typeemp = QStringLiteral("1");
        z->un_penod01 = z->jb_fro;
        z->un_pendo01 = z->jb_to;
    }
    return z.get();
}

template <class D, class... Args>
std::vector<forms::Screen> noticePages(const QString& name, int pages, int act, int verze, Args... args)
{
    // The lambda copies its captures, so each page can be staged later and builds its own notice
    // and dialog. Pages count from 1 and tab indexes from 0: page 3 shows tab 2.
    return forms::pageScreens(name, pages, [=](forms::ScreenStage& s, int page) -> QWidget* {
        onz::cssz* z = pictureNotice(s, act, verze);
        if (!z)
            return nullptr;
        auto* d = s.own(new D(s.app(), *z, args..., &s.mainWindow()));
        QWidget* w = forms::showPrepared(d);
        if (w)
            d->pages()->setCurrentIndex(page - 1);
        return w;
    });
}

}  // namespace

// The editor screen opens batch 1, the one sampleBatches writes notices to. The numbers given to
// noticePages are pages, act and verze: fmcssz3p has 4 pages showing an end (act 2) in version 3.
forms::WindowDeclarations csszWindows()
{
    using forms::PassedOn;
    using forms::TitleRule;
    const QString list = QStringLiteral("FMCSSZ");
    const QString editor = QStringLiteral("FMCSSZ1");
    return {
        forms::registryWindow<fmcssz>({list, QStringLiteral("ONZ - Přihlášky a odhlášky na ČSSZ"), TitleRule::Fixed, PassedOn::Nothing, {}, std::nullopt},
                                      {forms::mainWindowScreen(list, 10, 10, sampleBatches)}),
        forms::registryWindow<fmcssz1>({editor, QStringLiteral("Hlášení na ČSSZ - dávka: "), TitleRule::First, PassedOn::First, {}, std::nullopt},
                                       {forms::mainWindowScreen(editor, 10, 10, sampleBatches, {Value(Decimal(1))})}),
        forms::pictures(QStringLiteral("fmcssz3p"), noticePages<fmcssz3p>(QStringLiteral("fmcssz3p"), 4, 2, 3,
                                                                          static_cast<PracTables*>(nullptr))),
        forms::pictures(QStringLiteral("fmcssz2p"), noticePages<fmcssz2p>(QStringLiteral("fmcssz2p"), 3, 1, 2)),
        forms::pictures(QStringLiteral("fmcssz1p"), noticePages<fmcssz1p>(QStringLiteral("fmcssz1p"), 2, 1, 0)),
        forms::pictures(QStringLiteral("inputdat"), [](forms::ScreenStage& s) {
            return forms::dialogOnCompany<inputdat>(
                s, {Value(QStringLiteral("Bylo přijetí hlášení potvrzeno ?")), Value(QDate::currentDate())});
        }),
    };
}

}  // namespace dufo::cssz
