#include "vq_class/ui/grid/mask_delegates.h"

#include "platform/value/decimal.h"
#include "platform/value/period.h"
#include "platform/value/runtime.h"
#include "platform/value/value.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace dufo {

QString periodText(qint64 n)
{
    if (n <= 0)
        return QString();
    return Period(int(n)).format();
}

QString PeriodDelegate::displayText(const QVariant& value, const QLocale&) const
{
    bool ok = false;
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    return ok ? periodText(n) : value.toString();
}

QWidget* PeriodDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* e = new QLineEdit(parent);
    e->setInputMask(QStringLiteral("9999/99"));
    return e;
}

void PeriodDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    static_cast<QLineEdit*>(editor)->setText(displayText(index.data(Qt::EditRole), QLocale()));
}

void PeriodDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QString t = static_cast<QLineEdit*>(editor)->text();
    t.remove(QLatin1Char('/'));
    model->setData(index, t.trimmed().toInt(), Qt::EditRole);
}

NumberDelegate::NumberDelegate(const QString& mask, QObject* parent) : GridDelegate(parent), mask_(mask)
{
    const qsizetype dot = mask.indexOf(u'.');
    places_ = dot < 0 ? 0 : int(mask.mid(dot + 1).count(u'9'));
    whole_ = int((dot < 0 ? mask : mask.left(dot)).count(u'9'));
}

QString NumberDelegate::displayText(const QVariant& value, const QLocale&) const
{
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return text;
    const std::optional<Decimal> d = Decimal::parse(text);
    return d ? rt::transform(Value(*d), mask_).trimmed() : text;
}

QWidget* NumberDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* e = new QLineEdit(parent);
    const QString re = places_ > 0 ? QStringLiteral("-?\\d{0,%1}([,.]\\d{0,%2})?").arg(whole_).arg(places_)
                                   : QStringLiteral("-?\\d{0,%1}").arg(whole_);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(re), e));
    e->setAlignment(Qt::AlignRight);
    return e;
}

void NumberDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QString t = displayText(index.data(Qt::EditRole), QLocale());
    t.remove(u' ');
    static_cast<QLineEdit*>(editor)->setText(t);
}

void NumberDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QString t = static_cast<QLineEdit*>(editor)->text().trimmed();
    t.replace(u',', u'.');
    model->setData(index, t, Qt::EditRole);
}

}  // namespace dufo
