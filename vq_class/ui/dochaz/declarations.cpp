// The windows of the attendance class library, and the pictures of its controls: a small window
// that places them on the demo company, and its grid over the demo company's employees with the
// column chooser.
#include "vq_class/ui/dochaz/declarations.h"

#include "forms/ui/desktop.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/dochaz/control_rules.h"
#include "vq_class/ui/dochaz/employee_controls.h"
#include "vq_class/ui/dochaz/fmgrid.h"
#include "vq_class/ui/dochaz/small_controls.h"
#include "vq_class/ui/dochaz/time_controls.h"
#include "vq_class/ui/dochaz/tlbhlavni.h"
#include "vq_class/ui/dochaz/vq_grid.h"
#include "vq_class/ui/dochaz/windows.h"
#include "vq_class/vq_proc.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace dufo::dochaz {

namespace {

// Builds one window holding the library's controls with fixed sample values. Returns null when the
// company cannot be opened or the ZAZNAM cursor cannot be created; a table of reasons that fails
// to open does not stop it.
QWidget* controlsScreen(forms::ScreenStage& s)
{
    if (!s.openCompany())
        return nullptr;
    AppState& app = s.app();
    DataSession& session = app.vq->session();
    // one row with record stamps: created by the signed-in user, changed by an unknown one
    WorkArea* z = session.createCursor(QStringLiteral("ZAZNAM"), {{"UZIVZAL", 'N', 10}, {"DATZAL", 'T'},
                                                                 {"UZIVAKT", 'N', 10}, {"DATAKT", 'T'}});
    if (!z)
        return nullptr;
    const QDateTime at(QDate(2025, 3, 7), QTime(14, 5, 0));
    // The numbers are column positions in the cursor above: 0 UZIVZAL, 1 DATZAL, 2 UZIVAKT, 3
    // DATAKT. The change is stamped three days after the creation, so 7 March 2025 14:05 becomes
    // 10 March 2025 14:05.
    z->append({{0, Value(Decimal(app.uz_cislo))}, {1, Value(at)}, {2, Value(Decimal(99))}, {3, Value(at.addDays(3))}});
    z->goTop();

    forms::Desktop& desktop = s.desktop();
    auto* w = s.own(new QWidget);
    w->setWindowTitle(QStringLiteral("Prvky docházky"));
    auto* bar = new tlbhlavni(desktop, w);

    auto* prichod = new tx_cas(app, w);
    prichod->setValue(730);
    auto* prescas = new tx_hhmm(w);
    prescas->setValue(1245);
    auto* smena = new casy(app, w);
    smena->value1 = 2200;
    smena->value2 = 10600;
    // Init comes after value1 and value2 because they are plain fields: assigning them does not by
    // itself run any code of the control.
    smena->Init();
    auto* podm = new vq_podm(w);
    // Pressing the toggle is what enables the two boxes, through its toggled signal; without it
    // they would show their bounds greyed.
    podm->check1->setChecked(true);
    podm->text1->setText(QStringLiteral("100"));
    podm->text2->setText(QStringLiteral("250"));
    auto* colour = new barva(w);
    colour->setHodnota(barvaHodnota(255, 212, 212));

    auto* prac = new cprac(app, w);
    // povol_nulu and prepocet have to be set before leave() below. Without povol_nulu the number 0
    // could end in the modal picker instead of standing for all employees, and without prepocet
    // the name would not reach the label. The callback holds bare pointers, which is enough
    // because both widgets are children of w.
    prac->povol_nulu = true;
    auto* jmeno = new QLabel(w);
    prac->prepocet = [prac, jmeno] { jmeno->setText(prac->jmeno); };
    prac->setNumber(0);
    prac->leave();
    auto* pracRow = new QHBoxLayout;
    pracRow->addWidget(prac);
    pracRow->addWidget(jmeno, 1);

    // a few reasons of attendance changes (the demo company has none)
    if (openTable(app, QStringLiteral("DUVODY"))) {
        WorkArea* d = session.area(QStringLiteral("DUVODY"));
        // Only an empty table is filled, so building the screen again adds no duplicates. The ids
        // run 1, 2, 3 because id is raised before each use.
        if (d && d->recordCount() == 0) {
            int id = 0;
            for (const char* reason : {"Služební cesta", "Lékař", "Zapomenutá karta"})
                d->append({{0, Value(Decimal(++id))}, {1, Value(QString::fromUtf8(reason))}, {2, Value(true)}});
            // A failed write is reported and the screen is still built.
            if (!d->write())
                app.vq->chyba(1105, d->lastError(), QStringLiteral("DUVODY"), true);
        }
        app.vq->closeReported(session, QStringLiteral("DUVODY"), QStringLiteral("SCREENS"));
    }
    // The list is read only now, after the sample reasons have been written, because Init takes
    // its entries at the moment of the call.
    auto* duvody = new cmbduvodyzmen(app, w);
    duvody->Init();
    auto* stamps = new aktualizace(app, w);
    // nacti() looks the stamps up by this alias, so it must be set first.
    stamps->alias = QStringLiteral("ZAZNAM");
    stamps->nacti();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Příchod"), prichod);
    form->addRow(QStringLiteral("Přesčasy"), prescas);
    form->addRow(QStringLiteral("Směna"), smena);
    form->addRow(QStringLiteral("Středisko"), podm);
    form->addRow(QStringLiteral("Barva"), colour);
    form->addRow(QStringLiteral("Pracovník"), pracRow);
    form->addRow(QStringLiteral("Důvod změny"), duvody);
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(bar);
    layout->addLayout(form);
    layout->addWidget(stamps);
    layout->addStretch(1);
    w->resize(940, 360);
    w->show();
    return w;
}

// The employees in the attendance grid: number, surname, name, birth date, cost centre and the
// salary-to-account switch.
class GridWindow : public frmchild {
public:
    explicit GridWindow(forms::Desktop& d) : frmchild(d)
    {
        setObjectName(QStringLiteral("fmdochaz"));
        setWindowTitle(QStringLiteral("Pracovníci"));
        grid = new vq_grid(app(), this);
        grid->setObjectName(QStringLiteral("grid1"));
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(6, 6, 6, 6);
        box->addWidget(grid);
        resize(720, 360);
    }
    vq_grid* grid;

protected:
    bool usefiles() override { return openTable(app(), QStringLiteral("PRAC")); }
    // Prepares the grid in a fixed order: the session number is published, the columns are listed
    // in laDATA, nastav_data names the table, and only then does the grid's own Init run. The
    // column move comes last, when the columns have been set up.
    bool Init(const QList<Value>&) override
    {
        app().shared_datasession = dataSession();
        const QString prac = QStringLiteral("PRAC");
        grid->laDATA = {{QStringLiteral("CCIS"), prac, 60},
                        {QStringLiteral("CPRI"), prac, 150},
                        {QStringLiteral("CJME"), prac, 100},
                        {QStringLiteral("CNAR"), prac, 90},
                        {QStringLiteral("CSTR"), prac, 150, false},
                        {QStringLiteral("CVYU"), prac, 130}};
        grid->nastav_data(prac);
        // Must be set before the grid's Init below.
        grid->xx_zakaz_sloupcu = true;  // the picture keeps no layout
        grid->Init();
        grid->reorder(QStringLiteral("CPRI"), 1);
        return true;
    }
};

// Opens the company and then the employee window on the stage; null when either fails, which both
// screens below pass on. The window's host is moved to a fixed place so that the picture comes out
// alike each time.
GridWindow* gridWindow(forms::ScreenStage& s)
{
    if (!s.openCompany())
        return nullptr;
    auto* w = forms::openOnStage<GridWindow>(s);
    if (w)
        w->host()->move(10, 10);
    return w;
}

QWidget* gridScreen(forms::ScreenStage& s)
{
    // Hands back the main window, not the grid window, so the picture shows the grid inside its
    // surroundings.
    return gridWindow(s) ? &s.mainWindow() : nullptr;
}

QWidget* fmgridScreen(forms::ScreenStage& s)
{
    GridWindow* w = gridWindow(s);
    if (!w)
        return nullptr;
    // The column is hidden before the chooser's rows are asked for, so that they can take its
    // state into account.
    w->grid->setColumnHidden(3, true);
    WorkArea* rows = w->grid->chooserRows();
    if (!rows)
        return nullptr;
    // Built and shown directly instead of through fmgrid::run, which would wait for the dialog to
    // close and return only a bool. The dialog keeps a reference to rows, so the grid window they
    // come from has to stay open as long as the dialog does.
    auto* d = s.own(new fmgrid(s.app(), *rows, &s.mainWindow()));
    d->show();
    return d;
}

}  // namespace

// Each picture entry pairs a name with the function that builds its widget; the functions are only
// passed here, not called. The picker's declaration comes from the file that defines the picker.
forms::WindowDeclarations dochazWindows()
{
    return {fmvybpracWindow(), forms::pictures(QStringLiteral("dochaz_prvky"), controlsScreen),
            forms::pictures(QStringLiteral("dochaz_vq_grid"), gridScreen),
            forms::pictures(QStringLiteral("fmgrid"), fmgridScreen)};
}

}  // namespace dufo::dochaz
