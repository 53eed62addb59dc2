/*
 * Ties input controls to values reached through a pair of get and set functions. Each binding
 * function adds a Binding whose show() puts the value into the control, and connects the control's
 * change signal to a handler that calls set and then, through left(), the handler given to
 * onLeave(). The `loading` flag is up while a value is being shown, so that signals caused by
 * showing are not taken for input. A control has to be bound before onLeave() or onEnter() is
 * called for it, as both look its Binding up.
 */
#include "forms/ui/fields/record_controls.h"

#include "platform/value/runtime.h"

#include <QEvent>
#include <QRegularExpressionValidator>

namespace dufo {

namespace {

int placesOf(const QString& mask)
{
    // "999.99" has its point at 3 and 6 characters, so 6 - 3 - 1 = 2 places; "999" has none and
    // gives 0.
    const qsizetype dot = mask.indexOf(u'.');
    return dot < 0 ? 0 : int(mask.size() - dot - 1);
}

// Typed letters become capitals.
class UpperValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // The line edit takes over the changed input. No text is refused, so editingFinished,
        // which needs acceptable input, is not held back.
        input = rt::upper(input);
        return Acceptable;
    }
};

// Runs `action` when the control gets the focus, while `guard` lives.
class FocusIn : public QObject {
public:
    // The filter is a child of the control and goes with it. The guard may go first: the QPointer
    // is then null and the action, which uses the RecordControls, no longer runs.
    FocusIn(QWidget* control, QObject* guard, std::function<void()> action)
        : QObject(control), guard_(guard), action_(std::move(action))
    {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn && guard_)
            action_();
        // The event still reaches the control, after the action, so the control takes the focus
        // with the new value already in it.
        return QObject::eventFilter(watched, e);
    }

private:
    QPointer<QObject> guard_;
    std::function<void()> action_;
};

}  // namespace

QString shownNumber(const Decimal& d, const QString& mask)
{
    return rt::transform(Value(d), mask).trimmed();
}

RecordControls::RecordControls() : guard_(std::make_unique<QObject>()) {}

// guard_ is declared last and so destroyed first: the connections are cut before the bindings go.
RecordControls::~RecordControls() = default;

RecordControls::Binding& RecordControls::add(QWidget* w)
{
    // Bindings are held by pointer, so the reference returned stays good when later controls make
    // the vector grow.
    auto b = std::make_unique<Binding>();
    b->widget = w;
    bindings_.push_back(std::move(b));
    return *bindings_.back();
}

RecordControls::Binding* RecordControls::find(QWidget* w)
{
    for (const auto& b : bindings_)
        if (b->widget == w)
            return b.get();
    return nullptr;
}

void RecordControls::onLeave(QWidget* control, Handler handler)
{
    // A control that is not bound here is passed over silently; a second call replaces the
    // handler.
    if (Binding* b = find(control))
        b->after = std::move(handler);
}

void RecordControls::onEnter(QWidget* control, Handler handler)
{
    Binding* b = find(control);
    if (!b)
        return;
    b->entered = std::move(handler);
    // Every call installs one more filter, so call this once per control.
    new FocusIn(control, guard_.get(), [this, control] {
        Binding* bb = find(control);
        if (!bb || !bb->entered)
            return;
        bb->entered();
        bb->loading = true;
        bb->show();
        bb->loading = false;
    });
}

void RecordControls::left(QWidget* w)
{
    Binding* b = find(w);
    if (b && b->after)
        b->after();
}

void RecordControls::show()
{
    for (const auto& b : bindings_) {
        // The show functions hold plain pointers to their controls, so a control already deleted
        // must be skipped.
        if (!b->widget)
            continue;
        b->loading = true;
        b->show();
        b->loading = false;
    }
}

void RecordControls::setReadOnly(QWidget* control, bool readOnly)
{
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setReadOnly(readOnly);
        // Without focus policy, Tab and clicks pass the box by; StrongFocus, a line edit's usual
        // policy, brings it back. Controls that are not line edits are left alone.
        box->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    }
}

void RecordControls::textBox(vq_tbox* box, bool upper, std::function<QString()> get,
                             std::function<void(const QString&)> set)
{
    if (upper)
        box->setValidator(new UpperValidator(box));
    Binding& b = add(box);
    // Trailing blanks are cut for display only; the property changes when the box hands its text
    // over.
    b.show = [box, get] { box->setText(rt::rtrimBlanks(get())); };
    QObject::connect(box, &QLineEdit::editingFinished, guard_.get(), [this, box, upper, set] {
        Binding* bb = find(box);
        if (!bb || bb->loading || box->isReadOnly())
            return;
        set(upper ? rt::upper(box->text()) : box->text());
        left(box);
    });
}

// The box keeps a reference to `value`, not a copy, as do the overloads below: the variable has to
// outlive the binding.
vq_tbox* RecordControls::text(QWidget* parent, QString& value, int width)
{
    auto* box = new vq_tbox(parent);
    box->setMaxLength(width);
    textBox(box, false, [&value] { return value; }, [&value](const QString& t) { value = t; });
    return box;
}

vq_datum* RecordControls::date(QWidget* parent, QDate& value)
{
    auto* box = new vq_datum(parent);
    dateBox(box, [&value] { return value; }, [&value](const QDate& d) { value = d; });
    return box;
}

vq_tbox* RecordControls::number(QWidget* parent, Decimal& value, const QString& mask)
{
    auto* box = new vq_tbox(parent);
    numberBox(box, mask, [&value] { return value; }, [&value](const Decimal& d) { value = d; });
    return box;
}

vq_tbox* RecordControls::number(QWidget* parent, int& value, const QString& mask)
{
    auto* box = new vq_tbox(parent);
    numberBox(box, mask, [&value] { return Decimal(value); }, [&value](const Decimal& d) { value = d.toInt(); });
    return box;
}

void RecordControls::numberBox(vq_tbox* box, const QString& mask, std::function<Decimal()> get,
                               std::function<void(const Decimal&)> set)
{
    const int places = placesOf(mask);
    const qsizetype dot = mask.indexOf(u'.');
    const int whole = int((dot < 0 ? mask : mask.left(dot)).count(u'9'));
    // For "99 999.99" whole is 5 and places 2: up to 8 digits or blanks, then perhaps a comma or
    // point and up to 2 digits. The 3 extra leave room for blanks between groups. An empty box or
    // "12," matches too, so leaving is not blocked halfway.
    const QString pattern = places > 0 ? QStringLiteral("[0-9 ]{0,%1}([.,][0-9]{0,%2})?").arg(whole + 3).arg(places)
                                       : QStringLiteral("[0-9 ]{0,%1}").arg(whole + 3);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    box->setAlignment(Qt::AlignRight);
    const int chars = int(mask.size()) + 1;
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 12);
    box->setMaximumWidth(box->minimumWidth());
    Binding& b = add(box);
    b.show = [box, get, mask] { box->setText(shownNumber(get(), mask)); };
    QObject::connect(box, &QLineEdit::editingFinished, guard_.get(), [this, box, places, set, get, mask] {
        Binding* bb = find(box);
        if (!bb || bb->loading || box->isReadOnly())
            return;
        set(rt::val(box->text()).round(places));
        // Shows what the property now holds, which may differ from the typed text: it is rounded
        // to the mask's places, and an int property keeps no decimals. setText() does not emit
        // editingFinished, so this does not come back here.
        box->setText(shownNumber(get(), mask));
        left(box);
    });
}

void RecordControls::dateBox(vq_datum* box, std::function<QDate()> get, std::function<void(const QDate&)> set)
{
    Binding& b = add(box);
    b.show = [box, get] { box->setDate(get()); };
    QObject::connect(box, &vq_datum::dateChanged, guard_.get(), [this, box, set](const QDate& d) {
        // A date set by show() is not handed back, nor is one in a read-only box.
        Binding* bb = find(box);
        if (!bb || bb->loading || box->isReadOnly())
            return;
        set(d);
        left(box);
    });
}

void RecordControls::checkBox(QCheckBox* box, std::function<bool()> get, std::function<void(bool)> set)
{
    Binding& b = add(box);
    b.show = [box, get] { box->setChecked(get()); };
    // toggled() also comes from setChecked() in code: outside show() such a change is written and
    // runs the handler like a click.
    QObject::connect(box, &QCheckBox::toggled, guard_.get(), [this, box, set](bool on) {
        Binding* bb = find(box);
        if (!bb || bb->loading)
            return;
        set(on);
        left(box);
    });
}

void RecordControls::optionGroup(vq_optiongroup* group, std::function<int()> get, std::function<void(int)> set)
{
    Binding& b = add(group);
    b.show = [group, get] { group->setValue(get()); };
    QObject::connect(group, &vq_optiongroup::valueChanged, guard_.get(), [this, group, set](int v) {
        Binding* bb = find(group);
        if (!bb || bb->loading)
            return;
        set(v);
        left(group);
    });
}

// Fill the list before calling this: the first row added to an empty list becomes current, and
// once connected that would write its code over the property.
void RecordControls::codeBox(QComboBox* box, const QList<int>& codes, std::function<int()> get,
                             std::function<void(int)> set)
{
    Binding& b = add(box);
    // With the codes 1, 3, 5 a value of 3 selects row 1. An unknown code gives -1, no row; the
    // handler ignores negative rows, so the stored code stays until the user picks one.
    b.show = [box, codes, get] { box->setCurrentIndex(int(codes.indexOf(get()))); };
    QObject::connect(box, &QComboBox::currentIndexChanged, guard_.get(), [this, box, codes, set](int i) {
        Binding* bb = find(box);
        if (!bb || bb->loading || i < 0 || i >= codes.size())
            return;
        set(codes.at(i));
        left(box);
    });
}

}  // namespace dufo
