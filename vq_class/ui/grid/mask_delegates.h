#pragma once
// Cells shown and typed by a picture mask, for grid columns over number fields:
//   PeriodDelegate   a period YYYYMM as "9999/99" (an empty or zero period blank);
//   NumberDelegate   a number by its mask ("99 999 999.99", "999"), typed with a comma or a point.
//
//     grid->setItemDelegateForColumn(0, new PeriodDelegate(grid));
//     grid->setItemDelegateForColumn(1, new NumberDelegate(QStringLiteral("99 999 999.99"), grid));

#include "vq_class/ui/grid/grid_delegate.h"

#include <QString>

namespace dufo {

// A period number as YYYY/MM; empty for zero or less.
QString periodText(qint64 n);

class PeriodDelegate : public GridDelegate {
public:
    using GridDelegate::GridDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

class NumberDelegate : public GridDelegate {
public:
    NumberDelegate(const QString& mask, QObject* parent);
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QString mask_;
    int places_ = 0;
    int whole_ = 0;
};

}  // namespace dufo
