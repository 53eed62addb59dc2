// The pictures of the attendance library's grid and column chooser.
#include "shell/ui/screens/dochaz_grid_screens.h"

#include "forms/ui/desktop.h"
#include "shell/ui/screens/stage.h"
#include "vq_class/ui/dochaz/fmgrid.h"
#include "vq_class/ui/dochaz/vq_grid.h"
#include "vq_class/ui/dochaz/windows.h"
#include "vq_class/vq_proc.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace dufo::screens {
namespace {

// The employees in the attendance grid: number, surname, name, birth date, cost centre and the
// salary-to-account switch.
class GridWindow : public dochaz::frmchild {
public:
    explicit GridWindow(forms::Desktop& d) : dochaz::frmchild(d)
    {
        setObjectName(QStringLiteral("fmdochaz"));
        setWindowTitle(QStringLiteral("Pracovníci"));
        grid = new dochaz::vq_grid(app(), this);
        grid->setObjectName(QStringLiteral("grid1"));
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(6, 6, 6, 6);
        box->addWidget(grid);
        resize(720, 360);
    }
    dochaz::vq_grid* grid;

protected:
    bool usefiles() override { return openTable(app(), QStringLiteral("PRAC")); }
    bool Init(const QList<Value>&) override
    {
        // The session is handed over first, before the grid is given its columns and its table.
        app().shared_datasession = dataSession();
        const QString prac = QStringLiteral("PRAC");
        // The order of these entries matters to fmgridScreen, which hides a column by its index.
        grid->laDATA = {{QStringLiteral("CCIS"), prac, 60},
                        {QStringLiteral("CPRI"), prac, 150},
                        {QStringLiteral("CJME"), prac, 100},
                        {QStringLiteral("CNAR"), prac, 90},
                        {QStringLiteral("CSTR"), prac, 150, false},
                        {QStringLiteral("CVYU"), prac, 130}};
        grid->nastav_data(prac);
        // The switch has to be set before the grid's Init call on the next line, and the sorting
        // comes last, once the columns and the table are known to the grid.
        grid->xx_zakaz_sloupcu = true;  // the picture keeps no layout
        grid->Init();
        grid->reorder(QStringLiteral("CPRI"), 1);
        return true;
    }
};

GridWindow* gridWindow(Stage& s)
{
    if (!s.openCompany())
        return nullptr;
    auto* desktop = s.own(new forms::Desktop(s.app(), {}, &s.mainWindow()));
    auto* w = new GridWindow(*desktop);
    // The window is not handed to the stage, so a failed open has to delete it here. The desktop
    // already belongs to the stage and stays there.
    if (!w->open()) {
        delete w;
        return nullptr;
    }
    w->host()->move(10, 10);
    return w;
}

}  // namespace

QWidget* dochazGridScreen(Stage& s)
{
    // The grid window lies inside the main window, so its pointer serves here just as a sign of
    // success and the whole main window is the picture.
    return gridWindow(s) ? &s.mainWindow() : nullptr;
}

QWidget* fmgridScreen(Stage& s)
{
    GridWindow* w = gridWindow(s);
    if (!w)
        return nullptr;
    // Indexes count from 0, so 3 is CNAR in the order of laDATA. Hiding it before chooserRows is
    // called lets the chooser's rows be made with one column already hidden.
    w->grid->setColumnHidden(3, true);
    WorkArea* rows = w->grid->chooserRows();
    if (!rows)
        return nullptr;
    // The chooser takes the rows by reference, and they come from the grid, so the grid window has
    // to stay open behind it.
    auto* d = s.own(new dochaz::fmgrid(s.app(), *rows, &s.mainWindow()));
    d->show();
    return d;
}

}  // namespace dufo::screens
