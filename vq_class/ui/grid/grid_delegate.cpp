/*
 * Draws and toggles the check boxes of a grid, supplies cell sizes and greys out columns. Painting
 * and mouse handling both take the box's place from checkRect, so the clickable area matches what
 * is drawn. Sizes of cells without a picture are kept in sizes_, which the const sizeHint fills as
 * it goes.
 */
#include "vq_class/ui/grid/grid_delegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace dufo {

namespace {

bool isCheckCell(const QModelIndex& index)
{
    // Tests that the model gives a check state at all, not which one: an unchecked cell counts
    // too.
    return index.data(Qt::CheckStateRole).isValid();
}

}  // namespace

QRect GridDelegate::checkRect(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QWidget* w = option.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    QStyleOptionButton box;
    const QSize size = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, w).size();
    // Without a horizontal alignment from the model the box goes to the left. The cell is narrowed
    // by 3 pixels on both sides first: in a cell at x 100, 80 wide, a right-aligned box 13 wide
    // starts at 103 + 74 - 13 = 164.
    const auto align = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
    return QStyle::alignedRect(option.direction, (align ? align : Qt::AlignLeft) | Qt::AlignVCenter, size,
                               option.rect.adjusted(3, 0, -3, 0));
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A size given by the model wins over measuring and is not stored.
    const QVariant given = index.data(Qt::SizeHintRole);
    if (given.isValid())
        return qvariant_cast<QSize>(given);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* w = option.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    // A cell with a picture is measured each time; any other is the same size as a cell of the
    // same text, font, features and geometry seen before.
    if (opt.features & QStyleOptionViewItem::HasDecoration)
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), w);
    // Whatever can alter the measured size has to be in the key, or a stale size would be
    // returned. The font takes part in the comparison but not in the hash, so keys differing only
    // in font share a hash yet stay distinct.
    const SizeKey key{style,
                      w,
                      {int(opt.features), int(opt.displayAlignment), int(opt.checkState), int(opt.direction),
                       opt.rect.width(), opt.rect.height(), int(opt.decorationPosition), int(opt.textElideMode),
                       opt.decorationSize.width(), opt.decorationSize.height()},
                      opt.font,
                      opt.text};
    auto known = sizes_.constFind(key);
    if (known != sizes_.constEnd())
        return *known;
    // Bounds the memory: a new key arriving at 20000 entries empties the store, which then refills
    // from that one.
    if (sizes_.size() >= 20000)
        sizes_.clear();
    return *sizes_.insert(key, style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), w));
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!isCheckCell(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The style draws background, selection and text without its own box, which would otherwise
    // appear a second time beside the one drawn below.
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QWidget* w = option.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    QStyleOptionViewItem check = opt;
    check.rect = checkRect(option, index);
    check.state &= ~QStyle::State_HasFocus;
    check.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    // A box the user may not change is drawn disabled.
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        check.state &= ~QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, w);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (!isCheckCell(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    // The toggle happens on release; a plain press reaches the last branch and is left to the
    // view.
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() != Qt::LeftButton || !checkRect(option, index).contains(me->position().toPoint()))
            return false;
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;  // the double click's second press toggles nothing
    } else if (event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
            return false;
    } else {
        return false;
    }
    const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // Any state other than checked, a partial one included, becomes checked. The model's answer is
    // returned, so a refused change counts as not handled.
    return model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void GreyedColumn::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base call comes first because it fills in the model's own colours, which the greys must
    // then override.
    QStyledItemDelegate::initStyleOption(option, index);
    option->backgroundBrush = QColor(230, 230, 230);
    option->palette.setColor(QPalette::Text, QColor(128, 128, 128));
}

}  // namespace dufo
