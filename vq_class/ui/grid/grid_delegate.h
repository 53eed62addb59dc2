#pragma once
// The grid's cell delegates. GridDelegate draws the check box of a logical cell where the
// column's alignment puts it, and toggles it with a click on it or the space bar; the size of a
// text cell is the style's, kept for cells of the same text and look (a column sized to its
// contents repeats them).

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

#include <array>

namespace dufo {

class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QRect checkRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // What the style's size of a text cell depends on.
    struct SizeKey {
        const void* style;
        const void* widget;
        std::array<int, 10> look;  // features, alignment, check, direction, rectangle, decoration, elision
        QFont font;
        QString text;
        bool operator==(const SizeKey& o) const
        {
            return style == o.style && widget == o.widget && look == o.look && text == o.text && font == o.font;
        }
        friend size_t qHash(const SizeKey& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.style, k.widget, qHashRange(k.look.begin(), k.look.end()), k.text);
        }
    };
    mutable QHash<SizeKey, QSize> sizes_;
};

// A column that cannot be changed (the model refuses the edit), drawn greyed.
class GreyedColumn : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace dufo
