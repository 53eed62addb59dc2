/*
 * Shows the rows describing a grid's columns and lets the user mark which ones are to be visible.
 * It works directly on the caller's work area, so marks set here are in those rows before the
 * dialog is confirmed. Only the confirming button sets llVYBER, and run() returns it to tell the
 * caller whether the choice counts.
 */
#include "vq_class/ui/dochaz/fmgrid.h"

#include "platform/table/engine/workarea.h"
#include "platform/ui/modal.h"
#include "forms/ui/buttons.h"
#include "vq_class/ui/grid/vq_grid.h"
#include "platform/ui/standard_icons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace dufo::dochaz {

// rows is kept by reference and must outlive the dialog.
fmgrid::fmgrid(AppState& app, WorkArea& rows, QWidget* parent) : frmmodal(app, parent), rows_(rows)
{
    setWindowTitle(QStringLiteral("Nastavení mřížky"));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));
    setObjectName(QStringLiteral("fmgrid"));
    label_ = new QLabel(QStringLiteral("Vyberte sloupce, které mají být přístupné v mřížce"), this);

    // The namespace is spelled out because the attendance library has a vq_grid of its own, which
    // the short name could mean.
    grid_ = new dufo::vq_grid(nullptr, this);
    grid_->setObjectName(QStringLiteral("grid1"));
    grid_->horizontalHeader()->hide();
    grid_->setShowGrid(false);
    grid_->setRecordSource(&rows_);
    grid_->setColumnCount(2);
    dufo::GridColumn check;
    check.source = QStringLiteral("ZAPNUTO");
    check.width = 24;
    check.alignment = 2;
    grid_->setColumn(1, check);
    dufo::GridColumn popis;
    popis.source = QStringLiteral("POPIS");
    popis.width = 260;
    popis.alignment = 0;
    popis.readOnly = true;
    grid_->setColumn(2, popis);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    strip_ = new forms::buttons(this);
    strip_->Cmdbutton1->setToolTip(QStringLiteral("Potvrzení výběru sloupců pro zobrazení v mřížce"));
    connect(strip_->Cmdbutton1, &QToolButton::clicked, this, [this] {
        llVYBER = true;
        accept();
    });
    vsechny_ = new forms::cmdbutton(strip_);
    vsechny_->setObjectName(QStringLiteral("vsechny"));
    vsechny_->setIcon(ui::standardIcon(this, QStyle::SP_FileDialogListView));
    vsechny_->setToolTip(QStringLiteral("Označit všechny sloupce mřížky pro zobrazení."));
    // The cast relies on the strip being laid out by a QHBoxLayout; position 1 puts the button
    // right after the strip's first item.
    static_cast<QHBoxLayout*>(strip_->layout())->insertWidget(1, vsechny_);
    connect(vsechny_, &QToolButton::clicked, this, &fmgrid::oznacVse);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(8, 8, 8, 8);
    box->addWidget(label_);
    box->addWidget(grid_, 1);
    box->addWidget(strip_);
    // Wide enough for the label: a label of 400 pixels gives 424, one of 300 gives the minimum
    // 340.
    resize(std::max(340, label_->sizeHint().width() + 24), 320);
}

forms::cmdbutton* fmgrid::potvrdit() const
{
    return strip_->Cmdbutton1;
}

// Sets ZAPNUTO, field 0, to true in the rows from the first to the last, then returns to the
// record it started from. Painting is held back meanwhile so the moving record does not flicker.
void fmgrid::oznacVse()
{
    const bool updates = grid_->updatesEnabled();
    grid_->setUpdatesEnabled(false);
    // 0 marks a start past the last row, where there is no record to return to; the first row is
    // then made current.
    const qint64 recno = rows_.eof() ? 0 : rows_.recno();
    for (bool ok = rows_.goTop(); ok && !rows_.eof(); ok = rows_.skip(1))
        rows_.replace(0, Value(true));
    if (recno > 0)
        rows_.go(recno);
    else
        rows_.goTop();
    grid_->refresh();
    // Restores the earlier setting, which may have been off already.
    grid_->setUpdatesEnabled(updates);
    grid_->setFocus();
}

bool fmgrid::run(AppState& app, WorkArea& rows, QWidget* parent)
{
    fmgrid dialog(app, rows, parent);
    ui::runModal(dialog);
    return dialog.llVYBER;
}

}  // namespace dufo::dochaz
