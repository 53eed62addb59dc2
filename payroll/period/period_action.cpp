/*
 * Runs a period action as one unit: start claims the session and toolbar, open takes the tables,
 * begin puts them into a transaction, and commit or fail ends it. The member txn_ is the shared
 * state: while it is active, newly opened tables join it, and fail rolls it back. The destructor
 * undoes whatever is left, so a caller may return early at any step.
 */
#include "payroll/period/period_action.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/dialogs.h"
#include "routines/calendar.h"
#include "settings/company_settings.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

QString periodActionFailureText(const QString& title, const QString& what)
{
    QString text = title + QStringLiteral(" – chyba");
    // The reason is optional; without it the text goes straight on to the assurance that nothing
    // was changed.
    if (!what.trimmed().isEmpty())
        text += QStringLiteral(":\n") + what.trimmed();
    return text + QStringLiteral("\n\nAkce nebyla provedena, data zůstala ve stavu před jejím spuštěním.");
}

QString periodMovedText(const QString& title, Period confirmed, Period onDisk)
{
    return title + QStringLiteral(": období firmy se mezitím změnilo.\n") + QStringLiteral("Potvrzeno bylo období ")
        + confirmed.format() + QStringLiteral(", v datech firmy je nyní období ") + onDisk.format()
        + QStringLiteral(" (změnil je jiný uživatel).\n\nAkce nebyla provedena, data zůstala beze změny.");
}

PeriodAction::PeriodAction(AppState& app, const RepairShell& shell, QString title)
    : app_(app), shell_(shell), title_(std::move(title))
{
}

PeriodAction::~PeriodAction()
{
    // A rollback that succeeds is silent here; only a failed one is shown.
    if (inTransaction() && !txn_->rollback())
        app_.vq->zprava({periodActionFailureText(title_, txn_->lastError()), app_.msgcap, ui::Icon::Stop,
                         ui::Buttons::Ok, ui::Answer::Ok});
    // The transaction refers to the tables added to it, so it goes before they are closed.
    txn_.reset();
    // A refused start leaves started_ false, and the session's tables then stay open, as they
    // belong to other windows.
    if (started_)
        closeTables();
    if (toolbarOff_ && shell_.enableToolbar) {
        shell_.enableToolbar(true);
        if (shell_.refreshToolbar)
            shell_.refreshToolbar();
    }
}

bool PeriodAction::start()
{
    // Tested before anything is changed, so a refusal has nothing to restore.
    if (shell_.posledni && shell_.posledni() > 0) {
        app_.vq->zprava({QStringLiteral("Nejprve uzavřete všechny okna aplikace !"), app_.msgcap,
                         ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
        return false;
    }
    if (shell_.enableToolbar) {
        shell_.enableToolbar(false);
        toolbarOff_ = true;
    }
    app_.vq->nastavds(Value(1));
    app_.shared_datasession = 1;
    started_ = true;
    return true;
}

bool PeriodAction::open(const QStringList& tables)
{
    for (const QString& name : tables) {
        // An alias that is already open, perhaps shared, must be released before the exclusive
        // opening.
        if (!app_.vq->session().close(name))
            return fail(app_.vq->session().lastError());
        if (!openTable(app_, name, {.exclusive = true, .inCompanyFolder = true})) {
            for (const QString& o : opened_)
                static_cast<void>(app_.vq->session().close(o));  // the failure of use was reported
            opened_.clear();
            return false;
        }
        opened_ << name;
        // Tables opened after begin join the running transaction at once; those opened before it
        // are added by begin.
        if (inTransaction() && !add(name))
            return false;
    }
    return true;
}

bool PeriodAction::openShared(const QString& table)
{
    // Not recorded in opened_, so begin leaves this table out of the transaction.
    if (!app_.vq->session().close(table))
        return fail(app_.vq->session().lastError());
    return openTable(app_, table, {.inCompanyFolder = true});
}

WorkArea* PeriodAction::area(const QString& alias) const
{
    return app_.vq->session().area(alias);
}

bool PeriodAction::begin()
{
    QString error;
    txn_ = Transaction::begin(app_.ccfcis, &error);
    if (!txn_) {
        app_.vq->zprava({periodActionFailureText(title_, error), app_.msgcap, ui::Icon::Stop, ui::Buttons::Ok,
                         ui::Answer::Ok});
        return false;
    }
    // When add fails it has already gone through fail, so the transaction is dropped and the
    // message shown.
    for (const QString& name : opened_)
        if (!add(name))
            return false;
    return true;
}

bool PeriodAction::add(const QString& alias)
{
    WorkArea* a = area(alias);
    // The checks run from left to right, so a missing area or transaction is never dereferenced;
    // the message is then chosen by whether a transaction exists.
    if (!a || !txn_ || !txn_->add(a->table()))
        return fail(txn_ ? txn_->lastError() : QStringLiteral("Tabulka %1 není otevřena.").arg(alias));
    return true;
}

bool PeriodAction::fail(const QString& what)
{
    QString reason = what;
    if (txn_) {
        // Only an active transaction is rolled back. If that fails too, its error goes on a new
        // line below the first reason.
        if (txn_->isActive() && !txn_->rollback())
            reason += QStringLiteral("\n") + txn_->lastError();
        txn_.reset();
    }
    // The wait notice is cleared before the message box appears.
    app_.vq->wait(QString());
    app_.vq->zprava({periodActionFailureText(title_, reason), app_.msgcap, ui::Icon::Stop, ui::Buttons::Ok,
                     ui::Answer::Ok});
    return false;
}

bool PeriodAction::commit()
{
    if (!txn_)
        return fail(QStringLiteral("Transakce nebyla zahájena."));
    // A failed commit ends in fail, which rolls back if the transaction is still active.
    if (!txn_->commit())
        return fail(txn_->lastError());
    txn_.reset();
    return true;
}

bool PeriodAction::stillInPeriod(Period confirmed)
{
    WorkArea* dod = area(QStringLiteral("DOD"));
    // The refresh rereads the row, because a value buffered earlier could hide a change made at
    // another workstation.
    if (!dod || !dod->goTop() || dod->eof() || !dod->refresh())
        return fail(QStringLiteral("DOD: chybí řádek nastavení firmy."));
    const CompanySettings s = CompanySettings::read(*dod);
    if (Period(s.dobdz) == confirmed)
        return true;
    txn_.reset();  // nothing written yet: the journal is dropped
    app_.vq->zprava({periodMovedText(title_, confirmed, Period(s.dobdz)), app_.msgcap, ui::Icon::Exclamation,
                     ui::Buttons::Ok, ui::Answer::Ok});
    // Done after the message, which still names the old period; the next start then works with the
    // new one.
    refreshPeriodGlobals(app_, *dod);
    return false;
}

bool PeriodAction::closeTables()
{
    opened_.clear();
    // Closes the whole session, so tables from openShared go as well.
    return app_.vq->closeAllReported(app_.vq->session(), title_);
}

void refreshPeriodGlobals(AppState& app, WorkArea& dod)
{
    dod.goTop();
    const CompanySettings s = CompanySettings::read(dod);
    const WorkingDays wd{s.dnum, s.dnus};
    // The period and both day counts are set together from one reading of the row, before the
    // background window is redrawn from them.
    app.obdobi = Period(s.dobdz);
    app.dnu = pocdnu(wd);
    app.tdnu = pocdnu_text(wd);
    if (app.showCompanyOnBackground)
        app.showCompanyOnBackground();
}

}  // namespace dufo
