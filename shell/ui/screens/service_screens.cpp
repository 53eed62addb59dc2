// The update check's windows, the FTP progress and the wage-sheet editor of the first demo
// employee in the month before the company's period.
#include "shell/ui/screens/service_screens.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "service/ui/ftp/fmftp.h"
#include "service/ui/update/fmakt.h"
#include "service/ui/wagesheet/fmedit_mzdy.h"
#include "forms/ui/desktop.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/app_state.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>
#include <QMdiSubWindow>

namespace dufo::screens {

// Picks an employee, releases the tables the editor needs, opens the editor on a desktop in the
// main window and makes sure the sheet has a row to show. Null means that the company, a table
// close or the editor failed.
QWidget* wageSheetScreen(Stage& s)
{
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    // The fallback when PRAC does not open or has no record. Otherwise the number of the first
    // record replaces it.
    qint64 ccis = 1;
    if (openTable(app, QStringLiteral("PRAC"))) {
        WorkArea* prac = app.vq->session().area(QStringLiteral("PRAC"));
        if (prac->goTop() && !prac->eof())
            ccis = prac->value(u"CCIS").value_or(Value()).number().toInt64();
        // PRAC was opened just to read that number. If it cannot be closed again, the picture is
        // given up.
        if (!app.vq->closeReported(app.vq->session(), QStringLiteral("PRAC"), QStringLiteral("SCREENS")))
            return nullptr;
    }
    const Period period = app.obdobi.previous();
    // the editor holds these exclusively; the stage's own session lets them go
    for (const char* t : {"PRAC", "OPRAC", "ROKDATA"})
        if (!app.vq->closeReported(app.vq->session(), QString::fromLatin1(t), QStringLiteral("SCREENS")))
            return nullptr;
    auto* desktop = s.own(new forms::Desktop(app, {}, &s.mainWindow()));
    auto* w = new fmedit_mzdy(*desktop);
    // The editor is not given to s.own, so it has to be deleted by hand when it does not open.
    if (!w->open({Value(Decimal(ccis)), Value(Decimal(period.toInt()))})) {
        delete w;
        return nullptr;
    }
    w->setCaption(
        QStringLiteral("Úprava mzdového listu pracovníka %1 za období %2").arg(ccis).arg(period.format()));
    // Only a sheet without items gets a row. pridej_slm returns the index of the new row, which is
    // used at once to set its amount, and a sheet that already has items keeps them unchanged.
    if (w->sheet()->pocet_pol() == 0)
        w->sheet()->rows()[w->sheet()->pridej_slm(100, true)].dcastka = 25333;
    // Comes after the row is added, so the recalculation takes its amount into account.
    w->prepocitat();
    w->host()->move(10, 10);
    // The editor is a document inside the main window, so the whole main window is returned.
    return &s.mainWindow();
}

QWidget* fmaktScreen(Stage& s)
{
    // Replaces the version that the stage took from the build, so the picture does not change with
    // each release. It is set before the dialog is built and prepared.
    s.app().vq_verze = QStringLiteral("9.25.10");
    auto* d = s.own(new fmakt(s.app(), UpdateServer{}, &s.mainWindow()));
    if (!d->prepare())
        return nullptr;
    d->show();
    return d;
}

QWidget* aktwebScreen(Stage& s)
{
    s.app().vq_verze = QStringLiteral("9.25.10");
    // The sample text has two version blocks: 9.25.11, which is above the version set here, and
    // 9.25.10, which equals it. The picture thus rests on fixed text and not on a server's answer.
    auto* d = s.own(new aktweb(s.app(),
                               QStringLiteral("<VERZE>9.25.11\n<DATUM>03.02.2026\n<CAS>14:05\n<VELIKOST>48 213 504\n"
                                              "Úprava výpočtu zálohy na daň.\nNové tiskové sestavy.\n<VERZE>9.25.10\n"
                                              "Opravy přehledů pojistného.\n"),
                               &s.mainWindow()));
    if (!d->prepare())
        return nullptr;
    d->show();
    return d;
}

// Plays a download of three files by calling the window's reporting methods directly, so no
// connection is made.
QWidget* fmftpScreen(Stage& s)
{
    auto* d = s.own(new fmftp(&s.mainWindow()));
    // The qualified name calls the base class's show, whatever fmftp itself declares under that
    // name.
    d->QDialog::show();
    for (const char* name : {"prac_0001.json", "prac_0002.json", "prac_0003.json"}) {
        const QString n = QString::fromLatin1(name);
        d->zapis(true, QStringLiteral("Stahování souboru ") + n + QStringLiteral(" ..."), FtpProgress::Icon::Download);
        // The second file is the one that fails, so the log has both outcomes, and the error count
        // of 1 in the status text below agrees with it.
        const bool ok = n != QLatin1String("prac_0002.json");
        d->zapis(false, QStringLiteral("Soubor ") + n + (ok ? QStringLiteral(" byl stažen z FTP serveru ...")
                                                              : QStringLiteral(" se nepodařilo z FTP serveru stáhnout ...")),
                 ok ? FtpProgress::Icon::Yes : FtpProgress::Icon::No);
    }
    d->status(1, QStringLiteral("Během stahování došlo k 1 chybám."));
    d->status(2, QStringLiteral("Čas: 0.42"));
    return d;
}

}  // namespace dufo::screens
