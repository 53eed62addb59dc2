/*
 * Builds the display-only controls of the benefit dialogs. Dates are formatted by shownDate and
 * then shown through shownText, so both kinds of box look and behave alike.
 */
#include "sickness/imports/ui/benefit_widgets.h"

#include "sickness/imports/benefit_dialogs.h"
#include "vq_class/ui/controls/base_controls.h"

#include <QLineEdit>

namespace dufo::sickness {

vq_optiongroup* benefitKindsChoice(QWidget* parent, const QString& tagg)
{
    auto* kinds = new vq_optiongroup(Qt::Vertical, parent);
    for (const QString& kind : benefitKinds())
        kinds->addOption(kind);
    kinds->setValue(benefitKindIndex(tagg) + 1);
    kinds->setEnabled(false);
    return kinds;
}

QLineEdit* shownText(QWidget* parent, const QString& text, int characters)
{
    auto* box = new vq_tbox(parent);
    box->setReadOnly(true);
    box->setText(text.trimmed());
    box->setCursorPosition(0);
    // Three quarters of the width of that many letters M, plus 12 pixels: 10 characters at 12
    // pixels each give 120 * 3 / 4 + 12 = 102.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('M'))) * 3 / 4 + 12);
    return box;
}

QLineEdit* shownDate(QWidget* parent, const QDate& date)
{
    return shownText(parent, date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString(), 10);
}

}  // namespace dufo::sickness
