/*
 * Leads the user through closing the year: checks, questions, exclusive open, one transaction,
 * then the messages. DOD is first read under a shared open, which decides the new year and whether
 * its opening belongs to this run. Because time passes while the user answers, the period is
 * checked again once the tables are open exclusively. The writing itself is left to
 * writeYearClose, between act.begin() and act.commit(), and each return before the commit leaves
 * the close undone.
 */
#include "payroll/yearclose/year_close.h"

#include "dictionary/repair.h"
#include "payroll/period/period_action.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "settings/company_settings.h"
#include "settings/year/year_program.h"
#include "settings/year/year_values.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

namespace dufo {

namespace {

QString missingValuesText(int year)
{
    // One arg() call is enough, since it replaces every %1 in the text with the year.
    return QStringLiteral("Program neobsahuje zákonné hodnoty roku %1 (minimální mzda, maximální vyměřovací "
                          "základ, průměrná mzda, svátky ...).\n"
                          "Roční závěrku do roku %1 nelze provést - "
                          "nainstalujte verzi programu s hodnotami roku %1.")
        .arg(year);
}

// DOD of the session at its row; nullopt (message shown) when it has none.
std::optional<CompanySettings> settingsOf(PeriodAction& act)
{
    WorkArea* dod = act.area(QStringLiteral("DOD"));
    if (!dod || !dod->goTop() || dod->eof()) {
        act.fail(QStringLiteral("DOD: chybí řádek nastavení firmy."));
        return std::nullopt;
    }
    return CompanySettings::read(*dod);
}

}  // namespace

bool puzavr(AppState& app, Period shown, const RepairShell& shell, const DayCountDialog& fmuzavm)
{
    PeriodAction act(app, shell, QStringLiteral("Roční závěrka"));
    if (!act.start())
        return false;
    // DETI_R is opened below with the other tables, so when its file is not found oprstru is run
    // for it first. Its area is then closed again, and a failure to close ends the run.
    if (!paths::resolveExisting(QStringLiteral("DETI_R.DBF"), app.ccfcis)) {
        oprstru(*app.vq, QStringLiteral("DETI_R"));
        if (!app.vq->closeReported(app.vq->session(), QStringLiteral("DETI_R"), act.title()))
            return false;
    }
    if (!act.openShared(QStringLiteral("DOD")))
        return false;
    std::optional<CompanySettings> dod = settingsOf(act);
    if (!dod)
        return false;
    // another workstation may have closed the year of the period shown meanwhile
    if (!act.stillInPeriod(shown))
        return false;
    // Month 13 marks a year whose December is closed. With DOBDZ 202313 the new year is 2024 and
    // the new period 202401; 202312 is still refused.
    const Period confirmed(dod->dobdz);
    if (confirmed.month() < 13) {
        app.vq->info(QStringLiteral("Ještě nebyl uzavřen prosinec - proveďte měsíční závěrku !"));
        return false;
    }
    const int newYear = confirmed.year() + 1;
    const Period newPeriod = Period::of(newYear, 1);
    if (!hasYearValues(newYear)) {
        app.vq->stop(missingValuesText(newYear));
        return false;
    }
    // The second question is asked only after a yes to the first, and a no to either ends the run
    // before anything is written.
    if (!app.vq->ask(QStringLiteral("Před spuštěním roční závěrky:\n\n1. vytiskněte všechny sestavy\n"
                                    "2. uložte si data na diskety\n\n"
                                    "Přejete si pokračovat v závěrce (máte vytvořené zálohy)?"),
                     QStringLiteral(" P O Z O R - roční závěrka"))
        || !app.vq->ask(QStringLiteral("Opravdu si přejete provést roční závěrku ?")))
        return false;
    // the new year's values come with the close, or the close does not run
    const bool openYear = dod->dnastav != newYear;
    // When DNASTAV already equals the new year, the opening is left out: no question about it, no
    // DODM among the tables and no closing message on the year's values.
    if (openYear) {
        if (!askYearOpening(app, newYear, QStringLiteral("Roční závěrka nebyla provedena.")))
            return false;
        offerRepair(app);
    }

    QStringList tables{QStringLiteral("DOD"),     QStringLiteral("PRAC"),    QStringLiteral("DETI"),
                       QStringLiteral("DETI_R"),  QStringLiteral("SLM"),     QStringLiteral("MESDATA"),
                       QStringLiteral("ZALDATA"), QStringLiteral("TRVDATA")};
    if (openYear)
        tables << QStringLiteral("DODM");
    if (!act.open(tables))
        return false;
    // read again under the exclusive open: another workstation may have been quicker
    if (!act.stillInPeriod(confirmed))
        return false;
    // Only the year opening depends on this check; a close without it goes on.
    if (openYear && !hasNumericVerStru(*act.area(QStringLiteral("DOD")))) {
        app.vq->stop(QStringLiteral("Nejprve proveďte opravu struktur !"));
        return false;
    }

    // The computed counts are offered to the dialog as its starting values, and its answer
    // replaces both. It is asked before act.begin(), so no transaction waits for the user.
    WorkingDays days = januaryDays(newYear);
    if (fmuzavm) {
        const DayCounts c = fmuzavm({newPeriod, {days.dnum, days.dnus}, true});
        days.dnum = c.dnum;
        days.dnus = c.dnus;
    }

    if (!act.begin())
        return false;
    QString error;
    if (!writeYearClose(app.vq->session(), act.transaction(), days, openYear, &error))
        return act.fail(error);
    if (!act.commit())
        return false;
    // DOD must still be open here, so the globals are refreshed between the commit and
    // closeTables. The messages come after the closing, so the tables are not held while a box
    // waits for an answer.
    refreshPeriodGlobals(app, *act.area(QStringLiteral("DOD")));
    if (!act.closeTables())
        return false;
    app.vq->zprava({QStringLiteral("Rok byl uzavřen - nové období %1 !!!").arg(periodText(newPeriod.toInt())),
                    QStringLiteral("Informace"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
    if (openYear)
        app.vq->info(QStringLiteral("Hodnoty roku %1 byly nastaveny.").arg(newYear));
    return true;
}

}  // namespace dufo
