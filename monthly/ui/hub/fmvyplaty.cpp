// The payroll entry hub.
#include "monthly/ui/hub/fmvyplaty.h"

#include "monthly/ui/hub/declarations.h"

#include "monthly/hub/hub_tables.h"
#include "monthly/hub/sick_days.h"
#include "monthly/sql/portal_pay.h"
#include "monthly/standing/standing.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/file/paths.h"
#include "platform/value/dates.h"
#include "forms/registry.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QStyle>

namespace dufo::monthly {

namespace {

const QString kList = QStringLiteral("PRACZ");
const QString kTitle = QStringLiteral("Zadání a výpočet výplat");

// These repeat the second texts of four tools in the constructor letter for letter, including the
// three spaces around ">". Change both places together.
const char* const kRetiredOff[] = {"Trvalé srážky pracovníka", "Stálé složky mzdy", "Stálé složky mezd   >   měsíční data",
                                   "Měsíční data   >   stálé složky mezd"};

}  // namespace

fmvyplaty::fmvyplaty(forms::Desktop& desktop, QWidget* parent) : EmployeeListWindow(desktop, parent)
{
    forms::EmployeeListSetup s;
    s.title = kTitle;
    s.helpTopic = 200;
    // Shared by the tool button and the T key, so the check for a retired employee covers both
    // ways in. The next lambda does the same for the S key.
    const auto trvSrazky = [this] {
        if (!refusedForRetired())
            registry(QStringLiteral("FMTRVSRAZ"), true);
    };
    const auto stalSlozky = [this] {
        if (!refusedForRetired())
            registry(QStringLiteral("FMSTDATA"), true);
    };
    s.tools = {
        {{}, QStringLiteral("Oprava ůdajů o pracovníkovi"), [this] { registry(QStringLiteral("FMPRACEDIT"), true); },
         QStyle::SP_FileDialogContentsView},
        {QStringLiteral("Kalkulačka"), QStringLiteral("Mzdová kalkulačka"), [this] { registry(QStringLiteral("FMKALKUL"), false); }},
        {QStringLiteral("Trv.srážky"), QStringLiteral("Trvalé srážky pracovníka"), trvSrazky},
        {QStringLiteral("Zadání"), QStringLiteral("Měsíční data"), [this] { edit(); }},
        {QStringLiteral("Neschop."), QStringLiteral("Nemocenské dávky"), [this] { registry(QStringLiteral("FMNEMDATA"), true); }},
        {QStringLiteral("Stále sl."), QStringLiteral("Stálé složky mzdy"), stalSlozky},
        {QStringLiteral("Do měs.dat"), QStringLiteral("Stálé složky mezd   >   měsíční data"), [this] { kopie(true); }},
        {QStringLiteral("Do st.složek"), QStringLiteral("Měsíční data   >   stálé složky mezd"), [this] { kopie(false); }},
        {QStringLiteral("Tisk výplat"), QStringLiteral("Tisk výplat"), [this] { tiskVyplat(); }},
        {QStringLiteral("S"), QStringLiteral("Zadání jedné složky"),
         [this] { modal(QStringLiteral("FMZADEJSL"), QStringLiteral("Zadání jedné složky")); }},
    };
    s.filterTakesFocus = false;
    s.keysLine = QStringLiteral("F2 - oprava údajů   Enter - měsíční data     N - nemocenská     T - trvalé srážky     "
                                "S - stálé složky mzdy     K - mzdová kalkulačka");
    // the keys are the list's, never a text box's
    using forms::notTyping;
    // Qt reports the main Enter and the keypad Enter as different keys, so the monthly data are
    // bound to both.
    s.keys = {
        {Qt::Key_Return, [this] { edit(); }, notTyping},
        {Qt::Key_Enter, [this] { edit(); }, notTyping},
        {Qt::Key_F2, [this] { registry(QStringLiteral("FMPRACEDIT"), true); }, notTyping},
        {Qt::Key_N, [this] { registry(QStringLiteral("FMNEMDATA"), true); }, notTyping},
        {Qt::Key_K, [this] { registry(QStringLiteral("FMKALKUL"), false); }, notTyping},
        {Qt::Key_T, trvSrazky, notTyping},
        {Qt::Key_S, stalSlozky, notTyping},
        {Qt::Key_Delete, [this] { refusedForRetired(); }, notTyping},
    };
    s.tables = hubTables();
    s.listAlias = kList;
    // Column positions matter outside this table: headerClicked and gridReady rely on the first
    // five, choose on the first six, and the loop below on index 8. Inserting or moving a column
    // means checking all of them.
    const struct {
        const char* source;
        const char* caption;
        int width;
    } cols[] = {{"CSTR", "Stř.", 36},
                {"CCIS", "Číslo", 56},
                {"CPRI", "Příjmení", 130},
                {"CJME", "Jméno", 90},
                {"CDATZ", "Dat.nástupu", 82},
                {"CPOJ_TX", "Pojišťovna", 110},
                {"CPOM_TX", "Prac.poměr", 90},
                {"CZDAN_TX", "Zdanění", 80},
                {"CNEMOC", "Nemoc.", 52},
                {"CDOVOLM", "Dovol.(H)", 64},
                {"CODPRD", "Odpr.(D)", 60},
                {"CODPRH", "Odpr.(H)", 64},
                // HRUBA is the gross of the entered monthly rows (the notional bases' sum), not the
                // computed gross: percent supplements of the base entered without an amount and
                // hourly rows without hours make the two differ. The caption says which it is.
                {"TRANSFORM(HRUBA,'9999 999')", "Hrubá z měs.dat", 96},
                // A negative amount to pay is what the employee owes.
                {"IIF(K_VYPLATE<0,'dluží '+ALLTRIM(TRANSFORM(0-K_VYPLATE,'9999 999')),TRANSFORM(K_VYPLATE,'9999 999'))",
                 "K výplatě", 90}};
    // Index 8 is CNEMOC. From there to the end the columns of figures get 1, and the text columns
    // before it get 3.
    for (int i = 0; i < int(std::size(cols)); ++i)
        s.columns.append({QString::fromUtf8(cols[i].source), QString::fromUtf8(cols[i].caption), cols[i].width,
                          i >= 8 ? 1 : 3, true, true, {}, {}});
    for (const char* tip : kRetiredOff)
        s.retiredOff << QString::fromUtf8(tip);
    s.size = {{1150, 540}, {760, 360}, false};
    // The setup is moved into build, so every setting must be in place before this call.
    build(std::move(s));
}

bool fmvyplaty::tablesOpened()
{
    AppState& a = app();
    DataSession& s = session();
    // A PRAC table without this field has an older structure. The user is told to run the
    // structure repair, and false is returned before any order is set or the working days are
    // refreshed.
    if (s.area(QStringLiteral("PRAC"))->fieldIndex(u"K_ZAKL_DP") < 0) {
        a.vq->zprava({QStringLiteral("Nejprve spusťte opravu struktur!"), a.msgcap, ui::Icon::Information, ui::Buttons::Ok,
                      ui::Answer::Ok});
        return false;
    }
    s.area(QStringLiteral("STR"))->setOrder(QStringLiteral("SCIS"));
    s.area(QStringLiteral("SLM"))->setOrder(QStringLiteral("LCIS"));
    s.area(QStringLiteral("POJ"))->setOrder(QStringLiteral("JCIS"));
    s.area(QStringLiteral("POJZ"))->setOrder(QStringLiteral("JCIS"));
    s.area(QStringLiteral("PRAC"))->setOrder(QStringLiteral("CCIS"));
    WorkArea* dod = s.area(QStringLiteral("DOD"));
    refreshWorkingDays(a, *dod);
    // A missing A_TRIDIT value counts as false, which gives the order by employee number.
    const bool byName = dod->value(u"A_TRIDIT").value_or(Value(false)).logical();
    list()->setOrder(byName ? QStringLiteral("CPRI") : QStringLiteral("CCIS"));
    // tridit remembers the name of the order because tiskVyplat hands it to the print window.
    tridit = byName ? QStringLiteral("CPRI") : QStringLiteral("CCIS");
    return true;
}

bool fmvyplaty::prepare(const QList<Value>&)
{
    // The period must be set before prepoc and readPortal, which both pass it on.
    obdobi = app().obdobi.toInt();
    dat1 = period::firstDay(obdobi);
    // The first day already counts as one, hence the minus 1: 1 April plus 30 - 1 days gives 30
    // April. An invalid first day leaves dat2 empty as well.
    dat2 = dat1.isValid() ? dat1.addDays(period::daysIn(obdobi) - 1) : QDate();
    prepoc();
    readPortal();
    return true;
}

void fmvyplaty::gridReady()
{
    // the sortable columns' headers in dark blue
    for (int i = 0; i < 5; ++i)
        grid()->gridModel().setHeaderColour(i, QColor(0, 0, 139));
    // Without edit triggers, typed letters and double clicks do not open a cell editor in the
    // grid.
    grid()->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void fmvyplaty::choose()
{
    // Columns 0 to 5, up to the insurance company, open the monthly data; choosing a cell further
    // right does nothing. With no current cell Qt gives column -1, which passes the test too.
    if (grid()->currentIndex().column() < 6)
        edit();
}

void fmvyplaty::prepoc()
{
    DataSession& s = session();
    WorkArea* prac = s.area(QStringLiteral("PRAC"));
    WorkArea* nem = s.area(QStringLiteral("NEMDATA"));
    // The qualifier is needed: a plain prepoc would find this member, not the function that does
    // the work. Without both tables nothing is recalculated.
    if (prac && nem)
        dufo::prepoc(app(), *prac, *nem, obdobi);
}

void fmvyplaty::readPortal()
{
    AppState& a = app();
    // Without KERU.CFG the question is never asked, and the window opens with no portal data read.
    if (!paths::resolveExisting(QStringLiteral("KERU.CFG"), a.startFolder))
        return;
    // The default answer is No, and anything other than Yes skips the reading.
    if (a.vq->zprava({QStringLiteral("Chcete na výplatní pásky tisknout hodnocení z webového portálu?"),
                      QStringLiteral("Dotaz ..."), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No}) != ui::Answer::Yes)
        return;
    if (WorkArea* prac = session().area(QStringLiteral("PRAC")))
        nactiPortal(a, session(), *prac, obdobi);
}

void fmvyplaty::headerClicked(int section)
{
    WorkArea* p = list();
    if (!p)
        return;
    if (section == 2) {
        // The record number is taken before the order changes and restored afterwards, so the same
        // employee stays current in the newly sorted list.
        const qint64 at = p->recno();
        p->setOrder(QStringLiteral("CPRI"));
        p->go(at);
        grid()->gridModel().reload();
        grid()->refresh();
    } else if (section == 0 || section == 1 || section == 3 || section == 4) {
        grid()->reorder(section, true);
        if (section == 0)
            tridit = QStringLiteral("CSTR");
        else if (section == 1)
            tridit = QStringLiteral("CCIS");
    }
}

void fmvyplaty::applyFilter(WorkArea& list, bool all)
{
    setHubFilter(list, all);
}

void fmvyplaty::Activate()
{
    // The area is refreshed before the base class runs, so that its work on activation starts from
    // the refreshed record.
    if (WorkArea* p = list())
        p->refresh();
    EmployeeListWindow::Activate();
}

void fmvyplaty::Release()
{
    EmployeeListWindow::Release();
    // closingRun still needs the session, so the base Release called before it must not close that
    // session.
    closingRun(app(), session());
}

qint64 fmvyplaty::skok(int direction)
{
    WorkArea* p = list();
    if (!p)
        return 0;
    // Qualified for the same reason as in prepoc. At the first row, a step back that returns 0
    // with bof set is followed by goTop, so the list stands on a row again. The caller still gets
    // 0.
    const qint64 n = dufo::skok(*p, direction);
    // the list keeps showing its first or last row
    if (n == 0 && p->bof())
        p->goTop();
    else if (n == 0 && p->eof())
        p->goBottom();
    grid()->refresh();
    nastav();
    return n;
}

bool fmvyplaty::listEmpty()
{
    WorkArea* p = list();
    // A missing list counts as empty, so callers need no null check of their own. A filter that
    // lets no row through leaves the list at eof.
    return !p || p->eof();
}

bool fmvyplaty::currentRetired()
{
    WorkArea* p = list();
    return p && isRetired(*p);
}

void fmvyplaty::kopie(bool toMonthly)
{
    // The empty list is tested first, so the check for a retired employee runs only when there is
    // a current row.
    if (listEmpty() || refusedForRetired())
        return;
    AppState& a = app();
    // the copy closes and reopens its table in the hub's session
    const int keep = a.vq->vratds();
    // The copy functions receive only the AppState, so the hub's session is made the current one
    // for them. The previous session must be set back on every path; a return added in between
    // would leave later code working in the wrong one.
    a.vq->nastavds(Value(dataSession()));
    if (toMonthly)
        standing::doMesDat(a);
    else
        standing::doStSlozek(a);
    a.vq->nastavds(Value(keep));
    // The copy may have changed the data behind the list, so the window is brought up to date
    // before the grid gets the focus back.
    obnov();
    grid()->setFocus();
}

void fmvyplaty::modal(const QString& code, const QString& title, const Value& argument)
{
    // Set before the window opens, because dialogs that share the caller's data session take its
    // number from here.
    app().shared_datasession = dataSession();
    // A code that is not registered gives the user a message with the title and the code, and
    // nothing is opened.
    if (!desktop().hasWindow(code)) {
        app().vq->zprava({QStringLiteral("Okno „%1“ (%2) zatím není k dispozici.").arg(title, code), title,
                          ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
        return;
    }
    desktop().openModal(code, {argument}, this);
}

void fmvyplaty::edit()
{
    registry(QStringLiteral("FMMESDATA"), true);
}

void fmvyplaty::tiskVyplat()
{
    AppState& a = app();
    bool ok = true;
    openMissing(a, session(), printTables(), &ok);
    // If a print table could not be opened the dialog is skipped, but afterPrint and the redraw
    // below run on both paths. Keep them outside this block.
    if (ok) {
        a.lcis_9999 = 0;
        modal(QStringLiteral("FMTISKV"), QStringLiteral("Tisk výplat"), Value(tridit));
    }
    afterPrint(a, session());
    // At eof there is no current record to refresh, as when the filter leaves the list empty.
    if (WorkArea* p = list(); p && !p->eof())
        p->refresh();
    obnov();
    grid()->setFocus();
}

forms::WindowDeclaration fmvyplatyWindow()
{
    // One variable serves the registration and the frame screen, so the two cannot drift apart.
    // The code must match the one callers use to open the window.
    const QString code = QStringLiteral("FMVYPLATY");
    return forms::registryWindow<fmvyplaty>({code, QStringLiteral("Zadání a výpočet výplat")},
                                            {forms::frameScreen(code)});
}

forms::WindowDeclarations hubWindows()
{
    return {fmvyplatyWindow()};
}

}  // namespace dufo::monthly
