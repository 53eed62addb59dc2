#pragma once
// The grid's cell delegates. GridDelegate draws the check box of a logical cell where the
// column's alignment puts it, and toggles it with a click on it or the space bar.

#include <QStyledItemDelegate>

namespace dufo {

class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QRect checkRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// A column that cannot be changed (the model refuses the edit), drawn greyed.
class GreyedColumn : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace dufo
