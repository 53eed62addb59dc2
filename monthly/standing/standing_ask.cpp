// The hub's all-employee copies over the service object: questions, the copy and the report.
#include "monthly/standing/standing.h"

#include "monthly/entry/working_cursors.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo::standing {

namespace {

// Wording and table alias for one direction of the copy. Both callers fill the members by
// position, so a new or moved member has to be matched in each of them.
struct Texts {
    QString question1, question2, caption, done, failed, target;
};

// Shared course of both all-employee copies: ask twice, close the target, copy, report, reopen.
// True is returned for CopyStatus::Done alone; a refusal and a failed copy both give false, and
// only the messages tell them apart.
bool run(AppState& app, const Texts& t, CopyResult (*copy)(const QString&, const std::function<void(int)>&))
{
    // The second question comes only after a yes to the first. No table has been touched yet, so a
    // refusal leaves the session as it was.
    if (!app.vq->ask(t.question1, t.caption) || !app.vq->ask(t.question2, t.caption))
        return false;
    DataSession& session = app.vq->session();
    // Noted before the close, because afterwards the session can no longer tell whether the caller
    // had the table open.
    const bool wasOpen = session.area(t.target) != nullptr;
    if (!app.vq->closeReported(session, t.target, QStringLiteral("STSLOZKY")))
        return false;
    app.vq->wait(QStringLiteral("Ukládám data ..."));
    const CopyResult r = copy(app.ccfcis, {});
    app.vq->wait(QString());
    // InUse brings two messages: this one with the reason, then the general failure text below,
    // since the status is not Done either.
    if (r.status == CopyStatus::InUse)
        app.vq->zprava({QStringLiteral("VQ.USE: Nepodařilo se otevřít soubor  ") + t.target
                            + QStringLiteral("\nZkuste to za chvíli."),
                        QStringLiteral("Upozornění"), ui::Icon::Stop});
    if (r.status == CopyStatus::Done)
        app.vq->zprava({t.done, QStringLiteral("Informace"), ui::Icon::Information});
    else
        app.vq->zprava({r.status == CopyStatus::Failed && !r.error.isEmpty() ? t.failed + QStringLiteral("\n") + r.error
                                                                              : t.failed,
                        QStringLiteral("Informace"), ui::Icon::Stop});
    // Reopened after a failed copy as well, so a caller that had the table open gets it back in
    // both cases.
    if (wasOpen)
        openTable(app, t.target, {.inCompanyFolder = true});
    return r.status == CopyStatus::Done;
}

}  // namespace

bool doMesDat(AppState& app)
{
    return run(app,
               {QStringLiteral("Přejete si uložit stálé složky mezd všech pracovníků ?\n"
                               "POZOR ! Všechny měsíční data budou přepsána !"),
                QStringLiteral("Opravdu přepsat všechna měsíční data ?"), QStringLiteral("Stálé složky  >  Měsíční data"),
                QStringLiteral("Stálé složky mezd byly uloženy do měsíčních dat!"),
                QStringLiteral("Stálé složky SE NEPODAŘILO ULOŽIT do měsíčních dat!"), QStringLiteral("MESDATA")},
               &standingToMonthlyAll);
}

bool doStSlozek(AppState& app)
{
    return run(app,
               {QStringLiteral("Přejete si uložit měsíční data všech pracovíků ?\n"
                               "POZOR ! Všechny stálé složky budou přepsány!"),
                QStringLiteral("Opravdu přepsat stálé složky mzdy ?"), QStringLiteral("Měsíční data  >  stálé složky"),
                QStringLiteral("Měsíčních data byly uloženy do stálých složek mezd!"),
                QStringLiteral("Měsíčních data SE NEPODAŘILO ULOŽIT do stálých složek mezd!"), QStringLiteral("ZALDATA")},
               &monthlyToStandingAll);
}

// Copies one employee's rows from the entry cursor, which has to be open in the given session.
// With no live row it returns false without asking or reporting anything.
bool doStSlozekOne(AppState& app, DataSession& session, qint64 employee, const QString& name)
{
    WorkArea* rows = session.area(entry::kMesdataP);
    if (!rows)
        return false;
    bool any = false;
    const qint64 at = rows->recno();
    // Looks for one row that is not deleted; a row whose deleted flag can't be read counts as
    // live. The scan moves the cursor, hence the record number kept before it and the return to it
    // after.
    for (rows->goTop(); !rows->eof() && !any; rows->skip(1))
        any = !rows->isDeleted().value_or(false);
    if (at != 0)
        rows->go(at);
    if (!any)
        return false;
    if (!app.vq->ask(QStringLiteral("Přejete si uložit měsíční data pracovíka ") + name
                         + QStringLiteral(" ?\nPOZOR ! Stálé složky pracovníka budou přepsány!"),
                     QStringLiteral("Měsíční data  >  stálé složky")))
        return false;
    const bool wasOpen = session.area(QStringLiteral("ZALDATA")) != nullptr;
    if (!wasOpen && !openTable(app, QStringLiteral("ZALDATA"), {.inCompanyFolder = true}))
        return false;
    WorkArea* slm = session.area(QStringLiteral("SLM"));
    // Without an open SLM the copy still runs, with an empty map of kinds.
    const QHash<int, QString> kinds = slm ? componentKinds(slm->table()) : QHash<int, QString>{};
    QString error;
    const bool ok = monthlyToStandingOne(*rows, session.area(QStringLiteral("ZALDATA"))->table(), employee, kinds,
                                         &error);
    // A table opened only for this copy is closed again before the result is reported; one that
    // was open already stays open.
    if (!wasOpen && !app.vq->closeReported(session, QStringLiteral("ZALDATA"), QStringLiteral("STSLOZKY")))
        return false;
    if (!ok) {
        app.vq->zprava({error, app.msgcap, ui::Icon::Stop});
        return false;
    }
    app.vq->zprava({QStringLiteral("Uloženo!"), QStringLiteral("Informace"), ui::Icon::Information});
    return true;
}

}  // namespace dufo::standing
