// The table of pictures. A window joins it with one line.
#include "shell/ui/screens/screens.h"

#include "platform/ui/error_window.h"
#include "platform/table/engine/session.h"
#include "settings/company_settings.h"
#include "shell/ui/screens/shell_screens.h"
#include "shell/ui/screens/stage.h"
#include "shell/ui/startup/fmcesty.h"
#include "shell/ui/startup/fmpozadi.h"
#include "shell/ui/startup/menudufo.h"
#include "vq_class/vq_proc.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressDialog>

namespace dufo::screens {

namespace {

ui::ErrorReport sampleError(Stage& s)
{
    ui::ErrorReport r;
    r.caption = s.app().vq->fmtext;
    r.number = 1;
    r.text = QStringLiteral("Soubor MESDATA.DBF neexistuje.");
    r.program = QStringLiteral("VYPOCET_MZDY/128/MESDATA");
    r.mailAddress = QStringLiteral("podpora@example.cz");
    r.programCode = s.app().nast_eml_program;
    r.version = s.app().vq_verze;
    return r;
}

QWidget* progressWindow(Stage& s)
{
    s.dialogs().progressStart(QStringLiteral("Výpočet mezd"), true);
    s.dialogs().progress(40, QStringLiteral("Zpracovávám pracovníka 24 z 60"));
    return s.dialogs().progressWindow();
}

QWidget* waitText(Stage& s)
{
    QMainWindow& w = s.mainWindow();
    s.dialogs().wait(QStringLiteral("Počítám mzdu ..."));
    return &w;
}

// The main window with the main menu and the background window on the demo company.
QWidget* background(Stage& s)
{
    struct NoActions : MenuActions {
        void frm_reg(const QString&) override {}
        void runProgram(const QString&, const QString&) override {}
        void serviceOperation(const QString&) override {}
    };
    static NoActions none;
    if (s.openCompany())
        if (WorkArea* dod = s.app().vq->session().area(QStringLiteral("DOD"))) {
            const CompanySettings c = CompanySettings::read(*dod);
            s.app().tdnu = pocdnu_text({c.dnum, c.dnus});
        }
    QMainWindow& w = s.mainWindow();
    menudufo(*w.menuBar(), s.app(), none);
    auto* mdi = qobject_cast<QMdiArea*>(w.centralWidget());
    if (!mdi)
        return nullptr;
    fmpozadi* back = s.own(new fmpozadi(s.app()));
    back->installIn(*mdi);
    back->setXx_firma(s.app().firma);
    back->setXx_obdobi(s.app().obdobi);
    back->setXx_dny(s.app().tdnu);
    return &w;
}

}  // namespace

const QList<Screen>& screens()
{
    static const QList<Screen> all = {
        {QStringLiteral("main"), [](Stage& s) -> QWidget* { return &s.mainWindow(); }},
        {QStringLiteral("fm_chyba"), [](Stage& s) -> QWidget* { return s.own(new ui::ErrorWindow(sampleError(s), &s.mainWindow())); }},
        {QStringLiteral("progress"), progressWindow},
        {QStringLiteral("wait"), waitText},
        {QStringLiteral("fmpozadi"), background},
        {QStringLiteral("FMCESTY"), [](Stage& s) -> QWidget* { return s.own(new fmcesty(s.app(), &s.mainWindow())); }},
        {QStringLiteral("tlbhlavni"), desktopScreen},
        {QStringLiteral("fm_login"), loginScreen},
        {QStringLiteral("fm_zheslo"), passwordScreen},
        {QStringLiteral("fm_prvni_spravce"), firstAdministratorScreen},
        {QStringLiteral("fm_uziv"), usersScreen},
        {QStringLiteral("frmprava"), rightsScreen},
    };
    return all;
}

}  // namespace dufo::screens
