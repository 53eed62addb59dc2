// The company choice.
#include "settings/ui/companies/fmfirmy.h"

#include "forms/ui/escape.h"
#include "settings/ui/companies/declarations.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "settings/companies/company_list.h"
#include "settings/ui/companies/fmfedit.h"
#include "settings/companies/company.h"
#include "forms/ui/buttons.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/icolumn.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/ui/controls/vq_nastform.h"
#include "vq_class/vq_proc.h"
#include "forms/ui/screen_stage.h"
#include "platform/ui/standard_icons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo {

namespace {

// The button can be reached with Tab, but a mouse click does not move the focus to it.
forms::cmdbutton* pictureButton(QWidget* parent, QStyle::StandardPixmap pixmap, const QString& tip)
{
    auto* b = new forms::cmdbutton(parent);
    b->setIcon(ui::standardIcon(parent, pixmap));
    b->setToolTip(tip);
    b->setIconSize(QSize(20, 20));
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

}  // namespace

// The Esc handler is registered before konec_ exists. That works because the lambda reads the
// member only when the key is pressed.
fmfirmy::fmfirmy(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    // Esc is "Konec"; the close box closes without a choice
    forms::onEscape(*this, [this] { konec_->click(); });
    setWindowTitle(QStringLiteral("VQ-Dufo - výběr firmy"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setProperty("helpTopic", 100);

    grid_ = new vq_grid(app.vq.get(), this);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // The grid's own choice and the "Vyber" button run the same method, so both follow the same
    // rule for closing.
    grid_->vyber = [this] { vyber(); };

    vyber_ = new QPushButton(QStringLiteral("Vyber"), this);
    vyber_->setAutoDefault(false);
    connect(vyber_, &QPushButton::clicked, this, &fmfirmy::vyber);
    nova_ = pictureButton(this, QStyle::SP_FileIcon, QStringLiteral("Nová firma"));
    connect(nova_, &QToolButton::clicked, this, [this] { edit(1); });
    upravit_ = pictureButton(this, QStyle::SP_FileDialogDetailedView, QStringLiteral("Upravit firmu"));
    connect(upravit_, &QToolButton::clicked, this, [this] { edit(2); });
    smazat_ = pictureButton(this, QStyle::SP_TrashIcon, QStringLiteral("Smazat firmu"));
    connect(smazat_, &QToolButton::clicked, this, [this] { edit(3); });
    konec_ = new QPushButton(QStringLiteral("Konec"), this);
    konec_->setAutoDefault(false);
    connect(konec_, &QPushButton::clicked, this, &fmfirmy::konec);

    auto* bar = new QHBoxLayout;
    bar->addWidget(vyber_);
    bar->addSpacing(12);
    bar->addWidget(nova_);
    bar->addWidget(upravit_);
    bar->addWidget(smazat_);
    bar->addStretch(1);
    bar->addWidget(konec_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(grid_, 1);
    layout->addLayout(bar);
    resize(460, 320);
    setMinimumSize(460, 300);
}

// The dialog does not open the list itself. If the caller has not done so, a message is shown and
// false is returned, so nastav() can count on the area.
bool fmfirmy::usefiles()
{
    if (!session().area(kCompanyListAlias)) {
        app().vq->oznam(QStringLiteral("Seznam firem není otevřen."));
        return false;
    }
    return true;
}

bool fmfirmy::Init(const QList<Value>&)
{
    vq_nastform(*this);
    nastav();
    return true;
}

// Used at the start and again after a new company, when the grid has been detached and the list
// may have been reopened. The area is therefore looked up anew and the columns are set again.
void fmfirmy::nastav()
{
    WorkArea* list = session().area(kCompanyListAlias);
    session().select(kCompanyListAlias);
    grid_->setRecordSource(list);
    grid_->setColumnCount(2);
    icolumn c{grid_};
    c.nastav(1, Value(QStringLiteral("firmy.nazev")), Value(QStringLiteral("Název firmy")), Value(280), Value(0),
             Value(true), Value(true));
    // The period is stored as a number such as 202405 and shown as "2024/05": the first four
    // characters, a slash and the last two. A period of 0 is shown as an empty text.
    c.nastav(2,
             Value(QStringLiteral("IIF(firmy.obdobi = 0, \"\", LEFT(STR(firmy.obdobi, 6), 4) + \"/\" + "
                                  "RIGHT(STR(firmy.obdobi, 6), 2))")),
             Value(QStringLiteral("Období")), Value(80), Value(2), Value(true), Value(true));
    // The row is positioned before the refresh, so the grid is drawn with the active company as
    // the current one.
    standOnActiveCompany(app());
    grid_->refresh();
    grid_->setFocus();
}

void fmfirmy::vyber()
{
    // The dialog stays open when vyberFirmu() returns false, so another row can be tried.
    if (vyberFirmu(app()))
        accept();
}

void fmfirmy::edit(int action)
{
    switch (action) {
    case 1: {
        // Set before the dialog is constructed, so that it works in this window's session and sees
        // the same list and current row.
        app().shared_datasession = dataSession();
        fmfedit dialog(app(), this);
        // The grid lets go of the list before the dialog runs, since saving a new company closes
        // that area and the grid would still refer to it.
        grid_->setRecordSource(nullptr);
        dialog.run({Value(true)});
        // the new company's filling closes and reopens the list
        if (!session().area(kCompanyListAlias))
            app().vq->use(kCompanyListAlias, companyListFile(app()));
        // Runs whether or not a company was saved, because the grid has been detached in both
        // cases. It also refreshes and sets the focus, so the common ending below is skipped.
        nastav();
        return;
    }
    case 2:
        // Without a usable current company the rename ends here, before the shared session is set
        // or a dialog is made.
        if (!companyOrRefuse(app()))
            return;
        app().shared_datasession = dataSession();
        {
            // The inner block destroys the dialog before the grid is refreshed.
            fmfedit dialog(app(), this);
            dialog.run({Value(false)});
        }
        break;
    case 3:
        smazFirmu(app());
        break;
    default:
        return;
    }
    // Rename and delete leave the grid bound to the list, so a redraw is enough and the columns
    // need not be set again.
    grid_->refresh();
    grid_->setFocus();
}

// accept() also ends vyber(), so the dialog result alone does not tell a chosen company from a
// request to end the program. The window stays open if ukoncitProgram() returns false.
void fmfirmy::konec()
{
    if (ukoncitProgram(app()))
        accept();
}

void runFmfirmy(AppState& app, bool atStart)
{
    // The service object's session is handed over before the window is constructed, as that is
    // where the list is open.
    app.shared_datasession = app.vq->datses;
    fmfirmy dialog(app);
    dialog.run({Value(atStart)});
}

// The choice over the demo installation's company list.
forms::WindowDeclaration fmfirmyWindow()
{
    return forms::pictures(QStringLiteral("fmfirmy"), [](forms::ScreenStage& s) -> QWidget* {
        // The table is opened first because usefiles() refuses to go on without it. If it cannot
        // be opened, there is no window to show.
        if (!openTable(s.app(), kCompanyListAlias))
            return nullptr;
        return forms::showPrepared(s.own(new fmfirmy(s.app(), &s.mainWindow())), {Value(false)});
    });
}

}  // namespace dufo
