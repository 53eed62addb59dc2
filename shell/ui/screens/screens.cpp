// The table of pictures: the shell's own, then those of the declared windows.
#include "shell/ui/screens/screens.h"

#include "forms/ui/screen_stage.h"
#include "platform/ui/error_window.h"
#include "settings/company_settings.h"
#include "shell/ui/program/program_table.h"
#include "shell/ui/screens/control_screens.h"
#include "shell/ui/screens/program_screens.h"
#include "shell/ui/screens/report_screens.h"
#include "shell/ui/screens/shell_screens.h"
#include "shell/ui/screens/stage.h"
#include "shell/ui/startup/fmcesty.h"
#include "shell/ui/startup/fmpozadi.h"
#include "shell/ui/startup/menudufo.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "routines/calendar.h"
#include "vq_class/ui/mail/fm_mail.h"
#include "vq_class/ui/mail/fm_smtp.h"
#include "vq_class/vq_proc.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QProgressDialog>

namespace dufo::screens {

namespace {

// Fills an error report with a fixed number, text and place, so the picture needs no real failure.
// The caption, program code and version come from the application state.
ui::ErrorReport sampleError(forms::ScreenStage& s)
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

// Starts the progress display first and then sets its position, since the window is fetched from
// the dialogs only afterwards. The figures agree with each other: 24 of 60 is 40 per cent. The
// window comes from the stage's dialogs and is not given to s.own.
QWidget* progressWindow(forms::ScreenStage& s)
{
    s.dialogs().progressStart(QStringLiteral("Výpočet mezd"), true);
    s.dialogs().progress(40, QStringLiteral("Zpracovávám pracovníka 24 z 60"));
    return s.dialogs().progressWindow();
}

// Returns the main window and not a window of its own, because the wait text is put up through the
// dialogs that were built on it.
QWidget* waitText(forms::ScreenStage& s)
{
    QMainWindow& w = s.mainWindow();
    s.dialogs().wait(QStringLiteral("Počítám mzdu ..."));
    return &w;
}

// The main window with the main menu and the background window on the demo company.
QWidget* background(forms::ScreenStage& s)
{
    // Each menu action has an empty body, so the menu can be built in full while a chosen command
    // does nothing.
    struct NoActions : MenuActions {
        void frm_reg(const QString&) override {}
        void runProgram(const QString&, const QString&) override {}
        void serviceOperation(const QString&) override {}
    };
    // Static, so the object outlives this call and a menu that goes on referring to it stays
    // valid.
    static NoActions none;
    // A company that does not open is no reason to stop here: the picture is still built, with the
    // days text left as it was.
    if (s.openCompany())
        if (WorkArea* dod = s.app().vq->session().area(QStringLiteral("DOD"))) {
            const CompanySettings c = CompanySettings::read(*dod);
            s.app().tdnu = pocdnu_text({c.dnum, c.dnus});
        }
    QMainWindow& w = s.mainWindow();
    menudufo(*w.menuBar(), s.app(), none);
    // The stage puts a QMdiArea in the centre of its main window. With another central widget the
    // cast gives null and there is no picture.
    auto* mdi = qobject_cast<QMdiArea*>(w.centralWidget());
    if (!mdi)
        return nullptr;
    fmpozadi* back = s.own(new fmpozadi(s.app()));
    // This only places the widget and stores the refresh function in the application state. The
    // labels are filled by the three setter calls that follow, and tdnu has to be set by then.
    back->installIn(*mdi);
    back->setXx_firma(s.app().firma);
    back->setXx_obdobi(s.app().obdobi.toInt());
    back->setXx_dny(s.app().tdnu);
    return &w;
}

}  // namespace

// The table is built once, on the first call, and the reference stays valid until the program
// ends. No window is created at that time: an entry holds a function, and the window comes into
// being when that function is called with a stage.
const std::vector<Screen>& screens()
{
    static const std::vector<Screen> all = [] {
        std::vector<Screen> out = {
            {QStringLiteral("main"), signedInScreen},
            {QStringLiteral("fm_chyba"), [](forms::ScreenStage& s) -> QWidget* { return s.own(new ui::ErrorWindow(sampleError(s), &s.mainWindow())); }},
            {QStringLiteral("progress"), progressWindow},
            {QStringLiteral("wait"), waitText},
            {QStringLiteral("fmpozadi"), background},
            {QStringLiteral("FMCESTY"), [](forms::ScreenStage& s) -> QWidget* { return s.own(new fmcesty(s.app(), &s.mainWindow())); }},
            {QStringLiteral("tlbhlavni"), desktopScreen},
            {QStringLiteral("fm_login"), loginScreen},
            {QStringLiteral("fm_zheslo"), passwordScreen},
            {QStringLiteral("fm_prvni_spravce"), firstAdministratorScreen},
            {QStringLiteral("fm_uziv"), usersScreen},
            {QStringLiteral("frmprava"), rightsScreen},
            {QStringLiteral("fm_hledej"), searchScreen},
            {QStringLiteral("controls"), controlsScreen},
            {QStringLiteral("fm_smtp"), [](forms::ScreenStage& s) -> QWidget* { auto* w = s.own(new fm_smtp(s.app(), &s.mainWindow())); w->show(); return w; }},
            {QStringLiteral("fm_mail"), [](forms::ScreenStage& s) -> QWidget* { auto* w = s.own(new fm_mail(s.app(), &s.mainWindow())); w->data().addr_to = QStringLiteral("jan.novak@example.cz"); w->data().subject = QStringLiteral("Výplatní páska 202501"); w->data().text = QStringLiteral("V příloze najdete výplatní pásku."); w->att_add(QStringLiteral("/home/mzdy/PRAC/R0PASKY_0001.pdf")); w->show(); return w; }},
            {QStringLiteral("report_preview"), reportPreviewScreen},
            {QStringLiteral("report_designer"), designerScreen},
        };
        // The pictures that come with the window declarations go after the fixed entries, in the
        // order in which screensOf gives them. Names are not compared here, so a name found in
        // both lists would have two entries.
        const std::vector<Screen> declared = forms::screensOf(programWindows());
        out.insert(out.end(), declared.begin(), declared.end());
        return out;
    }();
    return all;
}

}  // namespace dufo::screens
