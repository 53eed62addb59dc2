#include "vq_class/ui/grid/vq_grid.h"

#include "vq_class/grid/grid_sort.h"
#include "vq_class/ui/grid/grid_delegate.h"
#include "vq_class/vq_proc.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace dufo {

vq_grid::vq_grid(vq_proc* vq, QWidget* parent) : QTableView(parent), vq_(vq), model_(new GridModel(this))
{
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(17);
    verticalHeader()->setMinimumSectionSize(10);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
}

vq_grid::~vq_grid() = default;

void vq_grid::setRecordSource(WorkArea* area)
{
    model_->setArea(area);
    refresh();
}

void vq_grid::setColumnCount(int n)
{
    model_->setColumnCount(n);
}

void vq_grid::setColumn(int n, const GridColumn& column)
{
    if (n < 1 || n > model_->columnCount())
        return;
    model_->setColumn(n - 1, column);
    setColumnWidth(n - 1, column.width);
}

int vq_grid::relativeRow() const
{
    const QModelIndex cur = currentIndex();
    if (!cur.isValid())
        return 0;
    const int top = rowAt(0);
    return top < 0 ? 0 : cur.row() - top;
}

void vq_grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid() || (previous.isValid() && current.row() == previous.row()))
        return;
    WorkArea* a = model_->area();
    if (!a)
        return;
    auto rec = model_->recnoAt(current.row());
    if (rec && a->recno() == *rec && !a->eof())
        return;
    const bool moved = model_->leaveRow() && (rec || (rec = model_->recnoAt(current.row())))
                       && a->go(*rec);
    if (!moved && previous.isValid()) {
        // the row could not be left (its buffered changes were not written): stay on it
        following_ = true;
        setCurrentIndex(previous);
        following_ = false;
    }
}

void vq_grid::showCurrent(int screenRow)
{
    WorkArea* a = model_->area();
    if (!a || a->eof()) {
        following_ = true;
        setCurrentIndex({});
        following_ = false;
        return;
    }
    auto row = model_->rowOf(a->recno());
    if (!row)
        return;
    // the record's row placed `screenRow` rows below the top, as far as the grid can scroll
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(std::clamp(*row - screenRow, bar->minimum(), bar->maximum()));
    following_ = true;
    const int col = std::max(0, currentIndex().column());
    setCurrentIndex(model_->index(*row, std::min(col, std::max(0, model_->columnCount() - 1))));
    following_ = false;
}

void vq_grid::refresh()
{
    const int screenRow = relativeRow();
    if (model_->rows() && !model_->rows()->canPeek()) {
        // the row buffer holds changes: finding rows again would write them; the current row
        // is read again and the rest stays as shown
        model_->invalidateCurrent();
        showCurrent(screenRow);
        return;
    }
    model_->reload();
    updateGeometries();
    showCurrent(screenRow);
    viewport()->update();
}

void vq_grid::reorder(int column, bool ascending)
{
    WorkArea* a = model_->area();
    if (!a || column < 0 || column >= model_->columnCount())
        return;
    if (a->eof()) {
        if (vq_)
            vq_->wait(QStringLiteral("Tabulka neobsahuje záznamy ... "));
        return;
    }
    const int screenRow = relativeRow();
    const QString field = gridSourceField(model_->column(column).source);
    const auto tag = gridSortTag(a->table().tags(), field);
    if (!tag) {
        if (vq_)
            vq_->wait(QStringLiteral("Data nelze přetřídit ... "), 5000);
        return;
    }
    // the rows are found again in the new order: a row buffer is written first, as a move would
    if (!model_->leaveRow())
        return;
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    const qint64 recno = a->recno();
    a->setOrder(*tag, !ascending);
    if (a->recno() != recno || a->eof())
        a->go(recno);
    model_->reload();
    updateGeometries();
    showCurrent(screenRow);
    model_->setSortedColumn(column);
    setUpdatesEnabled(updates);
}

void vq_grid::sortOnHeaderClick(bool on)
{
    disconnect(headerClicks_);
    if (on)
        headerClicks_ = connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
                                [this](int section) { reorder(section, true); });
}

void vq_grid::frm_resize()
{
    QWidget* c = parentWidget();
    if (!c)
        return;
    // a page of a page frame is the grid's container: its size is the page's
    resize(gridExtent(c->width(), x(), ods_vlevo), gridExtent(c->height(), y(), ods_dole));
}

void vq_grid::search(int column)
{
    WorkArea* a = model_->area();
    if (!onSearch || !a || column < 0 || column >= model_->columnCount())
        return;
    const GridColumn& c = model_->column(column);
    const int f = model_->fieldOf(column);
    const QString type = f >= 0 ? QString(QLatin1Char(a->fields()[f].type)) : QString();
    const QString field = f >= 0 ? a->fields()[f].name : gridSourceField(c.source).toUpper();
    const int dot = c.source.indexOf(QLatin1Char('.'));
    const QString alias = f < 0 && dot > 0 ? c.source.left(dot).trimmed().toUpper() : a->alias();
    onSearch(field, type, c.mask, c.format, alias);
}

void vq_grid::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && vyber
        && state() != QAbstractItemView::EditingState) {
        vyber();
        return;
    }
    QTableView::keyPressEvent(event);
}

void vq_grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (vyber && indexAt(event->position().toPoint()).isValid()) {
        vyber();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void vq_grid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        const QModelIndex i = indexAt(event->position().toPoint());
        if (i.isValid()) {
            setCurrentIndex(i);
            search(i.column());
        }
        return;
    }
    QTableView::mousePressEvent(event);
}

}  // namespace dufo
