// The table of pictures. A window joins it with one line.
#include "shell/ui/screens/screens.h"

#include "platform/ui/error_window.h"
#include "shell/ui/screens/control_screens.h"
#include "shell/ui/screens/shell_screens.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/vq_proc.h"

#include <QLabel>
#include <QMainWindow>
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

}  // namespace

const QList<Screen>& screens()
{
    static const QList<Screen> all = {
        {QStringLiteral("main"), [](Stage& s) -> QWidget* { return &s.mainWindow(); }},
        {QStringLiteral("fm_chyba"), [](Stage& s) -> QWidget* { return s.own(new ui::ErrorWindow(sampleError(s), &s.mainWindow())); }},
        {QStringLiteral("progress"), progressWindow},
        {QStringLiteral("wait"), waitText},
        {QStringLiteral("tlbhlavni"), desktopScreen},
        {QStringLiteral("fm_login"), loginScreen},
        {QStringLiteral("fm_zheslo"), passwordScreen},
        {QStringLiteral("fm_prvni_spravce"), firstAdministratorScreen},
        {QStringLiteral("fm_uziv"), usersScreen},
        {QStringLiteral("frmprava"), rightsScreen},
        {QStringLiteral("fm_hledej"), searchScreen},
        {QStringLiteral("controls"), controlsScreen},
    };
    return all;
}

}  // namespace dufo::screens
