// The employee list.
#include "employees/ui/list/fmprac.h"

#include "employees/ui/list/declarations.h"

#include "employees/list/employee_list.h"
#include "employees/ui/card/fmpracedit.h"
#include "employees/ui/list/fmvyrad.h"
#include "cssz/insurers/ui/fmpozp.h"
#include "employees/ui/lists/fmpract.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "forms/ui/desktop.h"
#include "forms/ui/pickers/fmnew.h"
#include "forms/ui/screen_stage.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/vq_gtbox.h"
#include "vq_class/ui/dochaz/buttons.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace dufo::employees {

namespace {

// Serves as table name and as alias of the list's own area; the same table is opened once more as
// PRAC0.
const QString kPrac = QStringLiteral("PRAC");

// Used twice: as the tooltip of the tool and as the key by which button() finds it after build.
// Both must stay the same text.
const QString kPrum = QStringLiteral("Zadání průměrů pracovníka pro nemocenské");

// Letters typed into a cell editor stay there.
bool notTypingLetter(QWidget* target, const QKeyEvent& key)
{
    // True lets the shortcut run. Only A to Z aimed at a line edit are held back, so typing "N" in
    // an Agentura cell does not open the sickness window.
    return !(qobject_cast<QLineEdit*>(target) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z);
}

}  // namespace

// Describes the whole window in one setup record (tools, keys, tables, columns, size) and hands it
// to build. The lambdas run later, on a click or key, so they capture this and ask for the list
// and session at that time.
fmprac::fmprac(forms::Desktop& desktop, QWidget* parent) : EmployeeListWindow(desktop, parent)
{
    forms::EmployeeListSetup s;
    s.title = QStringLiteral("Pracovníci");
    s.helpTopic = 110;
    // Shared by the toolbar button and the T key, so the check for a retired employee sits in the
    // action itself and holds for both ways in.
    const auto trvSrazky = [this] {
        if (!refusedForRetired())
            registry(QStringLiteral("FMTRVSRAZ"), true);
    };
    const auto stalSlozky = [this] {
        if (!refusedForRetired())
            registry(QStringLiteral("FMSTDATA"), true);
    };
    s.tools = {
        {{}, QStringLiteral("Oprava ůdajů o pracovníkovi"), [this] { edit(); }, QStyle::SP_FileDialogContentsView},
        {{}, QStringLiteral("Nový pracovník"), [this] { novy(); }, QStyle::SP_FileIcon},
        {{}, QStringLiteral("Vyřadit pracovníka ze seznamu aktivních"), [this] { vyrad(); }, QStyle::SP_TrashIcon},
        {{}, QStringLiteral("Tisk pracovníků"),
         [this] {
             // a modal dialog in the list's session, sorted as the list is
             WorkArea* p = list();
             // Prints in the order the list is showing; with no list or no order set it falls back
             // to the employee number.
             const QString order = p && !p->order().isEmpty() ? p->order() : QStringLiteral("CCIS");
             // Set right before the dialog is built, so it works on this window's tables.
             app().shared_datasession = dataSession();
             fmpract(app(), order, this).run();
             grid()->setFocus();
         },
         QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("Kalkulačka"), QStringLiteral("Mzdová kalkulačka"), [this] { registry(QStringLiteral("FMKALKUL"), false); }},
        {QStringLiteral("Trv.srážky"), QStringLiteral("Trvalé srážky pracovníka"), trvSrazky},
        {QStringLiteral("Neschop."), QStringLiteral("Nemocenské dávky"), [this] { registry(QStringLiteral("FMNEMDATA"), true); }},
        {QStringLiteral("Stálé sl."), QStringLiteral("Stálé složky mzdy"), stalSlozky},
        {QStringLiteral("Do měs.dat"), QStringLiteral("Nahrát stálé složky mezd do měsíčních dat"), [this] { doMesicnichDat(); }},
        // the attendance library's button: caption with its picture
        {{}, QStringLiteral("Nastavení výše benefitů pracovníkům pro jednotlivé roky."),
         [this] {
             grid()->setFocus();
             // this-> is required: the constructor's parameter named desktop hides the method, and
             // the lambda does not capture that parameter.
             forms::frm_reg(this->desktop(), Value(QStringLiteral("FMBENLIMPR")));
         },
         QStyle::SP_CustomBase,
         [](QWidget* parent) { return new dochaz::cmdbutton(QStringLiteral(" Benefit"), QStyle::SP_FileDialogInfoView, parent); }},
        {QStringLiteral("Prům."), kPrum, [this] { registry(QStringLiteral("FMPRNEM"), true); }},
        {QStringLiteral("Doch."), QStringLiteral("Zadání pracovníka  z docházky"), [this] { dochazka(); }},
        {QStringLiteral("ZP př./odhl."), QStringLiteral("Přihlášky / odhlášky zaměstnance k zdravotnímu pojištění"),
         [this] {
             // a modal dialog in the list's session; PRAC is the current table again afterwards
             WorkArea* p = list();
             // The insurance dialog needs a current employee, so an empty list or a position
             // outside the rows ends here.
             if (!p || p->eof() || p->bof())
                 return;
             app().shared_datasession = dataSession();
             cssz::fmpozp(app(), this).run();
             session().select(kPrac);
             grid()->setFocus();
         }},
    };
    s.keysLine = QStringLiteral("Enter, F2 - oprava údajů    F3 - zařadit     Del - vyřadit    N - nemocenská     "
                                "T - trvalé srážky     S - stálé složky mzdy     K - kalkulačka");
    // Enter opens the card except in the Linka column, where it is left to the cell, and except
    // together with Ctrl.
    const auto enter = [this](QWidget* target, const QKeyEvent& key) {
        return !inLinka(target) && !(key.modifiers() & Qt::ControlModifier);
    };
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, hence two
    // entries. Function keys and Delete carry no condition; the letters do, because they may be
    // text being typed.
    s.keys = {
        {Qt::Key_Return, [this] { edit(); }, enter},
        {Qt::Key_Enter, [this] { edit(); }, enter},
        {Qt::Key_F2, [this] { edit(); }},
        {Qt::Key_F3, [this] { novy(); }},
        {Qt::Key_Delete, [this] { vyrad(); }},
        {Qt::Key_N, [this] { registry(QStringLiteral("FMNEMDATA"), true); }, notTypingLetter},
        {Qt::Key_K, [this] { registry(QStringLiteral("FMKALKUL"), false); }, notTypingLetter},
        {Qt::Key_T, trvSrazky, notTypingLetter},
        {Qt::Key_S, stalSlozky, notTypingLetter},
    };
    // Pairs of alias and table. PRAC0 is a second area over PRAC with its own order and position,
    // so lookups by number do not disturb the list.
    s.tables = {{QStringLiteral("DOD"), QStringLiteral("DOD")},   {QStringLiteral("POJ"), QStringLiteral("POJ")},
                {QStringLiteral("DETI"), QStringLiteral("DETI")}, {kPrac, kPrac},
                {QStringLiteral("OPRAC"), QStringLiteral("OPRAC")}, {QStringLiteral("PRAC0"), kPrac},
                {QStringLiteral("PRAC_CSSZ"), QStringLiteral("PRAC_CSSZ")}};
    s.listAlias = kPrac;
    // The order is relied on elsewhere by index: headerClicked uses columns 0 to 4 and inLinka
    // expects CLINKY at 9. Inserting or moving a column means changing those numbers too. Only
    // CLINKY and AGENTURA can be edited in the grid.
    const struct {
        const char* field;
        const char* caption;
        int width;
        bool readOnly;
    } cols[] = {{"CSTR", "Stř.", 40, true},          {"CCIS", "Číslo", 60, true},
                {"CPRI", "Příjmení", 150, true},     {"CJME", "Jméno", 100, true},
                {"CDATZ", "Dat. vstupu", 80, true},  {"CPOJ_TX", "Pojišťovna", 120, true},
                {"CPOM_TX", "Prac.poměr", 90, true}, {"CZDAN_TX", "Zdanění", 80, true},
                {"CNEMOC", "Nemoc.", 55, true},      {"CLINKY", "Linka", 50, false},
                {"AGENTURA", "Agentura", 65, false}};
    for (const auto& c : cols)
        s.columns.append({QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width, 3, true, c.readOnly, {}, {}});
    // These texts repeat the tooltips of four tools above word for word; change a tooltip and its
    // entry here together.
    s.retiredOff = {QStringLiteral("Vyřadit pracovníka ze seznamu aktivních"), QStringLiteral("Trvalé srážky pracovníka"),
                    QStringLiteral("Stálé složky mzdy"), QStringLiteral("Nahrát stálé složky mezd do měsíčních dat")};
    s.noEmployee = Value(Decimal(0));
    s.size = {{940, 520}, {700, 360}, true};
    // The setup is moved away, so s must not be read after this. button() on the next line depends
    // on build having created the tools.
    build(std::move(s));
    prum_ = button(kPrum);
}

// Checks the table structure, refreshes the text columns and sets the orders, in that sequence.
// False is returned only when the structure is too old.
bool fmprac::tablesOpened()
{
    AppState& a = app();
    WorkArea* p = list();
    // CPOM_TX is shown as a grid column. If the field is missing, the user is told to repair the
    // structures and the text refresh below is not attempted.
    if (p->fieldIndex(u"CPOM_TX") < 0) {
        a.vq->zprava({QStringLiteral("Proveďte opravu struktur !"), a.msgcap, ui::Icon::Exclamation, ui::Buttons::Ok,
                      ui::Answer::Ok});
        return false;
    }
    QString error;
    // A failed refresh is reported but does not stop the window; the list then shows whatever
    // texts the rows hold.
    if (!obnovTexty(*p, *session().area(QStringLiteral("POJ")), &error))
        a.vq->chyba(1, error, QStringLiteral("FMPRAC.USEFILES"));
    // A_TRIDIT in DOD chooses the starting order: surname when true, employee number when false or
    // when the value cannot be read.
    const bool byName = session().area(QStringLiteral("DOD"))->value(u"A_TRIDIT").value_or(Value(false)).logical();
    p->setOrder(byName ? QStringLiteral("CPRI") : QStringLiteral("CCIS"));
    session().area(QStringLiteral("PRAC0"))->setOrder(QStringLiteral("CCIS"));
    return true;
}

// Finishes what needs both the grid and DOD: the search refreshes the grid, and the averages
// button appears only if ZADAT_ZAKL is true. An unreadable value hides it.
void fmprac::gridReady()
{
    grid()->onSearch = gridSearch(app().vq.get(), [this] { grid()->refresh(); });
    prum_->setVisible(session().area(QStringLiteral("DOD"))->value(u"ZADAT_ZAKL").value_or(Value(false)).logical());
}

// Tells whether a key belongs to the Linka column. The grid itself is tested separately because
// isAncestorOf is false for the widget itself; a cell editor counts as its descendant. With no
// current cell the answer is false.
bool fmprac::inLinka(QWidget* target) const
{
    const QModelIndex cell = grid()->currentIndex();
    return grid()->isAncestorOf(target) || target == grid() ? cell.isValid() && cell.column() == 9 : false;
}

void fmprac::headerClicked(int section)
{
    WorkArea* p = list();
    if (!p)
        return;
    // Surname sorting sets the order on the table directly, so the model has to be reloaded before
    // the refresh. Sections 0, 1, 3 and 4 go through the grid's reorder, and clicks on columns 5
    // to 10 change nothing.
    if (section == 2) {
        p->setOrder(QStringLiteral("CPRI"));
        grid()->gridModel().reload();
        grid()->refresh();
    } else if (section == 0 || section == 1 || section == 3 || section == 4) {
        grid()->reorder(section, true);
    }
}

// Hides rows whose CVYR is true unless all are wanted. A row where CVYR cannot be read counts as
// active and stays visible.
void fmprac::applyFilter(WorkArea& list, bool all)
{
    if (!all)
        list.setFilter([](WorkArea& a) { return !a.value(u"CVYR").value_or(Value(false)).logical(); });
    else
        list.clearFilter();
}

// An absent list or a position past the end counts as not retired, so callers that need a row must
// check for one themselves.
bool fmprac::currentRetired()
{
    WorkArea* p = list();
    return p && !p->eof() && p->value(u"CVYR").value_or(Value(false)).logical();
}

void fmprac::dochazka()
{
    // The callback opens the employee card for each worker the import passes to it.
    importWorkers(app(), session(), [this](ImportedWorker& w) { return fmpracedit::runImported(desktop(), w, this); },
                  importOptions);
    // Makes the list's session current again after the import, before the filter is applied to its
    // tables.
    app().vq->nastavds(Value(dataSession()));
    // Active employees again, the new rows shown.
    {
        // With signals blocked the combo box only changes its display. The filter is then set
        // once, explicitly, which also works when index 0 was already selected and no signal would
        // have come.
        const QSignalBlocker block(filtr());
        filtr()->setCurrentIndex(0);
    }
    setFilter(0);
}

void fmprac::edit()
{
    registry(QStringLiteral("FMPRACEDIT"), true);
}

void fmprac::novy()
{
    WorkArea* p = list();
    if (!p)
        return;
    // Remembered before the search for the highest number, which may move the position; 0 stands
    // for no current row.
    const qint64 noted = p->eof() ? 0 : p->recno();
    // Goes into the dialog as the proposed number and comes back as the chosen one. Zero or less
    // is treated as giving up.
    Value cisX(Decimal(navrhCisla(nejvyssiCislo(*p))));
    app().shared_datasession = dataSession();
    pickers::fmnew(app(), true, QStringLiteral("Číslo nového pracovníka"), QStringLiteral("9999999999"), cisX);
    const qint64 n = cisX.integer();
    if (n > 0) {
        // Tells the card that the employee is new. The parameter lives in the desktop's shared
        // forms object, so it is set back to false right after the call and does not mark the next
        // card opened.
        desktop().forms().aParam[0] = Value(true);
        forms::frm_reg(desktop(), Value(QStringLiteral("FMPRACEDIT")), Value(Decimal(n)));
        desktop().forms().aParam[0] = Value(false);
        obnov();
        return;
    }
    // Giving up returns to the row that was current at the start, if there was one.
    if (noted > 0)
        p->go(noted);
    obnov();
}

void fmprac::vyrad()
{
    WorkArea* p = list();
    if (!p || p->eof() || refusedForRetired())
        return;
    const qint64 at = p->recno();
    app().shared_datasession = dataSession();
    fmvyrad(app(), this).run();
    // Returns to the employee handled. If the active filter now hides that row, the next visible
    // one is taken, and past the end the last one. With rows 1 to 5 shown, retiring row 3 lands on
    // 4, retiring row 5 on 4.
    p->go(at);
    if (!p->isVisible())
        p->skip(1);
    if (p->eof())
        p->goBottom();
    obnov();
}

void fmprac::doMesicnichDat()
{
    if (refusedForRetired())
        return;
    AppState& a = app();
    const QString caption = QStringLiteral("Stálé složky  >  Měsíční data");
    // Overwrites the monthly data of all employees, so two questions must be answered Yes and both
    // default to No. The || stops after the first refusal, and the second question is then not
    // asked.
    if (a.vq->zprava({QStringLiteral("Přejete si uložit stálé složky mezd všech pracovníků ?\nPOZOR ! Všechny měsíční data budou přepsána !"),
                      caption, ui::Icon::Exclamation, ui::Buttons::YesNo, ui::Answer::No}) != ui::Answer::Yes ||
        a.vq->zprava({QStringLiteral("Opravdu přepsat všechna měsíční data ?"), caption, ui::Icon::Exclamation,
                      ui::Buttons::YesNo, ui::Answer::No}) != ui::Answer::Yes) {
        grid()->setFocus();
        return;
    }
    // Success is announced only when the transfer returns true; otherwise this method adds no
    // message of its own.
    if (stalDoMesicnich(a, session()))
        a.vq->zprava({QStringLiteral("Stálé složky mezd byly uloženy do měsíčních dat!"), QStringLiteral("Informace"),
                      ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok});
    grid()->setFocus();
}

// The list on the demo company.
forms::WindowDeclaration fmpracWindow()
{
    // The same code registers the window and names its screen, so the two cannot drift apart.
    const QString code = QStringLiteral("FMPRAC");
    return forms::registryWindow<fmprac>({code, QStringLiteral("Pracovníci")}, {forms::frameScreen(code)});
}

forms::WindowDeclarations employeeListWindows()
{
    return {fmpracWindow()};
}

}  // namespace dufo::employees
