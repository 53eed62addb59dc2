/*
 * Edits one employee's standing wage components in a working cursor and copies them over the
 * monthly rows on request. Init() finds the employee, works out his average and fills the cursor
 * from ZALDATA. edit() and smaz() change only the cursor, then uloz() writes it back to ZALDATA
 * and reloadGrid() restores the position. doMesDat() goes the other way out, into MESDATA, and
 * tells an open monthly window of the same employee to reload.
 */
#include "monthly/ui/standing/fmstdata.h"

#include "monthly/ui/standing/declarations.h"

#include "monthly/entry/entry_values.h"
#include "monthly/entry/working_cursors.h"
#include "monthly/standing/standing.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/frm_admin.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"
#include "monthly/ui/entry/declarations.h"

#include <QLineEdit>

namespace dufo::standing {

using entry::num;

fmstdata::fmstdata(forms::Desktop& desktop) : RowListWindow(desktop)
{
    forms::RowListSetup s;
    s.title = QStringLiteral("Stálé složky mzdy pracovníka ");
    s.helpTopic = 112;
    // Shows the name as the heading. It is read-only and takes no focus, so the keyboard stays
    // with the rows.
    jmeno_ = new QLineEdit(this);
    jmeno_->setReadOnly(true);
    jmeno_->setFocusPolicy(Qt::NoFocus);
    jmeno_->setMinimumWidth(260);
    s.heading = jmeno_;
    s.tools = {{QStringLiteral("Upravit"), QStringLiteral("Upravit položku"), [this] { edit(false); }, 12},
               {QStringLiteral("Nová"), QStringLiteral("Nová položka"), [this] { edit(true); }},
               {QStringLiteral("Smazat"), QStringLiteral("Smazat složku ze stálých měsíčních dat"), [this] { smaz(); }},
               {QStringLiteral("Do měsíčních dat"), QStringLiteral("Stálé složky mezd   >   měsíční data"),
                [this] { doMesDat(); }, 12}};
    s.remove = [this] { smaz(); };
    // Comes last because it takes over the whole setup, and anything added to it afterwards would
    // be lost.
    build(std::move(s));
}

WorkArea* fmstdata::cursor()
{
    // Looked up on each call, not kept, so it is null until Init() has filled the cursor; the
    // callers test for that.
    return session().area(entry::kZaldataP);
}

bool fmstdata::usefiles()
{
    // MESDATA is missing from the list on purpose of the flow: only doMesDat() needs it and opens
    // it on demand.
    for (const char* t : {"DOD", "PRAC", "ZALDATA", "SLM"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    return true;
}

bool fmstdata::Init(const QList<Value>& params)
{
    pracX = params.isEmpty() ? 0 : params.first().number().toInt64();
    setCaption(QStringLiteral("Stálé složky mzdy pracovníka ") + QString::number(pracX));
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    if (prac->setOrder(QStringLiteral("CCIS")) && prac->seek(Value(Decimal(pracX))) && prac->found())
        name_ = prac->value(u"CPRI").value_or(Value()).text().trimmed() + QStringLiteral("  ")
                + prac->value(u"CJME").value_or(Value()).text().trimmed();
    jmeno_->setText(name_);
    // The application's period is just the fallback; the one stored in DOD wins when that table is
    // there.
    int period = app().obdobi.toInt();
    if (WorkArea* dod = session().area(QStringLiteral("DOD")))
        period = num(dod->value(u"DOBDZ")).toInt();
    // At the end of PRAC there is no employee row to take an average from, so it is 0. edit()
    // later passes this value to the row dialog.
    pruh = prac->eof() ? Decimal(0) : entry::quarterAverage(*prac, period);

    QString error;
    WorkArea* rows = entry::fillZaldataP(session(), pracX, &error);
    // A null cursor means that the fill failed; the reason is shown and the window does not open.
    if (!rows) {
        app().vq->oznam(error);
        return false;
    }
    const QString a = QStringLiteral("zaldatap.");
    const struct {
        const char* field;
        const char* caption;
        int width;
        const char* mask;
    } columns[] = {
        {"dslm", "Číslo", 50, "999"},          {"dsln", "Název", 220, ""},
        {"dtyp", "Typ", 35, ""},               {"dcena", "Kč/čas ", 90, "999999.99"},
        {"dproc", "Proc.", 60, "999.99"},     {"dcastka", "Částka", 100, "999999999.99"},
    };
    QList<GridColumn> shown;
    for (const auto& c : columns)
        shown.append({a + QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width, 3, true, true,
                      QString::fromLatin1(c.mask), {}});
    showRows(rows, shown, {{760, 360}});
    return true;
}

void fmstdata::reloadGrid(qint64 recno)
{
    WorkArea* rows = cursor();
    grid()->gridModel().reload();
    // Keeps the row with the given number if it still exists, otherwise goes to the first one. A
    // row whose deletion state is unknown counts as deleted. After smaz() the number is that of
    // the row just removed, so the list returns to the top.
    if (rows && recno > 0 && rows->go(recno) && !rows->isDeleted().value_or(true))
        ;
    else if (rows)
        rows->goTop();
    grid()->refresh();
}

void fmstdata::edit(bool isNew)
{
    WorkArea* rows = cursor();
    if (!rows)
        return;
    // With no current row there is nothing to change, so the request becomes a new row.
    if (rows->eof() || rows->bof())
        isNew = true;
    // The context is a member and outlives the dialog, so each field is set again; a konecX left
    // from the last run would otherwise carry over. The date is left null here, while the monthly
    // window passes the first day of its month.
    context_.pruh = pruh;
    context_.dat1 = QDate();
    context_.konecX = false;
    app().shared_datasession = dataSession();
    if (entry::runFmslozka(app(), isNew, true, context_))
        uloz();
    grid()->setFocus();
}

void fmstdata::smaz()
{
    WorkArea* rows = cursor();
    if (!rows || rows->eof() || rows->bof())
        return;
    const QString question = QStringLiteral("Opravdu chcete odstranit položku ")
                             + num(rows->value(u"DSLM")).toString(0) + QStringLiteral("  ")
                             + rows->value(u"DSLN").value_or(Value()).text().trimmed();
    // "No" is the preset answer, so a hasty Enter deletes nothing.
    if (app().vq->zprava({question, QStringLiteral("Dotaz"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No})
        == ui::Answer::Yes) {
        rows->deleteRecord();
        // A buffered cursor holds the deletion back until it is written. If that fails, the method
        // leaves before uloz(), and ZALDATA keeps its rows.
        if (rows->buffering() != Buffering::None && !rows->write()) {
            app().vq->chyba(1105, rows->lastError(), QStringLiteral("FMSTDATA.SMAZ"), true);
            return;
        }
        uloz();
    }
    grid()->setFocus();
}

bool fmstdata::uloz()
{
    WorkArea* rows = cursor();
    WorkArea* zal = session().area(QStringLiteral("ZALDATA"));
    if (!rows || !zal)
        return false;
    app().vq->wait(QStringLiteral("Ukládám data ..."), 1);
    // The position is taken before the write-back, which may move the cursor, and is given to
    // reloadGrid(). That runs after a failure too, so the grid shows the cursor as it really is.
    const qint64 at = rows->recno();
    QString error;
    const bool ok = entry::writeBack(*rows, zal->table(), pracX, &error);
    app().vq->wait(QString());
    if (!ok)
        app().vq->zprava({error, app().msgcap, ui::Icon::Stop});
    reloadGrid(at);
    return ok;
}

void fmstdata::doMesDat()
{
    WorkArea* rows = cursor();
    if (!rows || rows->eof() || rows->bof())
        return;
    const QString caption = QStringLiteral("Stálé složky  >  Měsíční data");
    // Two confirmations, because the copy replaces all monthly rows of the employee. The second is
    // asked only after a yes to the first, and a no to either goes back to the grid with nothing
    // changed.
    if (!app().vq->ask(QStringLiteral("Přejete si uložit stálé složky mzdy pracovníka ") + name_
                           + QStringLiteral(" ?\nPOZOR ! Všechny měsíční data pracovníka budou přepsána !"),
                       caption)
        || !app().vq->ask(QStringLiteral("Opravdu přepsat všechna měsíční data pracovníka ?"), caption)) {
        grid()->setFocus();
        return;
    }
    // Remembers whether MESDATA was open already, so that only a table opened here is closed again
    // below.
    const bool wasOpen = session().area(QStringLiteral("MESDATA")) != nullptr;
    if (!wasOpen && !openTable(app(), QStringLiteral("MESDATA")))
        return;
    WorkArea* prac = session().area(QStringLiteral("PRAC"));
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    const Decimal chodd = prac && !prac->eof() ? num(prac->value(u"CHODD")) : Decimal(0);
    const int dnum = dod ? num(dod->value(u"DNUM")).toInt() : 0;
    const auto kinds = componentKinds(session().area(QStringLiteral("SLM"))->table());
    QString error;
    const bool ok = standingToMonthlyOne(*rows, session().area(QStringLiteral("MESDATA"))->table(), pracX, dnum,
                                         chodd, kinds, &error);
    // Closing comes before the test of the copy's result, so the table does not stay open after a
    // failed copy. If the closing itself fails, the success message is not reached.
    if (!wasOpen && !app().vq->closeReported(session(), QStringLiteral("MESDATA"), QStringLiteral("FMSTDATA")))
        return;
    if (!ok) {
        app().vq->zprava({error, app().msgcap, ui::Icon::Stop});
        return;
    }
    // The monthly data window of the employee takes his rows again.
    forms::RegisteredWindow* monthly = nullptr;
    // The title must match the one the monthly window gives itself, for example "Měsíční data
    // pracovníka 12" for employee 12. Its iprac() then reloads the rows, which would otherwise
    // still show the state before the copy.
    if (forms::frm_admin* fa = app().frm_app)
        monthly = fa->form(fa->index(QStringLiteral("Měsíční data pracovníka ") + QString::number(pracX)));
    if (monthly)
        monthly->iprac(Value(Decimal(pracX)));
    app().vq->zprava({QStringLiteral("Stálé složky mzdy pracovníka byly uloženy do měsíčních dat!"),
                      QStringLiteral("Informace"), ui::Icon::Information});
    // With the monthly window open the work goes on there, so this one closes; otherwise it stays
    // with the focus in its rows.
    if (monthly)
        release_form();
    else
        grid()->setFocus();
}

// The standing components of the first demo employee that has some.
forms::WindowDeclaration fmstdataWindow()
{
    const QString code = QStringLiteral("FMSTDATA");
    // The code is captured by value because the lambda is returned within the declaration and runs
    // after this function has ended. Without a suitable employee it gives null instead of a
    // window.
    const auto rows = [code](forms::ScreenStage& s) -> QWidget* {
        const auto ccis = entry::pictureEmployee(s, QStringLiteral("ZALDATA"));
        return ccis ? forms::onMainWindow(s, forms::openRegistered(s, code, Value(Decimal(*ccis))), 10, 10) : nullptr;
    };
    return forms::registryWindow<fmstdata>(
        {code, QStringLiteral("Stálé složky mzdy pracovníka "), forms::TitleRule::First, forms::PassedOn::First},
        {{code, rows}});
}

forms::WindowDeclarations standingWindows()
{
    return {fmstdataWindow()};
}

}  // namespace dufo::standing
