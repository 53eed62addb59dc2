/*
 * Lists the permanent deductions of one employee and starts their editing and removal. usefiles
 * opens the tables, then Init collects the employee's rows into a work area of their own and shows
 * them in the grid. The actions take the current grid row and reach the stored record through its
 * TRV_ID, since the list and TRVDATA have separate positions. After a change the grid model is
 * reloaded.
 */
#include "employees/ui/deductions/fmtrvsraz.h"

#include "employees/ui/deductions/declarations.h"

#include "employees/deductions/deductions.h"
#include "employees/ui/deductions/fmslozkat.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/prac.h"
#include "forms/ui/desktop.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"

#include <QLabel>

namespace dufo::deductions {

// The heading label is created empty and handed over before build; its text is filled in by Init,
// once the employee is known.
fmtrvsraz::fmtrvsraz(forms::Desktop& desktop) : RowListWindow(desktop)
{
    forms::RowListSetup s;
    s.title = QStringLiteral("Trvalé srážky pracovníka ");
    s.helpTopic = 113;
    header_ = new QLabel(this);
    header_->setObjectName(QStringLiteral("header"));
    s.heading = header_;
    s.tools = {{QStringLiteral("Upravit"), QStringLiteral("Upravit položku"), [this] { edit(false); }},
               {QStringLiteral("Nová"), QStringLiteral("Nová položka"), [this] { edit(true); }},
               {QStringLiteral("Smazat"), QStringLiteral("Smazat složku z trvalých srážek"), [this] { smazat(); }}};
    s.remove = [this] { smazat(); };
    // the last two columns are the row's switches
    s.editsRow = [](const QModelIndex& cell) { return !cell.isValid() || cell.column() < 9; };
    build(std::move(s));
}

// Gives null as long as the list has not been made, so the actions test it before use.
WorkArea* fmtrvsraz::list()
{
    return session().area(kList);
}

// Also opens what the editor needs, because fmslozkat works in this window's session. The first
// table that fails ends the attempt, and uklid runs before false is returned.
bool fmtrvsraz::usefiles()
{
    for (const char* t : {"DOD", "PRAC", "TRVDATA", "SLM", "ROKDATA"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    return true;
}

bool fmtrvsraz::Init(const QList<Value>& params)
{
    // Without an argument the number is 0, and the window goes on with that number.
    ccis_ = params.isEmpty() ? 0 : params.first().number().toInt64();
    setCaption(QStringLiteral("Trvalé srážky pracovníka ") + QString::number(ccis_));

    rec::PRAC employee;
    if (WorkArea* prac = session().area(QStringLiteral("PRAC"))) {
        if (prac->setOrder(QStringLiteral("CCIS")) && prac->seek(Value(Decimal(ccis_))) && prac->found())
            rec::read(employee, *prac);
    }
    header_->setText(headerText(employee.cpri, employee.cjme, employee.ctyri_n));

    QString error;
    // A null result means that the list could not be made; the reason is in `error`, and Init
    // returns false after showing it.
    WorkArea* rows = naplnTrvdatap(session(), ccis_, &error);
    if (!rows) {
        app().vq->oznam(error);
        return false;
    }
    const QString a = QStringLiteral("trvdatap.");
    // The order matters: counted from 0, pocitat is column 9 and rucne column 10, and the editsRow
    // rule in the constructor opens the editor just for columns below 9. A column added before
    // them shifts that limit.
    const struct {
        const char* field;
        const char* caption;
        int width;
    } columns[] = {
        {"popis", "Popis srážky", 170}, {"dslm", "Číslo", 45}, {"dtyp", "Typ", 35},
        {"dsru", "Bankovní účet", 130}, {"dsrs", "Spec. symbol", 85}, {"dsrv", "Var. symbol", 85},
        {"dsrk", "Konst. symbol", 85}, {"dproc", "Proc.", 50}, {"dcastka", "Částka", 85},
        {"pocitat", "Vypočítat", 65}, {"rucne", "Ručně", 50},
    };
    QList<GridColumn> shown;
    for (const auto& c : columns)
        shown.append({a + QString::fromLatin1(c.field), QString::fromUtf8(c.caption), c.width, 3, true, true, {}, {}});
    // Rows marked NEPLAT stand out in red; a row whose mark cannot be read is treated as unmarked.
    grid()->setRowColours([](WorkArea& w) {
        GridRowColours colours;
        if (w.value(u"NEPLAT").value_or(Value(false)).logical()) {
            colours.background = QColor(255, 220, 220);
            colours.foreground = QColor(150, 0, 0);
        }
        return colours;
    });
    showRows(rows, shown, {{900, 360}, {}, true});
    return true;
}

void fmtrvsraz::edit(bool isNew)
{
    WorkArea* rows = list();
    if (!rows)
        return;
    // With no current row there is nothing to edit, so the edit button then starts a new
    // deduction.
    if (rows->eof() || rows->bof())
        isNew = true;
    if (!isNew) {
        const QString id = rows->value(u"TRV_ID").value_or(Value()).text();
        // Moves TRVDATA to the record behind the list row. The editor reads the current TRVDATA
        // row, so without this step it would load a different deduction.
        if (!najdiRadek(session(), id)) {
            app().vq->zprava({QStringLiteral("Nenašel záznam v TRVDATA."), app().msgcap, ui::Icon::Stop});
            return;
        }
    }
    // Hands this window's session to the editor, where TRVDATA now stands on the row found above;
    // it is set before the editor is built.
    app().shared_datasession = dataSession();
    fmslozkat editor(app());
    const std::optional<Value> saved = editor.run({Value(Decimal(ccis_)), Value(isNew)});
    // An empty or false result means that nothing was saved, and the grid is left as it is.
    if (saved && saved->logical()) {
        grid()->gridModel().reload();
        grid()->refresh();
    }
    grid()->setFocus();
}

void fmtrvsraz::smazat()
{
    WorkArea* rows = list();
    if (!rows || rows->eof() || rows->bof())
        return;
    const QString question = QStringLiteral("Opravdu chcete odstranit položku ")
                             + rows->value(u"DSLM").value_or(Value()).number().toString(0) + QStringLiteral("  ")
                             + rows->value(u"DSLN").value_or(Value()).text().trimmed();
    // No is the preset answer, so a hasty Enter does not remove the row.
    const ui::Answer a = app().vq->zprava(
        {question, QStringLiteral("Dotaz"), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No});
    if (a == ui::Answer::Yes) {
        // The record is addressed by TRV_ID, not by the component number, which two deductions of
        // one employee may share.
        zneplatni(session(), rows->value(u"TRV_ID").value_or(Value()).text());
        grid()->gridModel().reload();
        grid()->refresh();
    }
    grid()->setFocus();
}

// Opens the list by its registry code, which has to match the code that fmtrvsrazWindow registers.
void otevriTrvaleSrazky(forms::Desktop& desktop, qint64 ccis)
{
    forms::frm_reg(desktop, Value(QStringLiteral("FMTRVSRAZ")), Value(Decimal(ccis)));
}

// The deductions of the first demo employee that has one (else of the first employee).
forms::WindowDeclaration fmtrvsrazWindow()
{
    const QString code = QStringLiteral("FMTRVSRAZ");
    const auto list = [code](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        const qint64 ccis = forms::firstEmployeeOf(s, QStringLiteral("TRVDATA"));
        return forms::onMainWindow(s, forms::openRegistered(s, code, Value(Decimal(ccis))), 10, 10);
    };
    return forms::registryWindow<fmtrvsraz>(
        {code, QStringLiteral("Trvalé srážky pracovníka "), forms::TitleRule::First, forms::PassedOn::First},
        {{code, list}});
}

}  // namespace dufo::deductions
