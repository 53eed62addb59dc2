// The year and period spinners.
#include "vq_class/ui/controls/period_controls.h"

#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace dufo {

// Spin boxes for a year and for a period, and a from-to pair of them. The controls:: functions
// supply the text form, parsing, stepping and pair rule of a period; the classes here tie them to
// Qt's events. A vq_obdobi reports stepped, left and refreshed, and the pair answers each by
// correcting its other member. A plain setValue() raises none of the three, so after values are
// set from code the pair's rule waits for refresh().
rok::rok(QWidget* parent) : QSpinBox(parent)
{
    // The range comes first: within QSpinBox's default 0 to 99, setValue(2024) would store 99.
    setRange(controls::kRokMin, controls::kRokMax);
    setValue(QDate::currentDate().year());
}

void rok::keyPressEvent(QKeyEvent* e)
{
    switch (controls::rokKey(e->key(), e->modifiers())) {
    case controls::RokKey::FocusPrevious:
        focusNextPrevChild(false);
        return;
    case controls::RokKey::FocusNext:
        focusNextPrevChild(true);
        return;
    case controls::RokKey::StepUp:
        stepBy(1);
        return;
    case controls::RokKey::StepDown:
        stepBy(-1);
        return;
    case controls::RokKey::Default:
        break;
    }
    QSpinBox::keyPressEvent(e);
}

obdobi::obdobi(QWidget* parent) : QSpinBox(parent)
{
    setRange(controls::kObdobiMin, controls::kObdobiMax);
}

QString obdobi::textFromValue(int value) const
{
    return controls::periodText(value);
}

int obdobi::valueFromText(const QString& text) const
{
    const int p = controls::periodFromText(text);
    return p < 0 ? value() : p;
}

QValidator::State obdobi::validate(QString& input, int&) const
{
    static const QRegularExpression shape(QStringLiteral(R"(^\s*\d{0,4}/?\d{0,2}\s*$)"));
    if (!shape.match(input).hasMatch())
        return QValidator::Invalid;
    const int p = controls::periodFromText(input);
    // Intermediate lets the typing go on: a text read as 198912 is below the minimum 199001 but
    // can still be edited into range, while Invalid would refuse the keystroke.
    if (p < 0 || p < minimum() || p > maximum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

vq_obdobi::vq_obdobi(QWidget* parent) : obdobi(parent)
{
    setRange(controls::obdobiLowest(bounds()), controls::obdobiHighest(bounds()));
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        // Enter ends the editing with the focus still here and counts as leaving. When the focus
        // moves to another control, focusOutEvent emits left, so this handler stays quiet.
        if (!hasFocus())
            return;
        emit left();
    });
}

void vq_obdobi::focusInEvent(QFocusEvent* e)
{
    obdobi::focusInEvent(e);
    hodnota = value();
    // The obd_ fields are public and may have changed since construction, so the range is computed
    // anew on each entry.
    setRange(controls::obdobiLowest(bounds()), controls::obdobiHighest(bounds()));
}

void vq_obdobi::focusOutEvent(QFocusEvent* e)
{
    // The base class first takes over the typed text, so receivers of left read the final value().
    obdobi::focusOutEvent(e);
    emit left();
}

QAbstractSpinBox::StepEnabled vq_obdobi::stepEnabled() const
{
    // QSpinBox would disable a direction at the end of its range; here the step functions decide
    // what happens there.
    return StepUpEnabled | StepDownEnabled;
}

void vq_obdobi::stepBy(int steps)
{
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    for (int i = 0; i < std::abs(steps); ++i) {
        hodnota = steps > 0 ? controls::obdobiStepUp(hodnota, bounds()) : controls::obdobiStepDown(hodnota, bounds());
        setValue(hodnota);
        // setValue() clamps to the range, so the next step has to start from what was really
        // stored.
        hodnota = value();
        emit stepped();
    }
    setUpdatesEnabled(updates);
    lineEdit()->selectAll();
}

void vq_obdobi::refresh()
{
    emit refreshed();
}

vq_2obdobi::vq_2obdobi(QWidget* parent)
    : QWidget(parent),
      vq_obdobi1(new vq_obdobi(this)),
      label(new QLabel(QStringLiteral("-"), this)),
      vq_obdobi2(new vq_obdobi(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(vq_obdobi1);
    layout->addWidget(label);
    layout->addWidget(vq_obdobi2);
    layout->addStretch(1);
    for (auto signal : {&vq_obdobi::stepped, &vq_obdobi::left, &vq_obdobi::refreshed}) {
        connect(vq_obdobi1, signal, this, &vq_2obdobi::firstChanged);
        connect(vq_obdobi2, signal, this, &vq_2obdobi::lastChanged);
    }
}

void vq_2obdobi::firstChanged()
{
    int last = vq_obdobi2->value();
    controls::pairFirstChanged(vq_obdobi1->value(), last);
    if (last != vq_obdobi2->value()) {
        vq_obdobi2->setValue(last);
        // hodnota follows the corrected value; otherwise a step could start from the old one.
        vq_obdobi2->hodnota = vq_obdobi2->value();
    }
}

void vq_2obdobi::lastChanged()
{
    int first = vq_obdobi1->value();
    controls::pairLastChanged(first, vq_obdobi2->value());
    if (first != vq_obdobi1->value()) {
        vq_obdobi1->setValue(first);
        vq_obdobi1->hodnota = vq_obdobi1->value();
    }
}

void vq_2obdobi::refresh()
{
    // With 202405 - 202403 the first member's refresh corrects the last, so the second refresh
    // finds the pair in order.
    vq_obdobi1->refresh();
    vq_obdobi2->refresh();
}

combo::combo(QWidget* parent) : vq_combobox(parent) {}

}  // namespace dufo
