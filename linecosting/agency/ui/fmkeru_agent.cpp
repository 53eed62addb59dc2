/*
 * Shows the agency workers' hours of one month in an editable upper grid and their two total rows
 * in a read-only lower grid, both bound to result sets of the shared data session.
 * doplneniFakturovanychHodin prepares those sets and then runs the dialog; Init reads the line
 * numbers from them, computes the totals and has sloupce lay out the columns. An edited cell goes
 * straight into ZIR_AGENT1 and spocti then recomputes and redraws. ZIR_AGENT itself is written by
 * ulozitAgenty, on the save button.
 */
#include "linecosting/agency/ui/fmkeru_agent.h"

#include "linecosting/agency/agency.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace dufo::linecosting {

namespace {

const QString kAgent1 = QStringLiteral("ZIR_AGENT1");
const QString kCelk = QStringLiteral("CELK_AGENT1");

QString sloupec(int linka) { return QStringLiteral("L%1").arg(linka, 3, 10, QLatin1Char('0')); }

}  // namespace

void doplneniFakturovanychHodin(AppState& app, int dataSession, int obdobi)
{
    DataSession* s = app.sessions->session(dataSession);
    // Preparation comes before the dialog because Init refuses to start unless both result sets
    // are open in the session.
    if (!s || !pripravAgenty(*app.vq, *s, obdobi))
        return;
    app.shared_datasession = dataSession;
    fmkeru_agent dialog(app, obdobi);
    dialog.run();
}

fmkeru_agent::fmkeru_agent(AppState& app, int obdobi, QWidget* parent) : frmmodal(app, parent), obdobi_(obdobi)
{
    setWindowTitle(QStringLiteral("Zadání fakturace za pracovníky po linkách"));
    obdobiBox_ = new QLineEdit(this);
    obdobiBox_->setReadOnly(true);
    obdobiBox_->setFocusPolicy(Qt::NoFocus);
    obdobiBox_->setMaximumWidth(80);
    horni_ = new vq_grid(app.vq.get(), this);
    dolni_ = new vq_grid(app.vq.get(), this);
    dolni_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dolni_->setFocusPolicy(Qt::NoFocus);
    dolni_->setMaximumHeight(90);
    ulozit_ = new QPushButton(QStringLiteral("Uložit změny"), this);
    import_ = new QPushButton(QStringLiteral("Import z docházky"), this);
    // Dialog buttons are auto-default in Qt, so without this Enter pressed while entering hours
    // could click save or import.
    ulozit_->setAutoDefault(false);
    import_->setAutoDefault(false);
    connect(ulozit_, &QPushButton::clicked, this, &fmkeru_agent::ulozit);
    connect(import_, &QPushButton::clicked, this, &fmkeru_agent::importDochazky);
    // The lower grid scrolls with the upper one.
    connect(horni_->horizontalScrollBar(), &QScrollBar::valueChanged, dolni_->horizontalScrollBar(),
            &QScrollBar::setValue);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Období:"), this));
    top->addWidget(obdobiBox_);
    top->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(import_);
    buttons->addStretch(1);
    buttons->addWidget(ulozit_);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(horni_, 1);
    box->addWidget(dolni_);
    box->addLayout(buttons);
    resize(900, 520);
}

// Returns false when either result set is not open. The line list has to be filled before sloupce
// runs, since poc_linek sets the number and the positions of the columns in both grids.
bool fmkeru_agent::Init(const QList<Value>&)
{
    WorkArea* a1 = session().area(kAgent1);
    WorkArea* celk = session().area(kCelk);
    if (!a1 || !celk)
        return false;
    pole_linek = agentLinky(*a1);
    poc_linek = int(pole_linek.size());
    spocti(true);
    sloupce();
    return true;
}

void fmkeru_agent::sloupce()
{
    WorkArea* a1 = session().area(kAgent1);
    WorkArea* celk = session().area(kCelk);
    horni_->setRecordSource(a1);
    // Four leading columns, one per line, then hours and cost. With three lines the lines take
    // columns 5 to 7, hours 8 and cost 9, which makes 6 + 3 columns.
    horni_->setColumnCount(6 + poc_linek);
    horni_->setColumn(1, {QStringLiteral("CCIS"), QStringLiteral("Číslo"), 60, 1, true, true, QStringLiteral("999999"), {}});
    horni_->setColumn(2, {QStringLiteral("JMENO"), QStringLiteral("Pracovník"), 180, 0, true, true, {}, {}});
    horni_->setColumn(3, {QStringLiteral("AGENT_JM"), QStringLiteral("Firma"), 110, 0, true, true, {}, {}});
    horni_->setColumn(4, {QStringLiteral("AGENT_KC"), QStringLiteral("Kč/hod"), 70, 1, true, true, QStringLiteral("9999.99"), {}});
    for (int i = 0; i < poc_linek; ++i)
        horni_->setColumn(5 + i, {sloupec(pole_linek[i]), QStringLiteral("%1").arg(pole_linek[i], 3, 10, QLatin1Char('0')), 70, 1,
                                  true, false, QStringLiteral("99999.99"), {}});
    horni_->setColumn(5 + poc_linek, {QStringLiteral("HODINY"), QStringLiteral("Hodiny"), 90, 1, true, true, QStringLiteral("9999999.99"), {}});
    horni_->setColumn(6 + poc_linek, {QStringLiteral("NAKLADY"), QStringLiteral("Náklady"), 100, 1, true, true, QStringLiteral("9999999.99"), {}});
    // The writer counts columns from 0 while setColumn counts from 1, so the first line, set up as
    // column 5, arrives here as 4 and gives index 0. Anything outside the line columns is refused,
    // which keeps the worker's data and the computed sums unwritable.
    horni_->gridModel().setCellWriter([this, a1](int column, const Value& value) {
        const int i = column - 4;
        if (i < 0 || i >= poc_linek)
            return false;
        // The value goes into the current row of ZIR_AGENT1; input that is not a number is stored
        // as zero hours.
        if (!a1->replace(sloupec(pole_linek[i]), value.isNumeric() ? value : Value(Decimal(0))))
            return false;
        // Only the edited row needs new sums, but both total rows are recomputed with it.
        spocti(false);
        return true;
    });

    dolni_->setRecordSource(celk);
    // Two leading columns here against four above, so the same line sits two positions further
    // left than in the upper grid.
    dolni_->setColumnCount(4 + poc_linek);
    dolni_->setColumn(1, {QStringLiteral("CCIS"), QStringLiteral("Číslo"), 60, 1, true, true, QStringLiteral("999"), {}});
    dolni_->setColumn(2, {QStringLiteral("JMENO"), QStringLiteral("Součet"), 290, 0, true, true, {}, {}});
    for (int i = 0; i < poc_linek; ++i)
        dolni_->setColumn(3 + i, {sloupec(pole_linek[i]), QStringLiteral("%1").arg(pole_linek[i], 3, 10, QLatin1Char('0')), 70, 1,
                                  true, true, QStringLiteral("99999.99"), {}});
    dolni_->setColumn(3 + poc_linek, {QStringLiteral("HODINY"), QStringLiteral("Hodiny"), 90, 1, true, true, QStringLiteral("9999999.99"), {}});
    dolni_->setColumn(4 + poc_linek, {QStringLiteral("NAKLADY"), QStringLiteral("Náklady"), 100, 1, true, true, QStringLiteral("9999999.99"), {}});
    // Each column of the totals as wide as the matching column above: "Součet" spans the name
    // and the agency's name.
    const auto widths = [this] {
        QHeaderView* h = horni_->horizontalHeader();
        QHeaderView* d = dolni_->horizontalHeader();
        d->resizeSection(0, h->sectionSize(0));
        // The second column also takes in the width of the hourly rate, otherwise the line columns
        // would not stand under their counterparts: 180, 110 and 70 above make 360 here.
        d->resizeSection(1, h->sectionSize(1) + h->sectionSize(2) + h->sectionSize(3));
        // The two extra steps cover the hours and cost columns that follow the lines.
        for (int i = 0; i < poc_linek + 2; ++i)
            d->resizeSection(2 + i, h->sectionSize(4 + i));
    };
    widths();
    // Keeps the grids aligned when the user drags a column edge. Each call of sloupce adds one
    // more such connection, so it is meant to run once per dialog, from Init.
    connect(horni_->horizontalHeader(), &QHeaderView::sectionResized, this, widths);
    horni_->refresh();
    dolni_->refresh();
}

void fmkeru_agent::spocti(bool vse)
{
    // The month is held as year * 100 + month: 202403 is shown as "2024/03".
    obdobiBox_->setText(QStringLiteral("%1/%2").arg(obdobi_ / 100, 4, 10, QLatin1Char('0')).arg(obdobi_ % 100, 2, 10, QLatin1Char('0')));
    // The namespace is spelled out because this method hides the free function of the same name.
    linecosting::spocti(session(), vse);
    // Makes the workers' table the current work area again after the computation, whichever area
    // that left selected.
    session().select(kAgent1);
    horni_->refresh();
    dolni_->gridModel().reload();
    dolni_->refresh();
}

// When the save fails the dialog stays open with the entered hours still in ZIR_AGENT1, so the
// user can try again.
void fmkeru_agent::ulozit()
{
    if (ulozitAgenty(*app().vq, session(), obdobi_))
        accept();
}

void fmkeru_agent::importDochazky()
{
    // The setting cfg_keru_ma decides which attendance source is read; both imports fill the same
    // line columns.
    const bool done = app().cfg_keru_ma ? import_ma(*app().vq, session(), obdobi_, app().startFolder)
                                        : import_zir(*app().vq, session(), obdobi_, app().startFolder);
    session().select(kAgent1);
    // An import can change every row, so the grid model is reloaded and all rows are summed again.
    // After a refused or failed import the grids are left as they are.
    if (done) {
        horni_->gridModel().reload();
        spocti(true);
    }
    horni_->setFocus();
}

}  // namespace dufo::linecosting
