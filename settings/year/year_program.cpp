/*
 * Runs one year opening as a chain of gates, each of which ends the run with false before any of
 * the year's values are written: action start, held year, the user's yes, opened tables, company
 * check. The write itself sits between the action's begin and commit. The same DOD area serves the
 * checks before the transaction and the refresh of the period globals after it, so it has to stay
 * open until closeTables().
 */
#include "settings/year/year_program.h"

#include "payroll/period/period_action.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/dod.h"
#include "settings/company_settings.h"
#include "settings/year/year_opening.h"
#include "settings/year/year_values.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

using DodF = rec::DOD::F;

bool askYearOpening(AppState& app, int year, const QString& declined)
{
    const ui::MessageBox ask{QStringLiteral("Nastavit počáteční hodnoty pro rok %1 ?").arg(year), app.msgcap,
                             ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::Yes};
    if (app.vq->zprava(ask) == ui::Answer::Yes)
        return true;
    QString text = QStringLiteral("Údaje nebyly nastaveny.");
    if (!declined.isEmpty())
        text += QLatin1Char('\n') + declined;
    app.vq->stop(text);
    return false;
}

void offerRepair(AppState& app)
{
    vq_proc& vq = *app.vq;
    // If this first close is refused, neither question is put; if the second is refused, only the
    // reindex is skipped and the last close is still tried.
    if (!vq.closeAllReported(vq.session(), QStringLiteral("ROKY")))
        return;
    // no shell: the action keeps the toolbar off itself
    vseoprav(vq, false, COMPANY_TABLES);
    if (vq.closeAllReported(vq.session(), QStringLiteral("ROKY")))
        vseoprav(vq, true, COMPANY_TABLES);
    vq.closeAllReported(vq.session(), QStringLiteral("ROKY"));
}

bool hasNumericVerStru(WorkArea& dod)
{
    const int i = dod.fieldIndex(DodF::ver_stru);
    // A missing field gives a negative index, and the left operand keeps at(i) from being reached
    // with it.
    return i >= 0 && dod.fields().at(i).type == 'N';
}

bool pkYear(AppState& app, const RepairShell& shell, int year)
{
    PeriodAction act(app, shell, QStringLiteral("Nastavení hodnot roku %1").arg(year));
    if (!act.start())
        return false;
    if (!hasYearValues(year)) {
        app.vq->stop(QStringLiteral("Program neobsahuje hodnoty roku %1.").arg(year));
        return false;
    }
    if (!askYearOpening(app, year))
        return false;
    offerRepair(app);

    if (!act.open({QStringLiteral("DOD"), QStringLiteral("DODM"), QStringLiteral("TRVDATA"), QStringLiteral("PRAC"),
                   QStringLiteral("DETI"), QStringLiteral("SLM")})
        || !act.openShared(QStringLiteral("ROKDATA")))
        return false;
    WorkArea& dod = *act.area(QStringLiteral("DOD"));
    dod.goTop();
    const std::optional<bool> stored = rowsOfYearStored(app.vq->session(), year);
    // This tests the optional, not the bool inside it: an empty one is a failed read, while a
    // contained false goes on to the company check.
    if (!stored)
        return act.fail(QStringLiteral("ROKDATA: ") + act.area(QStringLiteral("ROKDATA"))->lastError());
    if (const auto refusal = yearOpeningRefusal(CompanySettings::read(dod), hasNumericVerStru(dod), *stored, year)) {
        app.vq->stop(*refusal);
        return false;
    }
    // ROKDATA was opened shared for the check above, and it is closed again before begin().
    if (!app.vq->session().close(QStringLiteral("ROKDATA")))
        return act.fail(app.vq->session().lastError());

    if (!act.begin())
        return false;
    QString error;
    const auto step = [&app](const QString& name) { app.vq->wait(name); };
    if (!writeYearOpening(app.vq->session(), act.transaction(), year, std::nullopt, &error, step))
        return act.fail(error);
    if (!act.commit())
        return false;
    refreshPeriodGlobals(app, dod);
    if (!act.closeTables())
        return false;
    app.vq->wait(QString());
    app.vq->zprava({QStringLiteral("Hodnoty roku %1 byly nastaveny.").arg(year), app.msgcap, ui::Icon::Information,
                    ui::Buttons::Ok, ui::Answer::Ok});
    return true;
}

}  // namespace dufo
