/*
 * Limits typing to a decimal number and converts between the text and a Decimal.
 */
#include "settings/ui/codelists/number_box.h"

#include <QRegularExpressionValidator>

namespace dufo::codelists {

NumberBox::NumberBox(int digits, int decimals, QWidget* parent) : vq_tbox(parent), decimals_(decimals)
{
    QString pattern = QStringLiteral("\\d{0,%1}").arg(digits);
    // For 9 digits and 2 decimals, "12,5" and "12." are accepted and "1,234" is not.
    if (decimals > 0)
        pattern += QStringLiteral("([,.]\\d{0,%1})?").arg(decimals);
    setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    setAlignment(Qt::AlignRight);
    const int chars = digits + (decimals > 0 ? decimals + 1 : 0);
    setMaximumWidth(fontMetrics().horizontalAdvance(QString(chars + 2, u'9')) + 12);
}

Decimal NumberBox::value() const
{
    // Text that does not parse counts as 0.
    return Decimal::parse(text()).value_or(Decimal(0));
}

void NumberBox::setValue(const Decimal& value)
{
    setText(value.format(decimals_, false));
}

}  // namespace dufo::codelists
