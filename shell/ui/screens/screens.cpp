// The table of pictures. A window joins it with one line.
#include "shell/ui/screens/screens.h"

#include "employees/ui/lists/fmpract.h"
#include "monthly/ui/hub/fmvyplaty.h"
#include "outputs/ui/recap/fmtisk_rek.h"
#include "monthly/ui/mesdata/fmmesdata.h"
#include "monthly/ui/attendance/fmimp_doch.h"
#include "monthly/ui/attendance/fmimp_doch1.h"
#include "monthly/ui/attendance/fmimp_doch2.h"
#include "outputs/ui/payslips/fmpasky_mapi.h"
#include "outputs/ui/sheets/fmmzdlist.h"
#include "outputs/ui/averages/fmkonpru.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "payroll/ui/close/fmuzavm.h"
#include "platform/value/dates.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/ui/error_window.h"
#include "service/ui/backup/fmzaloha_unzip.h"
#include "service/ui/backup/fmzaloha_zip.h"
#include "service/ui/fm_prostrw.h"
#include "service/ui/renumber/fmadmin.h"
#include "service/ui/fmprg_nast.h"
#include "settings/ui/companies/fmfedit.h"
#include "settings/ui/companies/fmfirmy.h"
#include "settings/companies/company.h"
#include "forms/ui/desktop.h"
#include "settings/company_settings.h"
#include "settings/ui/codelists/fmpoj.h"
#include "settings/ui/codelists/fmslozkym.h"
#include "settings/ui/codelists/name_list_window.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/fmdatum.h"
#include "forms/ui/pickers/fmkalendar.h"
#include "forms/ui/pickers/fmnew.h"
#include "forms/ui/pickers/fmpozor.h"
#include "forms/ui/pickers/fmvyber.h"
#include "forms/ui/pickers/fmvybstr.h"
#include "forms/ui/pickers/fmvyprac.h"
#include "shell/ui/screens/calculator_screens.h"
#include "shell/ui/screens/contract_screens.h"
#include "shell/ui/screens/control_screens.h"
#include "shell/ui/screens/employee_screens.h"
#include "shell/ui/screens/ledger_screens.h"
#include "shell/ui/screens/panel_screens.h"
#include "shell/ui/screens/service_screens.h"
#include "shell/ui/screens/deduction_screens.h"
#include "shell/ui/screens/dochaz_screens.h"
#include "shell/ui/screens/entry_screens.h"
#include "shell/ui/screens/allemployees_screens.h"
#include "shell/ui/screens/dochaz_grid_screens.h"
#include "shell/ui/screens/filter_screens.h"
#include "shell/ui/screens/report_screens.h"
#include "shell/ui/screens/settings_screens.h"
#include "shell/ui/screens/program_screens.h"
#include "shell/ui/screens/shell_screens.h"
#include "shell/ui/screens/stage.h"
#include "shell/ui/startup/fmcesty.h"
#include "shell/ui/startup/fmpozadi.h"
#include "shell/ui/startup/menudufo.h"
#include "vq_class/ui/print/fm_tiskw.h"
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
    back->setXx_obdobi(s.app().obdobi.toInt());
    back->setXx_dny(s.app().tdnu);
    return &w;
}

// The day counts of the month close on the demo's open period: the next period and the proposal
// the close makes from the company's holidays.
QWidget* closeDayCounts(Stage& s)
{
    if (!s.openCompany())
        return nullptr;
    WorkArea* dod = s.app().vq->session().area(QStringLiteral("DOD"));
    if (!dod)
        return nullptr;
    const CompanySettings c = CompanySettings::read(*dod);
    const Period next = s.app().obdobi.next(true);
    const Holidays holidays = Holidays::fromSettings(next.toInt(), c.dsvat);
    auto* d = s.own(new fmuzavm(s.app(), DayCountRequest{next, fmuzavmDefaults(next, &holidays), false}, &s.mainWindow()));
    if (!d->prepare({}))
        return nullptr;
    d->show();
    return d;
}

// A dialog prepared on the demo company and shown.
template <class D, class... Args>
QWidget* dialogOnCompany(Stage& s, const QList<Value>& params, Args&&... args)
{
    if (!s.openCompany())
        return nullptr;
    auto* d = s.own(new D(s.app(), std::forward<Args>(args)..., &s.mainWindow()));
    if (!d->prepare(params))
        return nullptr;
    d->show();
    return d;
}

// A code-list window on the demo company, on its list page (the detail page with `detail`).
template <class W>
QWidget* codeListScreen(Stage& s, bool detail = false)
{
    if (!s.openCompany())
        return nullptr;
    auto* desktop = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow()));
    auto* w = new W(*desktop);
    if (!w->open()) {
        delete w;
        return nullptr;
    }
    if (detail)
        w->showDetail();
    w->host()->move(10, 10);
    return &s.mainWindow();
}

// The risk factors with two rows of their own (the demo company has none).
QWidget* riskFactors(Stage& s)
{
    if (!s.openCompany() || !openTable(s.app(), QStringLiteral("RIZIKA")))
        return nullptr;
    WorkArea* r = s.app().vq->session().area(QStringLiteral("RIZIKA"));
    if (r && r->recordCount() == 0) {
        r->append({{0, Value(QStringLiteral("H"))}, {1, Value(QStringLiteral("Hluk"))}});
        r->append({{0, Value(QStringLiteral("P"))}, {1, Value(QStringLiteral("Prach"))}});
        if (!r->write())
            return nullptr;
    }
    return codeListScreen<codelists::fmrizika>(s);
}

Value& newNumber()
{
    static Value cisX(Decimal(0));
    return cisX;
}

}  // namespace

const QList<Screen>& screens()
{
    static const QList<Screen> all = {
        {QStringLiteral("main"), signedInScreen},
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
        {QStringLiteral("fmvyber"), [](Stage& s) { return dialogOnCompany<fmvyber>(s, {Value(0)}); }},
        {QStringLiteral("fmvyprac"), [](Stage& s) { return dialogOnCompany<fmvyprac>(s, {Value(0), Value(QStringLiteral("prac"))}); }},
        {QStringLiteral("fmvybstr"), [](Stage& s) { return dialogOnCompany<fmvybstr>(s, {Value(QStringLiteral("poj")), Value(QStringLiteral("jcis")), Value(QStringLiteral("jnaz"))}); }},
        {QStringLiteral("fmkalendar"), [](Stage& s) { return dialogOnCompany<fmkalendar>(s, {Value(QDate::currentDate()), Value(QDate::currentDate()), Value(true), Value(false)}, QDate::currentDate()); }},
        {QStringLiteral("fmnew"), [](Stage& s) { return dialogOnCompany<fmnew>(s, {Value(true), Value(QStringLiteral("Číslo nového pracovníka")), Value(QStringLiteral("9999999999"))}, newNumber()); }},
        {QStringLiteral("fmpract"), [](Stage& s) { return dialogOnCompany<employees::fmpract>(s, {}, QStringLiteral("CCIS")); }},
        {QStringLiteral("fmtisk_rek"), [](Stage& s) { return dialogOnCompany<outputs::fmtisk_rek>(s, {}); }},
        {QStringLiteral("fmuzavm"), closeDayCounts},
        {QStringLiteral("fmdatum"), [](Stage& s) { return dialogOnCompany<fmdatum>(s, {Value(QStringLiteral("Zadejte datum hlášení")), Value(QDate::currentDate())}); }},
        {QStringLiteral("fmpozor"), [](Stage& s) -> QWidget* { auto* w = s.own(new fmpozor(s.app(), &s.mainWindow())); w->show(); return w; }},
        {QStringLiteral("fm_hledej"), searchScreen},
        {QStringLiteral("controls"), controlsScreen},
        {QStringLiteral("fm_tiskw"), [](Stage& s) { return print::tiskwScreen(s.app(), &s.mainWindow()); }},
        {QStringLiteral("fm_smtp"), [](Stage& s) -> QWidget* { auto* w = s.own(new fm_smtp(s.app(), &s.mainWindow())); w->show(); return w; }},
        {QStringLiteral("fm_mail"), [](Stage& s) -> QWidget* { auto* w = s.own(new fm_mail(s.app(), &s.mainWindow())); w->data().addr_to = QStringLiteral("jan.novak@example.cz"); w->data().subject = QStringLiteral("Výplatní páska 202501"); w->data().text = QStringLiteral("V příloze najdete výplatní pásku."); w->att_add(QStringLiteral("/home/mzdy/PRAC/R0PASKY_0001.pdf")); w->show(); return w; }},
        {QStringLiteral("report_preview"), reportPreviewScreen},
        {QStringLiteral("fmreporty"), variantEditorScreen},
        {QStringLiteral("report_designer"), designerScreen},
        {QStringLiteral("FMEXPORT"), [](Stage& s) { return ledgerScreen(s, "FMEXPORT"); }},
        {QStringLiteral("FMTRVSRAZ"), [](Stage& s) { return deductionScreen(s, "FMTRVSRAZ"); }},
        {QStringLiteral("FMMESDATA"), [](Stage& s) -> QWidget* { if (!s.openCompany()) return nullptr; auto* d = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow())); d->registerWindow<mesdata::fmmesdata>(QStringLiteral("FMMESDATA")); auto* w = dynamic_cast<forms::frmparent*>(forms::frm_reg(*d, Value(QStringLiteral("FMMESDATA")), Value(Decimal(1)))); if (!w) return nullptr; w->host()->move(10, 10); return &s.mainWindow(); }},
        {QStringLiteral("FMIMP_DOCH"), [](Stage& s) -> QWidget* { if (!s.openCompany()) return nullptr; auto* d = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow())); d->registerWindow<attendance::fmimp_doch>(QStringLiteral("FMIMP_DOCH")); auto* w = dynamic_cast<attendance::fmimp_doch*>(forms::frm_reg(*d, Value(QStringLiteral("FMIMP_DOCH")))); if (!w) return nullptr; w->host()->move(0, 0); return w->host(); }},
        {QStringLiteral("FMMZDLIST"), [](Stage& s) -> QWidget* { if (!s.openCompany()) return nullptr; auto* d = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow())); d->registerWindow<outputs::fmmzdlist>(QStringLiteral("FMMZDLIST")); auto* w = dynamic_cast<outputs::fmmzdlist*>(forms::frm_reg(*d, Value(QStringLiteral("FMMZDLIST")))); if (!w) return nullptr; w->host()->move(0, 0); return w->host(); }},
        {QStringLiteral("FMIMP_DOCH-2"), [](Stage& s) -> QWidget* { if (!s.openCompany()) return nullptr; auto* d = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow())); d->registerWindow<attendance::fmimp_doch>(QStringLiteral("FMIMP_DOCH")); auto* w = dynamic_cast<attendance::fmimp_doch*>(forms::frm_reg(*d, Value(QStringLiteral("FMIMP_DOCH")))); if (!w) return nullptr; w->pages()->setCurrentIndex(1); w->host()->move(0, 0); return w->host(); }},
        {QStringLiteral("fmimp_doch1"), [](Stage& s) { attendance::ImportEmployee e; e.ccis = 12; e.cpri = QStringLiteral("Procházková"); e.cjme = QStringLiteral("Marie"); e.doch_typm = QStringLiteral("M"); e.doch_cast = Decimal(32500); e.doch_slm = 101; e.doch_slmp = 110; return dialogOnCompany<attendance::fmimp_doch1>(s, {}, e); }},
        {QStringLiteral("fmpasky_mapi"), [](Stage& s) -> QWidget* { return s.openCompany() ? s.own(outputs::exampleBatchWindow(s.app(), &s.mainWindow())) : nullptr; }},
        {QStringLiteral("fmimp_doch2"), [](Stage& s) { return dialogOnCompany<attendance::fmimp_doch2>(s, {}, QMap<QString, int>{{QStringLiteral("D_SO"), 302}, {QStringLiteral("D_PRESC"), 304}, {QStringLiteral("D_LEKAR"), 201}}); }},
        {QStringLiteral("fmslozkat"), [](Stage& s) { return deductionScreen(s, "fmslozkat"); }},
        {QStringLiteral("fmdovol"), [](Stage& s) { return deductionScreen(s, "fmdovol"); }},
        {QStringLiteral("fmdovold"), [](Stage& s) { return deductionScreen(s, "fmdovold"); }},
        {QStringLiteral("fmslozka"), [](Stage& s) { return entryScreen(s, "fmslozka"); }},
        {QStringLiteral("fmslozka-st"), [](Stage& s) { return entryScreen(s, "fmslozka-st"); }},
        {QStringLiteral("fmslozky"), [](Stage& s) { return entryScreen(s, "fmslozky"); }},
        {QStringLiteral("FMSTDATA"), [](Stage& s) { return entryScreen(s, "FMSTDATA"); }},
        {QStringLiteral("FMZADEJSL"), [](Stage& s) { return allEmployeesScreen(s, "FMZADEJSL"); }},
        {QStringLiteral("fmzal_sl"), [](Stage& s) { return allEmployeesScreen(s, "fmzal_sl"); }},
        {QStringLiteral("fmimp_sl"), [](Stage& s) { return allEmployeesScreen(s, "fmimp_sl"); }},
        {QStringLiteral("FMHLAK"), [](Stage& s) { return ledgerScreen(s, "FMHLAK"); }},
        {QStringLiteral("FMEXPOBD"), [](Stage& s) { return ledgerScreen(s, "FMEXPOBD"); }},
        {QStringLiteral("fmfirmy"), [](Stage& s) -> QWidget* { if (!openTable(s.app(), kCompanyListAlias)) return nullptr; auto* d = s.own(new fmfirmy(s.app(), &s.mainWindow())); if (!d->prepare({Value(false)})) return nullptr; d->show(); return d; }},
        {QStringLiteral("fmfedit"), [](Stage& s) -> QWidget* { if (!openTable(s.app(), kCompanyListAlias)) return nullptr; auto* d = s.own(new fmfedit(s.app(), &s.mainWindow())); if (!d->prepare({Value(true)})) return nullptr; d->show(); return d; }},
        {QStringLiteral("FMPRG_NAST"), [](Stage& s) -> QWidget* { auto* d = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow())); auto* w = new fmprg_nast(*d); if (!w->open()) { delete w; return nullptr; } return w->host() ? static_cast<QWidget*>(w->host()) : w; }},
        {QStringLiteral("FMZALOHA_ZIP"), [](Stage& s) { return dialogOnCompany<fmzaloha_zip>(s, {}, s.app().ccfcis, QDateTime::currentDateTime()); }},
        {QStringLiteral("FMZALOHA_UNZIP"), [](Stage& s) { return dialogOnCompany<fmzaloha_unzip>(s, {}, s.app().ccfcis); }},
        {QStringLiteral("FMADMIN"), [](Stage& s) -> QWidget* { auto* d = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow())); auto* w = new fmadmin(*d); if (!w->open()) { delete w; return nullptr; } return w->host() ? static_cast<QWidget*>(w->host()) : w; }},
        {QStringLiteral("FMEDIT_MZDY"), wageSheetScreen},
        {QStringLiteral("fmakt"), fmaktScreen},
        {QStringLiteral("aktweb"), aktwebScreen},
        {QStringLiteral("fmftp"), fmftpScreen},
        {QStringLiteral("fm_prostrw"), [](Stage& s) -> QWidget* { auto* w = s.own(new fm_prostrw(s.app(), &s.mainWindow())); w->show(); return w; }},
        {QStringLiteral("FMINFO"), [](Stage& s) { return companySettingsScreen(s, 1); }},
        {QStringLiteral("FMPRAC"), employeeListScreen},
        {QStringLiteral("FMPRACEDIT"), [](Stage& s) { return employeeCardScreen(s, 1); }},
        {QStringLiteral("FMINFO-2"), [](Stage& s) { return companySettingsScreen(s, 2); }},
        {QStringLiteral("FMINFO-3"), [](Stage& s) { return companySettingsScreen(s, 3); }},
        {QStringLiteral("FMINFO-4"), [](Stage& s) { return companySettingsScreen(s, 4); }},
        {QStringLiteral("FMINFO-5"), [](Stage& s) { return companySettingsScreen(s, 5); }},
        {QStringLiteral("FMINFO-6"), [](Stage& s) { return companySettingsScreen(s, 6); }},
        {QStringLiteral("FMINFO-7"), [](Stage& s) { return companySettingsScreen(s, 7); }},
        {QStringLiteral("FMINFO-8"), [](Stage& s) { return companySettingsScreen(s, 8); }},
        {QStringLiteral("FMSLOZKYM"), [](Stage& s) { return codeListScreen<codelists::fmslozkym>(s); }},
        {QStringLiteral("FMPOJ"), [](Stage& s) { return codeListScreen<codelists::fmpoj>(s); }},
        {QStringLiteral("FMSTRED"), [](Stage& s) { return codeListScreen<codelists::fmstred>(s); }},
        {QStringLiteral("FMRIZIKA"), riskFactors},
        {QStringLiteral("FMSMLOUVY"), [](Stage& s) { return contractScreen(s, "FMSMLOUVY"); }},
        {QStringLiteral("FMSMLOUVA"), [](Stage& s) { return contractScreen(s, "FMSMLOUVA"); }},
        {QStringLiteral("FMSMLOUVAPR"), [](Stage& s) { return contractScreen(s, "FMSMLOUVAPR"); }},
        {QStringLiteral("FMZARAZENI"), [](Stage& s) { return contractScreen(s, "FMZARAZENI"); }},
        {QStringLiteral("fmvyzar"), vyzarScreen},
        {QStringLiteral("FMBENEFITY"), [](Stage& s) { return ledgerScreen(s, "FMBENEFITY"); }},
        {QStringLiteral("FMBENLIMPR"), [](Stage& s) { return ledgerScreen(s, "FMBENLIMPR"); }},
        {QStringLiteral("FMTISKBEN"), [](Stage& s) { return ledgerScreen(s, "FMTISKBEN"); }},
        {QStringLiteral("FMPRACEDIT-2"), [](Stage& s) { return employeeCardScreen(s, 2); }},
        {QStringLiteral("FMPRACEDIT-3"), [](Stage& s) { return employeeCardScreen(s, 3); }},
        {QStringLiteral("FMVYPLATY"), [](Stage& s) -> QWidget* { if (!s.openCompany()) return nullptr; auto* d = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow())); d->registerWindow<monthly::fmvyplaty>(QStringLiteral("FMVYPLATY")); auto* w = dynamic_cast<monthly::fmvyplaty*>(forms::frm_reg(*d, Value(QStringLiteral("FMVYPLATY")))); if (!w) return nullptr; w->host()->move(0, 0); return w->host(); }},
        {QStringLiteral("FMPRACEDIT-4"), [](Stage& s) { return employeeCardScreen(s, 4); }},
        {QStringLiteral("FMPRACEDIT-5"), [](Stage& s) { return employeeCardScreen(s, 5); }},
        {QStringLiteral("FMPRACEDIT-6"), [](Stage& s) { return employeeCardScreen(s, 6); }},
        {QStringLiteral("FMPRACEDIT-7"), [](Stage& s) { return employeeCardScreen(s, 7); }},
        {QStringLiteral("FMPRACEDIT-8"), [](Stage& s) { return employeeCardScreen(s, 8); }},
        {QStringLiteral("FMPRACEDIT-9"), [](Stage& s) { return employeeCardScreen(s, 9); }},
        {QStringLiteral("FMKALKUL"), calculatorScreen},
        {QStringLiteral("FMFILTRY"), [](Stage& s) { return filterScreen(s, "FMFILTRY"); }},
        {QStringLiteral("FMFILTR1"), [](Stage& s) { return filterScreen(s, "FMFILTR1"); }},
        {QStringLiteral("FMPOHLEDY"), [](Stage& s) { return filterScreen(s, "FMPOHLEDY"); }},
        {QStringLiteral("FMPOHL1"), [](Stage& s) { return filterScreen(s, "FMPOHL1"); }},
        {QStringLiteral("FMZPR_POHL"), [](Stage& s) { return filterScreen(s, "FMZPR_POHL"); }},
        {QStringLiteral("FMTISKV"), [](Stage& s) { return panelScreen(s, "FMTISKV"); }},
        {QStringLiteral("FMARCHIV"), [](Stage& s) { return panelScreen(s, "FMARCHIV"); }},
        {QStringLiteral("FMPRUM"), [](Stage& s) { return panelScreen(s, "FMPRUM"); }},
        {QStringLiteral("fmkonpru"), [](Stage& s) { return dialogOnCompany<outputs::fmkonpru>(s, {}, false, qint64(0), 9999999999LL, 1, 0); }},
        {QStringLiteral("FMEXPDAT"), [](Stage& s) { return panelScreen(s, "FMEXPDAT"); }},
        {QStringLiteral("fmvybprac"), dochazPickerScreen},
        {QStringLiteral("dochaz_prvky"), dochazControlsScreen},
        {QStringLiteral("dochaz_vq_grid"), dochazGridScreen},
        {QStringLiteral("fmgrid"), fmgridScreen},
    };
    return all;
}

}  // namespace dufo::screens
