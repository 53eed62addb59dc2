/*
 * The window over fmvyuct_ds_logic: a year, two grids on xDS1 and xDS2, and buttons that gather,
 * print or export. The grids are bound straight to the cursors, so what the clerk types is what
 * tiskni later reads. Because gathering destroys and recreates those cursors, vyber unbinds the
 * grids before it and nastav_grid binds them again after. The chosen year is copied into the logic
 * before each action. At the end the window is registered under its code, with a screen for each
 * of its two pages.
 */
#include "tax/pension/ui/fmvyuct_ds.h"

#include "forms/ui/escape.h"
#include "forms/ui/screen_stage.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/period_controls.h"
#include "vq_class/ui/controls/vq_pageframe.h"
#include "vq_class/ui/grid/icolumn.h"
#include "vq_class/ui/grid/vq_grid.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dufo::tax::pension {

namespace {

vq_grid* newGrid(AppState& app, QWidget* parent)
{
    auto* g = new vq_grid(app.vq.get(), parent);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// The plain table view of the month totals before their print.
void ukazObdobi(QWidget* parent, AppState& app, WorkArea& xds2)
{
    QDialog d(parent);
    d.setWindowTitle(QStringLiteral("Období"));
    auto* grid = newGrid(app, &d);
    // This view is for reading only; corrections belong in the grid of the main window.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setRecordSource(&xds2);
    // Unlike the second page of the window, this view also shows the base.
    grid->setColumnCount(4);
    icolumn c{grid};
    c.nastav(1, Value(QStringLiteral("mesic")), Value(QStringLiteral("Měsíc")), Value(Decimal(60)), Value(Decimal(1)), Value(true), Value(true));
    c.nastav(2, Value(QStringLiteral("zaklad")), Value(QStringLiteral("Základ")), Value(Decimal(110)), Value(Decimal(1)), Value(true), Value(true));
    c.nastav(3, Value(QStringLiteral("zalohy")), Value(QStringLiteral("Zálohy")), Value(Decimal(110)), Value(Decimal(1)), Value(true), Value(true));
    c.nastav(4, Value(QStringLiteral("dodatecne")), Value(QStringLiteral("Dodatečné")), Value(Decimal(110)), Value(Decimal(1)), Value(true), Value(true));
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Close, &d);
    QObject::connect(ok, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(grid);
    l->addWidget(ok);
    d.resize(480, 400);
    // exec blocks until the dialog is closed, so the print that follows waits for it. The dialog
    // and its grid are destroyed on return, before the cursor is moved for printing.
    d.exec();
}

}  // namespace

// The base class is built first, which is why app() can already be handed to logic_ here.
fmvyuct_ds::fmvyuct_ds(forms::Desktop& desktop) : frmchild(desktop), logic_(app())
{
    setWindowTitle(QStringLiteral("Vyúčtování pojistného na důchodové spoření"));
    setHelpTopic(300);
    auto button = [this](const QString& caption, const QString& name) {
        auto* b = new vq_commandbutton(caption, this);
        // The object name is the key by which the method button finds the widget later, so
        // renaming one affects those lookups.
        b->setObjectName(name);
        return b;
    };
    rok1_ = new dufo::rok(this);
    rok1_->setObjectName(QStringLiteral("Rok1"));
    rok1_->setRange(fmvyuct_ds_logic::kRokOd, fmvyuct_ds_logic::kRokDo);
    QPushButton* vybrat = button(QStringLiteral(" vybrat"), QStringLiteral("vybrat"));
    QPushButton* tisk = button(QStringLiteral(" tisk"), QStringLiteral("tisk"));
    QPushButton* xml = button(QStringLiteral(" XML"), QStringLiteral("xml"));
    xml->setToolTip(QStringLiteral("Uložit soubor ve tvaru XML"));
    QPushButton* konec = button(QStringLiteral(" konec"), QStringLiteral("konec"));
    forms::escapeClicks(*this, *konec);

    stranky_ = new vq_pageframe(this);
    grid1_ = newGrid(app(), stranky_);
    grid2_ = newGrid(app(), stranky_);
    stranky_->addTab(grid1_, QStringLiteral("Pracovníci"));
    stranky_->addTab(grid2_, QStringLiteral("Období"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Rok:"), this));
    top->addWidget(rok1_);
    top->addSpacing(12);
    top->addWidget(vybrat);
    top->addStretch(1);
    top->addWidget(tisk);
    top->addWidget(xml);
    top->addWidget(konec);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(stranky_, 1);
    setMinimumSize(720, 420);

    // Connected after setRange, so the clamping done there does not reach the logic; Init sets the
    // first real year.
    connect(rok1_, &QSpinBox::valueChanged, this, [this](int v) { logic_.rok = v; });
    connect(vybrat, &QPushButton::clicked, this, &fmvyuct_ds::vyber);
    connect(tisk, &QPushButton::clicked, this, [this] { tiskni(false); });
    connect(xml, &QPushButton::clicked, this, [this] { tiskni(true); });
    connect(konec, &QPushButton::clicked, this, [this] { release_form(); });
    // Hands the month view to the logic as a callback, so the logic needs no widgets of its own.
    // It captures this and is valid only while the window lives.
    prohlizeni = [this](WorkArea& x) { ukazObdobi(this, app(), x); };
}

QPushButton* fmvyuct_ds::button(const QString& name) const { return findChild<QPushButton*>(name); }

bool fmvyuct_ds::Init(const QList<Value>&)
{
    logic_.Init();
    rok1_->setValue(logic_.rok);
    // The spin box keeps its value within 2010 to 2019, so the year is read back: a proposed 2022
    // becomes 2019. The change signal alone would not do, because none is sent when the clamped
    // value equals the one already shown.
    logic_.rok = rok1_->value();
    nastav_grid();
    return true;
}

// Binds whichever cursors the session holds at this moment, so it has to run again after each
// vyber. The base and the month flags have no column here and cannot be corrected in the window.
void fmvyuct_ds::nastav_grid()
{
    const auto sloupec = [](icolumn& c, int n, const char* source, const char* caption, int width, bool readOnly) {
        // Field names are plain ASCII, while the captions carry Czech letters and must be read as
        // UTF-8.
        c.nastav(n, Value(QString::fromLatin1(source)), Value(QString::fromUtf8(caption)), Value(Decimal(width)),
                 Value(Decimal(3)), Value(true), Value(readOnly));
    };
    grid1_->setRecordSource(logic_.xds1());
    grid1_->setColumnCount(6);
    icolumn c1{grid1_};
    sloupec(c1, 1, "ccis", "Č.prac.", 70, true);
    sloupec(c1, 2, "cpri", "Příjmení", 160, false);
    sloupec(c1, 3, "cjme", "Jméno", 110, false);
    sloupec(c1, 4, "duch_sml", "Č.smlouvy", 100, false);
    sloupec(c1, 5, "zalohy", "Zálohy", 100, false);
    sloupec(c1, 6, "dodatecne", "Dodatečné", 100, false);
    grid2_->setRecordSource(logic_.xds2());
    grid2_->setColumnCount(3);
    icolumn c2{grid2_};
    sloupec(c2, 1, "mesic", "Měsíc", 60, true);
    sloupec(c2, 2, "zalohy", "Zálohy", 110, false);
    sloupec(c2, 3, "dodatecne", "Dodatečné", 110, false);
}

void fmvyuct_ds::vyber()
{
    // The grids let go of the cursors first; logic_.vyber closes them, and a grid still bound
    // would point at a closed one.
    grid1_->setRecordSource(nullptr);
    grid2_->setRecordSource(nullptr);
    logic_.rok = rok1_->value();
    logic_.vyber();
    // Runs whatever vyber returned: after a failed query the earlier cursors still exist and are
    // shown again.
    nastav_grid();
    stranky_->setCurrentIndex(0);
    grid1_->setFocus();
}

void fmvyuct_ds::tiskni(bool soubor)
{
    // a cell being edited is taken first
    if (QWidget* f = focusWidget())
        f->clearFocus();
    // Tabs count from 0 and the logic counts pages from 1, so the second tab gives 2.
    const int stranka = stranky_->currentIndex() + 1;
    logic_.rok = rok1_->value();
    logic_.tiskni(soubor, stranka, prohlizeni);
    (stranka == 2 ? grid2_ : grid1_)->refresh();
    (stranka == 2 ? grid2_ : grid1_)->setFocus();
}

forms::WindowDeclarations pensionWindows()
{
    const QString code = QStringLiteral("FMVYUCT_DS");
    return {forms::registryWindow<fmvyuct_ds>(
        {code, QStringLiteral("Vyúčtování pojistného na důchodové spoření")},
        forms::pageScreens(code, 2, [code](forms::ScreenStage& s, int page) -> QWidget* {
            // Without an open company or the window itself there is nothing to show, and null is
            // returned.
            if (!s.openCompany())
                return nullptr;
            auto* w = static_cast<fmvyuct_ds*>(forms::openRegistered(s, code));
            if (!w)
                return nullptr;
            w->vyber();
            // The page is chosen after vyber because vyber always switches back to the first tab.
            w->stranky()->setCurrentIndex(page - 1);
            return forms::frameOf(w);
        }))};
}

}  // namespace dufo::tax::pension
