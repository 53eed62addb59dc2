/*
 * Shows the product table and the bakery line table in editable grids, so that the user can assign
 * line numbers. The constructors only build the widgets; Init finds the table in the shared
 * session, binds it to the grid and sets the columns, and returns false when the table is not
 * open. In the product dialog a double-click also writes the number from the box above the grid,
 * and for this the grids do not start editing on a double-click.
 */
#include "linecosting/costing/ui/fmkeru_dialogs.h"

#include "forms/ui/pickers/picker_widgets.h"
#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "vq_class/vq_proc.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace dufo::linecosting {

namespace {

// n counts from 1, while the grid's signals and doplnit count columns from 0. The caption is read
// as UTF-8 because of its accents; source and mask are plain Latin-1. An empty mask is the
// default.
void column(vq_grid& g, int n, const char* source, const char* caption, int width, bool readOnly, const char* mask = "")
{
    GridColumn c;
    c.source = QString::fromLatin1(source);
    c.caption = QString::fromUtf8(caption);
    c.width = width;
    c.readOnly = readOnly;
    c.mask = QString::fromLatin1(mask);
    g.setColumn(n, c);
}

// Typed into a cell, double-click kept for the window's own use.
void editable(vq_grid& g)
{
    // DoubleClicked is left out on purpose of the dialog: with it, a double-click on a line cell
    // would open an editor as well as call doplnit.
    g.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                      | QAbstractItemView::SelectedClicked);
}

}  // namespace

fmkeru_cenik::fmkeru_cenik(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Zadání linek k výrobkům"));
    linka_ = new pickers::MaskBox(QStringLiteral("999"), this);
    linka_->setText(QStringLiteral("0"));
    // Room for five digits although the mask takes three, plus 12 pixels.
    linka_->setFixedWidth(linka_->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 12);
    linka_->setAlignment(Qt::AlignRight);
    grid_ = new vq_grid(app.vq.get(), this);
    editable(*grid_);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Dvojklikem doplnit linku:"), this));
    top->addWidget(linka_);
    top->addStretch(1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addWidget(grid_, 1);
    pickers::keepFirstSize(*this, 560, 420);
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { doplnit(i.column()); });
    // Every heading but the unit's sorts by its tag.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Section 2, counted from 0, is the unit column "cjme". The other sections go to reorder
        // under their own number, so the column order must match what reorder expects.
        if (section != 2)
            grid_->reorder(section, true);
    });
}

bool fmkeru_cenik::Init(const QList<Value>&)
{
    // Looked up here and not in the constructor; without the table the dialog refuses to start.
    WorkArea* zir = session().area(QStringLiteral("ZIR_CEN"));
    if (!zir)
        return false;
    grid_->setRecordSource(zir);
    grid_->setColumnCount(6);
    // Number, name and unit are read-only, as t_zirw maintains them from the bakery's data. The
    // three line columns can be typed into.
    column(*grid_, 1, "ccis", "Číslo", 60, true, "9999");
    column(*grid_, 2, "cnaz", "Název výrobku", 190, true);
    column(*grid_, 3, "cjme", "JM", 50, true);
    column(*grid_, 4, "linka", "Linka", 60, false, "999");
    column(*grid_, 5, "linka1", "Linka1-evid.", 80, false, "999");
    column(*grid_, 6, "linka2", "Linka2-evid.", 80, false, "999");
    grid_->refresh();
    return true;
}

void fmkeru_cenik::doplnit(int column)
{
    // Indexed by column less 3: column 4 gives index 1, which is LINKA1. The order must follow the
    // grid's columns.
    static const char* const fields[] = {"LINKA", "LINKA1", "LINKA2"};
    WorkArea* zir = grid_->recordSource();
    // Double-clicks outside the three line columns, or with no current record, do nothing.
    if (!zir || column < 3 || column > 5 || zir->eof())
        return;
    // Keeps the number within the three digits the column shows; an input of 0 clears the
    // assignment.
    const qint64 linka = std::clamp<qint64>(linka_->number(), 0, 999);
    // The record is released right after a successful write, so other workstations can change it
    // while the dialog stays open.
    if (zir->replace(QString::fromLatin1(fields[column - 3]), Value(Decimal(linka))))
        zir->unlockRecord(std::uint32_t(zir->recno()));
    grid_->refresh();
}

fmkeru_linky::fmkeru_linky(AppState& app, QWidget* parent) : frmmodal(app, parent)
{
    setWindowTitle(QStringLiteral("Převodní tabulka linek z výroby"));
    grid_ = new vq_grid(app.vq.get(), this);
    editable(*grid_);
    auto* box = new QVBoxLayout(this);
    box->addWidget(grid_, 1);
    pickers::keepFirstSize(*this, 520, 380);
}

// The payroll line is the one column open to typing; number and name identify the row. There is no
// double-click filling here.
bool fmkeru_linky::Init(const QList<Value>&)
{
    WorkArea* zir = session().area(QStringLiteral("ZIR_LINKY"));
    if (!zir)
        return false;
    grid_->setRecordSource(zir);
    grid_->setColumnCount(3);
    column(*grid_, 1, "cislo", "Číslo", 60, true, "9999");
    column(*grid_, 2, "popis", "Název linky", 300, true);
    column(*grid_, 3, "linka", "Linka-mzdy", 90, false, "999");
    grid_->refresh();
    return true;
}

}  // namespace dufo::linecosting
