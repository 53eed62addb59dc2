#pragma once
// What the two benefit dialogs share: their title, the disabled choice of the six benefit kinds
// with the notification's kind marked, and the read-only boxes of the notification's values.

#include <QDate>
#include <QString>

class QLineEdit;
class QWidget;

namespace dufo {
class vq_optiongroup;
}

namespace dufo::sickness {

inline const QString kBenefitDialogTitle = QStringLiteral("Zadej pracovníka k importu  dávky v nemoc. pojištění");

// The six kinds, disabled, the one of `tagg` ("OSE", "PPM") chosen.
vq_optiongroup* benefitKindsChoice(QWidget* parent, const QString& tagg);

// A read-only box showing a text or a date (DD.MM.YYYY; the empty date blank).
QLineEdit* shownText(QWidget* parent, const QString& text, int characters);
QLineEdit* shownDate(QWidget* parent, const QDate& date);

}  // namespace dufo::sickness
