/*
 * Shows the list of incapacity items, for everyone or for one employee, and routes its buttons to
 * the entry forms, the deletion and two imports. Init takes the employee number into pracX_ and
 * has nactiSeznam build the work area NEMDATAP, filter it and put it in the grid. A row of
 * NEMDATAP holds in kPrecn the number of its NEMDATA record; edit goes to that record before a
 * form opens, and zrcadli carries the saved record back into the list. An import reaches edit
 * through ListImportHost, and afterwards the window is released and registered again.
 */
#include "sickness/ui/fmnemdata.h"

#include "sickness/ui/declarations.h"
#include "sickness/ui/entry_forms.h"

#include "forms/ui/desktop.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/dod.h"
#include "records/nemdata.h"
#include "records/prac.h"
#include "sickness/imports/dzdpn.h"
#include "sickness/imports/dzdpn25.h"
#include "sickness/imports/ui/import_dialogs.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace dufo::sickness {

namespace {

const QString kCode = QStringLiteral("FMNEMDATA");
const QString kTitle = QStringLiteral("Dočasné prac. neschopnosti");
const QString kTitleOf = QStringLiteral("Dočasné prac. neschopnosti pracovníka ");

// What the list does for a notification import: the import's dialogs, and the entry form through
// the list's edit.
class ListImportHost : public ImportDialogs {
public:
    explicit ListImportHost(fmnemdata& list) : ImportDialogs(list.app(), list.dataSession()), list_(list) {}

    // The second argument marks the call as coming from an import, so edit leaves NEMDATA on the
    // record where the import put it instead of moving it to the list's current row.
    qint64 fileItem(const FilingRequest& request) override
    {
        return list_.edit(request.isNew, true, request.benefitKind);
    }
    // Rereads the rows and repaints, but unlike prekresli it does not pull the focus into the grid
    // while the import is running.
    void redraw() override
    {
        list_.grid()->gridModel().reload();
        list_.grid()->refresh();
    }

private:
    fmnemdata& list_;
};

}  // namespace

fmnemdata::fmnemdata(forms::Desktop& desktop) : RowListWindow(desktop)
{
    forms::RowListSetup s;
    s.title = kTitle;
    s.helpTopic = 130;
    auto* heading = new QWidget(this);
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    filtr_ = new vq_combobox(heading);
    filtr_->setObjectName(QStringLiteral("filtr"));
    filtr_->addItems({QStringLiteral("Aktuální"), QStringLiteral("Vše")});
    jmeno_ = new vq_tbox(heading);
    jmeno_->setObjectName(QStringLiteral("jmeno"));
    jmeno_->setReadOnly(true);
    jmeno_->setFocusPolicy(Qt::NoFocus);
    row->addWidget(filtr_);
    row->addWidget(jmeno_, 1);
    s.heading = heading;
    // The guard makes the button do nothing when the list has no current row. Without it
    // edit(false, false) would turn the call into a new item.
    const auto editCurrent = [this] {
        WorkArea* rows = list();
        if (rows && !rows->eof() && !rows->bof())
            edit(false, false);
    };
    // The order matters: editButton, newButton, deleteButton and the two import accessors in the
    // header find their buttons by position, tool(0) to tool(4). A tool inserted in the middle
    // would shift them, and Init would then hide the wrong one.
    s.tools = {{QStringLiteral("Upravit"), QStringLiteral("Upravit položku"), editCurrent},
               {QStringLiteral("Nová"), QStringLiteral("Nová položka"), [this] { edit(true, false); }},
               {QStringLiteral("Smazat"), QStringLiteral("Smazat složku nemocenské dávky "), [this] { smazat(); }},
               {QStringLiteral("Import ozn. DPN nemoc"), QStringLiteral("Nová položka"), [this] { dzdpn(); }, 12},
               {QStringLiteral("Import ozn. DPN25 ostatni "), QStringLiteral("Nová položka"), [this] { dzdpn25(); }}};
    s.remove = [this] { smazat(); };
    build(std::move(s));
    // activated fires only when the user picks an entry, so the setCurrentIndex(0) in nactiSeznam
    // does not run zmenFiltr a second time.
    connect(filtr_, &QComboBox::activated, this, [this] { zmenFiltr(); });
}

WorkArea* fmnemdata::list()
{
    return session().area(kNemdatap);
}

bool fmnemdata::usefiles()
{
    // The first table that fails to open stops the loop; uklid runs before false is returned, so
    // the window does not go on with part of its tables.
    for (const char* t : {"DOD", "PRAC", "PRAC_CSSZ", "ROKDATA", "NEMDATA", "TRVDATA", "NEM_PRIL", "SLM"})
        if (!openTable(app(), QString::fromLatin1(t))) {
            uklid();
            return false;
        }
    return true;
}

bool fmnemdata::Init(const QList<Value>& params)
{
    // No parameter counts as 0, and 0 means the list of everyone. With another number the DPN
    // import is hidden, while the DPN25 import stays available.
    pracX_ = params.isEmpty() ? 0 : params.first().number().toInt64();
    if (pracX_ != 0) {
        importDpnButton()->hide();
        rec::PRAC employee;
        WorkArea* prac = session().area(QStringLiteral("PRAC"));
        // PRAC is searched by employee number, so the CCIS order has to be set before the seek.
        // The record is read only on a hit; for an unknown number employee keeps its initial
        // fields and no other person's name is shown.
        if (prac && prac->setOrder(QStringLiteral("CCIS")) && prac->seek(Value(Decimal(pracX_))) && prac->found())
            rec::read(employee, *prac);
        jmeno_->setText(employee.cpri.trimmed() + QStringLiteral("  ") + employee.cjme.trimmed());
    }
    if (!nactiSeznam())
        return false;
    setWindowSize({{820, 420}, {}, true});
    return true;
}

bool fmnemdata::nactiSeznam()
{
    QString error;
    // A null result means the list could not be built. The reason is shown to the user here, and
    // the false goes back through Init.
    WorkArea* rows = naplnNemdatap(session(), pracX_, &error);
    if (!rows) {
        app().vq->oznam(error);
        return false;
    }
    // The combo box entry and the filter flag must agree: index 0 is "Aktuální", which is the true
    // passed on the next line. zmenFiltr derives the flag from the same index.
    filtr_->setCurrentIndex(0);
    filtrujAktualni(*rows, app().obdobi.toInt(), true);
    // Sources are expressions evaluated against NEMDATAP. The period is a number of the form
    // yyyymm, cut into two parts: 202403 becomes the text "202403" and then "2024/03", while 0
    // shows as an empty cell.
    const struct {
        const char* source;
        const char* caption;
        int width;
        int alignment;
    } columns[] = {
        {"IIF(nemdatap.dobd = 0, \"\", LEFT(STR(nemdatap.dobd, 6), 4) + \"/\" + RIGHT(STR(nemdatap.dobd, 6), 2))",
         "Období", 60, 2},
        {"nemdatap.dprac", "Pracovník", 70, 1},
        {"nemdatap.djmp", "Jméno", 160, 0},
        {"nemdatap.dslm", "Číslo", 45, 1},
        {"nemdatap.dsln", "Název", 160, 0},
        {"nemdatap.datod", "Datum od:", 80, 2},
        {"nemdatap.datdo", "Datum do:", 80, 2},
        {"nemdatap.ukon", "Ukončeno", 65, 2},
    };
    QList<GridColumn> shown;
    for (const auto& c : columns)
        shown.append({QString::fromUtf8(c.source), QString::fromUtf8(c.caption), c.width, c.alignment, true, true, {}, {}});
    showRows(rows, shown, {{820, 420}, {}, true});
    return true;
}

void fmnemdata::prekresli()
{
    grid()->gridModel().reload();
    grid()->refresh();
    grid()->setFocus();
}

void fmnemdata::zmenFiltr()
{
    // Only the filter on the existing rows changes; NEMDATAP is not filled again, so this is cheap
    // but does not pick up changes made to NEMDATA elsewhere.
    if (WorkArea* rows = list())
        filtrujAktualni(*rows, app().obdobi.toInt(), filtr_->currentIndex() == 0);
    prekresli();
}

// Positions NEMDATA, chooses the form by the rules that apply to the item, runs it and mirrors the
// saved record into the list. Returns 0 as well when the list or NEMDATA has no work area.
qint64 fmnemdata::edit(bool novy, bool zImportu, const QString& druh)
{
    WorkArea* rows = list();
    WorkArea* nem = session().area(QStringLiteral("NEMDATA"));
    WorkArea* dod = session().area(QStringLiteral("DOD"));
    if (!rows || !nem)
        return 0;
    // Enter on an empty list becomes a new item. An import is exempt because its item lives in
    // NEMDATA and does not depend on the list having a current row.
    if (!novy && !zImportu && (rows->eof() || rows->bof()))
        novy = true;
    if (!novy && !zImportu)
        nem->go(rows->value(kPrecn).value_or(Value()).number().toInt64());
    // The form depends on the stored item's own period and start date, read from the NEMDATA
    // record positioned above. For a new item this stays empty and entryFormFor has only the open
    // period and the small-company flag to go by.
    std::optional<StoredItem> item;
    if (!novy)
        item = StoredItem{int(rec::get(*nem, rec::NEMDATA::F::dobd).toInt64()), rec::get(*nem, rec::NEMDATA::F::datod)};
    // The period comes from DOD when that area is open, otherwise from the application state.
    const int dobdz = dod ? int(rec::get(*dod, rec::DOD::F::dobdz).toInt64()) : app().obdobi.toInt();
    const bool mala = dod && rec::get(*dod, rec::DOD::F::dmala);
    const qint64 recnX =
        otevriFormular(app(), session(), entryFormFor(dobdz, mala, item), {novy, pracX_, zImportu, druh}, this);
    // Only a real record number is mirrored; after a cancelled form the list rows stay as they
    // were and are just redrawn.
    if (recnX != 0)
        zrcadli(session(), *rows, recnX);
    prekresli();
    return recnX;
}

void fmnemdata::smazat()
{
    WorkArea* rows = list();
    if (rows && !rows->eof() && !rows->bof()) {
        grid()->setFocus();
        if (smazPolozku(app(), session(), *rows))
            grid()->gridModel().reload();
    }
    prekresli();
}

void fmnemdata::dzdpn()
{
    ListImportHost host(*this);
    // The qualification is needed: inside the class the plain name dzdpn means this member
    // function, not the import. The host lives on the stack, so it serves the import only for the
    // length of this call.
    sickness::dzdpn(app(), session(), host);
    poImportu();
}

void fmnemdata::dzdpn25()
{
    ListImportHost host(*this);
    sickness::dzdpn25(app(), session(), host);
    poImportu();
}

// Runs whether or not the import filed anything, since the import's outcome is not examined.
void fmnemdata::poImportu()
{
    // The desktop is fetched while the window is still in use, because after release_form no
    // member of it should be touched. The new window gets no employee number, so its Init works
    // with pracX_ 0 even if this one belonged to a single employee.
    forms::Desktop& d = desktop();
    release_form();
    forms::frm_reg(d, Value(kCode));
}

forms::WindowDeclaration fmnemdataWindow()
{
    // The second screen shows the list of a single employee, the first one found in NEMDATA;
    // without an open company there is no window to show.
    const auto one = [](forms::ScreenStage& s) -> QWidget* {
        if (!s.openCompany())
            return nullptr;
        const qint64 ccis = forms::firstEmployeeOf(s, QStringLiteral("NEMDATA"));
        return forms::onMainWindow(s, forms::openRegistered(s, kCode, Value(Decimal(ccis))), 10, 10);
    };
    return forms::registryWindow<fmnemdata>(
        {kCode, kTitleOf, forms::TitleRule::FirstWhenGiven, forms::PassedOn::FirstWhenGiven, kTitle, std::nullopt},
        {forms::mainWindowScreen(kCode, 10, 10), {kCode + QStringLiteral("-2"), one}});
}

}  // namespace dufo::sickness
