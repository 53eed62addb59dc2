// Controls bound to fields of buffered rows.
#include "forms/ui/fields/field_controls.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "platform/value/runtime.h"
#include "vq_class/app_state.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"
#include "vq_class/vq_proc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QPalette>
#include <QTimer>

namespace dufo {

// Deferred: shown by `show`, taken back by `take` in store().
enum class Kind { Line, Memo, Check, Options, Choice, Code, Deferred };

// One control tied to one field of a work area. The plain kinds write through put() while the user
// works, and load() fills them according to `kind`, `shape` and `codes`. A Deferred one is handled
// through `show` and `take` alone and waits for store(). `widget` turns null when the control is
// destroyed, and load() then passes over a plain binding. `loading` is true while load() sets the
// control, so that its change signals are not written back to the field.
struct FieldControls::Binding {
    QPointer<QWidget> widget;
    Kind kind = Kind::Line;
    QString alias, field;
    Shape shape = Shape::Text;
    int decimals = 0;
    QList<int> codes;
    std::function<bool(const QString&)> accept;
    QString refusal;
    bool loading = false;
    std::function<void(const Value&)> show;
    std::function<bool(Value&)> take;  // false: unchanged
};

namespace {

// What may be typed into a box of the given shape. For Decimal, `width` counts the digits before
// the separator: width 3 with 2 decimals accepts "123,45" and "123.45". The parts may be empty, so
// a cleared or half-filled box still counts as acceptable and QLineEdit still reports the end of
// editing.
QRegularExpression patternOf(FieldControls::Shape shape, int width, int decimals)
{
    switch (shape) {
    case FieldControls::Shape::Digits:
        return QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(width));
    case FieldControls::Shape::Decimal:
        return QRegularExpression(QStringLiteral("[0-9]{0,%1}([.,][0-9]{0,%2})?").arg(width).arg(decimals));
    case FieldControls::Shape::Spaced:
        // Two characters beyond the width leave room for blanks between groups of digits;
        // leaveBox() removes them before it parses the number.
        return QRegularExpression(QStringLiteral("[0-9 ]{0,%1}").arg(width + 2));
    case FieldControls::Shape::Date:
        return QRegularExpression(QStringLiteral("[0-9.]{0,10}"));
    default:
        // Shapes limited by their length instead of a pattern; text() does not ask for a pattern
        // for them.
        return {};
    }
}

// How a deferred control hands its value back: what it shows (`now`) unless the field, read as
// `as` reads it, holds that already (false: unchanged).
template <class Now, class As>
std::function<bool(Value&)> takes(Now now, As as)
{
    // `v` comes in as the field's present value and goes out as the new one. Since the field is
    // read through `as`, a difference that this reading removes, such as padding around a trimmed
    // text, is no change and causes no write.
    return [now, as](Value& v) {
        const auto shown = now();
        if (shown == as(v))
            return false;
        v = Value(shown);
        return true;
    };
}

// Typed letters become capitals.
class UpperValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // The validator edits the text in place and accepts it, so the capitals appear while
        // typing and nothing is turned away.
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

FieldControls::FieldControls(DataSession& session, vq_proc& vq) : session_(&session), vq_(vq) {}

// Without a session the controls can be built, but load() leaves them alone, put() writes nothing
// and store() returns false.
FieldControls::FieldControls(vq_proc& vq) : vq_(vq) {}

FieldControls::~FieldControls() = default;

FieldControls::Binding* FieldControls::find(QWidget* w)
{
    // Compares addresses, so `w` has to be a bound, living control: a null pointer would match the
    // first binding that has no widget.
    for (const auto& b : bindings_)
        if (b->widget == w)
            return b.get();
    return nullptr;
}

// Records a control that writes at once. The kind stays Line unless the caller changes it
// afterwards, as memo(), check() and the others do. Each binding is held by its own pointer, so
// the returned reference stays good when more controls are added.
FieldControls::Binding& FieldControls::bind(QWidget* w, const QString& alias, const QString& field, Shape shape,
                                            int decimals)
{
    auto b = std::make_unique<Binding>();
    b->widget = w;
    b->alias = alias;
    b->field = field;
    b->shape = shape;
    b->decimals = decimals;
    // The control can be found under its field's name through Qt's object tree.
    w->setObjectName(field);
    bindings_.push_back(std::move(b));
    return *bindings_.back();
}

// Records a control whose value waits for store(). `w` may be null (see bindDeferred), in which
// case `show` and `take` are all there is to work with.
FieldControls::Binding& FieldControls::bindLater(QWidget* w, const QString& alias, const QString& field,
                                                 std::function<void(const Value&)> show,
                                                 std::function<bool(Value&)> take)
{
    auto b = std::make_unique<Binding>();
    b->widget = w;
    b->kind = Kind::Deferred;
    b->alias = alias;
    b->field = field;
    b->show = std::move(show);
    b->take = std::move(take);
    if (w)
        w->setObjectName(field);
    bindings_.push_back(std::move(b));
    return *bindings_.back();
}

// 0 when there is no session, the alias is not open or it has no such field. The answer depends on
// the moment: a table opened after the control was built no longer affects that control's limit.
int FieldControls::fieldWidth(const QString& alias, const QString& field) const
{
    if (WorkArea* a = session_ ? session_->area(alias) : nullptr)
        if (const int i = a->fieldIndex(field); i >= 0)
            return a->fields().at(i).width;
    return 0;
}

// Builds a one-line box that hands its text to leaveBox() when editing ends. Text, Upper, Period
// and Secret limit the length, the other shapes take a pattern from patternOf().
QLineEdit* FieldControls::text(QWidget* parent, const QString& alias, const QString& field, int width,
                               Shape shape, int decimals)
{
    auto* box = new vq_tbox(parent);
    bind(box, alias, field, shape, decimals);
    if (shape == Shape::Secret) {
        // The password itself is limited here, not its stored form; the protection sets its own
        // upper bound as well.
        box->setMaxLength(std::min(width, secrets_.maxLength));
        box->setEchoMode(QLineEdit::Password);
    } else if (shape == Shape::Text || shape == Shape::Upper || shape == Shape::Period) {
        box->setMaxLength(width);
    } else {
        box->setValidator(new QRegularExpressionValidator(patternOf(shape, width, decimals), box));
    }
    // Room for the digits plus the separator and the decimals: width 8 with 2 decimals gives 11
    // zeros' width plus 14 pixels. The clamp keeps tiny fields usable and stops long texts from
    // stretching the form.
    const int chars = std::clamp(width + (decimals > 0 ? decimals + 1 : 0), 2, 64);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 14);
    // Number and date boxes are fixed at that width, while text boxes may grow with the layout.
    if (shape != Shape::Text && shape != Shape::Upper && shape != Shape::Period && shape != Shape::Secret)
        box->setMaximumWidth(box->minimumWidth());
    // The box is the context, so the connection ends with it. The lambda also holds `this`, so
    // this object must still exist whenever the box can report the end of editing.
    QObject::connect(box, &QLineEdit::editingFinished, box, [this, box] { leaveBox(box); });
    return box;
}

QLineEdit* FieldControls::readOnly(QWidget* parent, const QString& alias, const QString& field, int width,
                                   Shape shape)
{
    // Any shape but Period becomes Text, so no input pattern is set and load() formats the value
    // by the field's own type. leaveBox() returns at once for a read-only box, so nothing is
    // written from here.
    QLineEdit* box = text(parent, alias, field, width, shape == Shape::Period ? Shape::Period : Shape::Text);
    box->setReadOnly(true);
    QPalette look = box->palette();
    // The window's background colour tells the user that the box cannot be edited.
    look.setColor(QPalette::Base, look.color(QPalette::Window));
    box->setPalette(look);
    return box;
}

QPlainTextEdit* FieldControls::memo(QWidget* parent, const QString& alias, const QString& field)
{
    auto* box = new vq_editbox(parent);
    bind(box, alias, field, Shape::Text, 0);
    find(box)->kind = Kind::Memo;
    // Writes at each change of the text, not on leaving the box. Without the `loading` test,
    // load() would write the text it has just set back into the row.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [this, box] {
        Binding* b = find(box);
        if (b && !b->loading)
            put(b->alias, b->field, Value(box->toPlainText()));
    });
    return box;
}

QCheckBox* FieldControls::check(QWidget* parent, const QString& alias, const QString& field,
                                const QString& caption, bool skippedByTab)
{
    // The two classes differ in how they treat Tab; binding and writing are the same for both.
    QCheckBox* box = skippedByTab ? new vq_checkbox(caption, parent) : new QCheckBox(caption, parent);
    bind(box, alias, field, Shape::Text, 0);
    find(box)->kind = Kind::Check;
    QObject::connect(box, &QCheckBox::toggled, box, [this, box](bool on) {
        Binding* b = find(box);
        if (b && !b->loading)
            put(b->alias, b->field, Value(on));
    });
    return box;
}

vq_optiongroup* FieldControls::options(QWidget* parent, const QString& alias, const QString& field,
                                       const QStringList& captions)
{
    auto* group = new vq_optiongroup(Qt::Vertical, parent);
    for (const QString& c : captions)
        group->addOption(c);
    bind(group, alias, field, Shape::Digits, 0);
    find(group)->kind = Kind::Options;
    // The field holds the number that the group reports for the chosen option, and load() gives
    // the same number back to setValue().
    QObject::connect(group, &vq_optiongroup::valueChanged, group, [this, group](int v) {
        Binding* b = find(group);
        if (b && !b->loading)
            put(b->alias, b->field, Value(v));
    });
    return group;
}

QComboBox* FieldControls::choice(QWidget* parent, const QString& alias, const QString& field, const QStringList& items)
{
    auto* box = new vq_combobox(parent);
    box->addItems(items);
    bind(box, alias, field, Shape::Text, 0);
    find(box)->kind = Kind::Choice;
    // QComboBox emits activated for a choice by the user and not for setCurrentIndex(), so this
    // needs no `loading` test, unlike the check box and the memo.
    QObject::connect(box, &QComboBox::activated, box, [this, box](int) {
        Binding* b = find(box);
        if (b)
            put(b->alias, b->field, Value(box->currentText()));
    });
    return box;
}

// Shows names but stores numbers; `names` and `codes` run in parallel. With codes 1, 5, 9,
// choosing row 1 writes 5, and a stored 9 selects row 2 in load(). A row past the end of `codes`
// writes nothing.
QComboBox* FieldControls::codeChoice(QWidget* parent, const QString& alias, const QString& field,
                                     const QStringList& names, const QList<int>& codes)
{
    auto* box = new vq_combobox(parent);
    box->addItems(names);
    bind(box, alias, field, Shape::Digits, 0);
    Binding* b = find(box);
    b->kind = Kind::Code;
    b->codes = codes;
    QObject::connect(box, &QComboBox::activated, box, [this, box](int row) {
        Binding* b = find(box);
        if (b && row >= 0 && row < b->codes.size())
            put(b->alias, b->field, Value(b->codes[row]));
    });
    return box;
}

// leaveBox() asks `accept` when the user has changed the text, and shows `refusal` if it says no.
// A box not bound here is ignored. The deferred boxes are not connected to leaveBox(), so a check
// set on one of them is not asked.
void FieldControls::setCheck(QLineEdit* box, std::function<bool(const QString&)> accept, const QString& refusal)
{
    if (Binding* b = find(box)) {
        b->accept = std::move(accept);
        b->refusal = refusal;
    }
}

QLineEdit* FieldControls::deferredText(QWidget* parent, const QString& alias, const QString& field, bool upper,
                                      int limit)
{
    auto* box = new vq_tbox(parent);
    const int w = fieldWidth(alias, field);
    // An explicit limit wins, then the field's width; 32767, the usual maximum of a QLineEdit,
    // applies when neither is known.
    box->setMaxLength(limit > 0 ? limit : (w > 0 ? w : 32767));
    if (upper)
        box->setValidator(new UpperValidator(box));
    bindLater(box, alias, field, [box](const Value& v) { box->setText(v.text().trimmed()); },
              takes([box] { return box->text(); }, [](const Value& v) { return v.text().trimmed(); }));
    return box;
}

// Turns a mask of nines and a point into a validator in which each position is optional. "999.99"
// allows up to three digits, a point or comma and two digits, at most 6 characters in all.
QLineEdit* FieldControls::deferredNumber(QWidget* parent, const QString& alias, const QString& field, const QString& mask)
{
    auto* box = new vq_tbox(parent);
    QString pattern = mask;
    pattern.replace(u'.', QStringLiteral("[.,]?"));
    pattern.replace(u'9', QStringLiteral("\\d?"));
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    box->setMaxLength(mask.size());
    // The characters after the point: for "999.99" that is 6 - 3 - 1 = 2, for "999" it is 0.
    const int places = mask.contains(u'.') ? int(mask.size() - mask.indexOf(u'.') - 1) : 0;
    bindLater(box, alias, field,
              [box, places](const Value& v) { box->setText(v.number().toString(places).replace(u'.', u',')); },
              takes(
                  [box] {
                      QString t = box->text().trimmed();
                      t.replace(u',', u'.');
                      // An empty box and a text that does not parse both count as zero, so leaving
                      // a zero field's box empty is no change.
                      return t.isEmpty() ? Decimal(0) : Decimal::parse(t).value_or(Decimal(0));
                  },
                  [](const Value& v) { return v.number(); }));
    return box;
}

vq_datum* FieldControls::deferredDate(QWidget* parent, const QString& alias, const QString& field)
{
    auto* box = new vq_datum(parent);
    bindLater(box, alias, field, [box](const Value& v) { box->setDate(v.date()); },
              takes([box] { return box->date(); }, [](const Value& v) { return v.date(); }));
    return box;
}

QPlainTextEdit* FieldControls::deferredMemo(QWidget* parent, const QString& alias, const QString& field)
{
    auto* box = new vq_editbox(parent);
    // Nothing is trimmed here, unlike in deferredText(): blanks at the ends belong to the memo,
    // and changing them is an edit.
    bindLater(box, alias, field, [box](const Value& v) { box->setPlainText(v.text()); },
              takes([box] { return box->toPlainText(); }, [](const Value& v) { return v.text(); }));
    return box;
}

QCheckBox* FieldControls::deferredCheck(QWidget* parent, const QString& text, const QString& alias, const QString& field)
{
    auto* box = new vq_checkbox(text, parent);
    bindLater(box, alias, field, [box](const Value& v) { box->setChecked(v.logical()); },
              takes([box] { return box->isChecked(); }, [](const Value& v) { return v.logical(); }));
    return box;
}

QComboBox* FieldControls::deferredList(QWidget* parent, const QString& alias, const QString& field,
                                       const QStringList& items)
{
    auto* box = new vq_combobox(parent);
    // Row 0 is an empty entry, so the user can clear the field. A blank field shows it, and so
    // does a text missing from `items`.
    box->addItem(QString());
    box->addItems(items);
    bindLater(box, alias, field,
              [box](const Value& v) {
                  const int i = box->findText(v.text().trimmed());
                  box->setCurrentIndex(i < 0 ? 0 : i);
              },
              takes([box] { return box->currentText(); }, [](const Value& v) { return v.text().trimmed(); }));
    return box;
}

// For a value shown by something other than a single control. `show` gets the field's value in
// load(); `take` gets it in store() and returns true once it has put a new value in its place.
void FieldControls::bindDeferred(const QString& alias, const QString& field, std::function<void(const Value&)> show,
                                 std::function<bool(Value&)> take)
{
    bindLater(nullptr, alias, field, std::move(show), std::move(take));
}

// Writes the changed deferred values into their rows, in the order they were bound. The other
// controls wrote theirs while the user worked. An alias that is not open or stands past its last
// row is skipped and does not count as a failure.
bool FieldControls::store()
{
    if (!session_)
        return false;
    bool ok = true;
    for (const auto& b : bindings_) {
        if (b->kind != Kind::Deferred)
            continue;
        WorkArea* a = session_->area(b->alias);
        if (!a || a->eof())
            continue;
        Value v = a->value(b->field).value_or(Value());
        // replace() stands before `ok` so that it still runs after an earlier failure: one refused
        // field does not keep the rest from being written, but the result stays false.
        if (b->take(v))
            ok = a->replace(b->field, v) && ok;
    }
    return ok;
}

std::optional<Value> FieldControls::valueOf(const QString& alias, const QString& field) const
{
    WorkArea* a = session_ ? session_->area(alias) : nullptr;
    if (!a)
        return std::nullopt;
    return a->value(field);
}

// The single way in for controls that write at once. True means the field now holds the value,
// even when no write was needed; a refused write is reported to the user with the work area's
// error text.
bool FieldControls::put(const QString& alias, const QString& field, const Value& value)
{
    WorkArea* a = session_ ? session_->area(alias) : nullptr;
    if (!a || a->fieldIndex(field) < 0)
        return false;
    const std::optional<Value> now = a->value(field);
    // The types are compared too, so a value that equals the old one but has another type is still
    // written.
    if (now && *now == value && now->type() == value.type())
        return true;
    if (!a->replace(field, value)) {
        vq_.chyba(1582, a->lastError(), QStringLiteral("FMINFO"));
        return false;
    }
    return true;
}

// Checks the text of a box, converts it to the field's type and writes it if it differs. The order
// matters: `accept` sees the text as typed, and the comparison comes after the conversion, so
// another spelling of the same number is not an edit.
void FieldControls::leaveBox(QLineEdit* box)
{
    Binding* b = find(box);
    if (!b || b->loading || box->isReadOnly())
        return;
    WorkArea* a = session_ ? session_->area(b->alias) : nullptr;
    const int f = a ? a->fieldIndex(b->field) : -1;
    if (f < 0)
        return;
    QString t = box->text();
    // A stored text the user did not touch is not checked again.
    if (b->accept && box->isModified() && !b->accept(t)) {
        vq_.zprava({b->refusal, vq_.app().msgcap, ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok});
        // The focus is still moving while this signal is handled, so it is fetched back on the
        // next turn of the event loop. The box is the timer's context, so nothing runs if it is
        // gone by then. The text stays marked as modified and is checked again at the next leave.
        QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
        return;
    }
    const FieldDef& def = a->fields().at(f);
    if (b->shape == Shape::Secret) {
        // The stored form changes only with the text; a plain one left by an older program is
        // written protected once the user touches the box.
        const QString stored = a->value(f).value_or(Value()).text();
        // Unchanged means the same password, and one already stored protected unless it is empty.
        // A stored text that cannot be revealed compares as empty.
        if (secrets_.reveal(stored).value_or(QString()) == t && (t.isEmpty() || secrets_.isProtected(stored)))
            return;
        // Protecting can fail; the field then keeps its old content, and the user is told.
        const std::optional<QString> sealed = secrets_.protect(t);
        if (!sealed) {
            vq_.zprava({QStringLiteral("Heslo nelze uložit."), vq_.app().msgcap, ui::Icon::Exclamation, ui::Buttons::Ok,
                        ui::Answer::Ok});
            return;
        }
        put(b->alias, b->field, Value(*sealed));
        box->setModified(false);
        return;
    }
    Value v;
    switch (def.type) {
    case 'N':
    case 'F':
    case 'I':
    case 'Y': {
        // Brings the typed form to the one the parser reads: "12 345" becomes 12345 and "12,5"
        // becomes 12.5. An empty box means zero, and a text that does not parse leaves the field
        // as it was.
        t.remove(QLatin1Char(' '));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        const std::optional<Decimal> d = t.isEmpty() ? std::optional<Decimal>(Decimal()) : Decimal::parse(t);
        if (!d)
            return;
        // A field without decimals gets a whole number, so the value written fits its definition.
        v = def.decimals > 0 ? Value(*d) : Value(d->toInt64());
        break;
    }
    case 'D':
        // The day and month need two digits and the year four. An empty or incomplete text gives
        // an invalid QDate.
        v = Value(QDate::fromString(t, QStringLiteral("dd.MM.yyyy")));
        break;
    default:
        if (b->shape == Shape::Upper)
            t = t.toUpper();
        v = Value(t);
    }
    // Unchanged text is not written (the field's own value would mark it edited).
    const std::optional<Value> now = a->value(f);
    // Character fields may be padded, so trailing blanks are ignored: "AB" equals a stored "AB
    // ". The other types are compared by value in the next test.
    if (now && def.type == 'C' && rt::rtrimBlanks(now->text()) == rt::rtrimBlanks(v.text()))
        return;
    if (now && def.type != 'C' && *now == v)
        return;
    put(b->alias, b->field, v);
    box->setModified(false);
    // Shows the capitals that were stored. setText() moves the cursor, so it is called only when
    // the text differs.
    if (b->shape == Shape::Upper && box->text() != t)
        box->setText(t);
}

// Fills the controls from the current rows; to be called again when a row changes. With no row,
// deferred controls keep what they show, while the others are set from whatever the work area
// returns, or from an empty value if it or the field is missing.
void FieldControls::load()
{
    if (!session_)
        return;
    for (const auto& owned : bindings_) {
        Binding* b = owned.get();
        WorkArea* a = session_->area(b->alias);
        if (b->kind == Kind::Deferred) {
            if (a && !a->eof())
                b->show(a->value(b->field).value_or(Value()));
            continue;
        }
        if (!b->widget)
            continue;
        const int f = a ? a->fieldIndex(b->field) : -1;
        const Value v = f >= 0 ? a->value(f).value_or(Value()) : Value();
        // Raised before the control is touched and lowered after the switch, so the signals sent
        // in between do not reach put().
        b->loading = true;
        switch (b->kind) {
        case Kind::Line: {
            auto* box = static_cast<QLineEdit*>(b->widget.data());
            const char type = f >= 0 ? a->fields().at(f).type : 'C';
            QString t;
            if (b->shape == Shape::Secret) {
                t = secrets_.reveal(v.text()).value_or(QString());
            } else if (b->shape == Shape::Period) {
                const qint64 n = v.integer();
                // Zero and negative numbers stand for no period and leave the box empty.
                t = n > 0 ? Period(int(n)).format() : QString();
            } else if (type == 'N' || type == 'F' || type == 'I' || type == 'Y') {
                const int places = f >= 0 ? a->fields().at(f).decimals : 0;
                // Uses the field's decimals and a decimal comma; leaveBox() turns the comma back
                // into a point. A null shows as empty, not as 0.
                t = v.isNull() ? QString() : v.number().toString(places);
                t.replace(QLatin1Char('.'), QLatin1Char(','));
            } else if (type == 'D') {
                t = v.date().isValid() ? v.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
            } else {
                t = rt::rtrimBlanks(v.text());
            }
            box->setText(t);
            // A text longer than the box is shown from its beginning, not from its end.
            box->setCursorPosition(0);
            break;
        }
        case Kind::Memo:
            static_cast<QPlainTextEdit*>(b->widget.data())->setPlainText(v.text());
            break;
        case Kind::Check:
            static_cast<QCheckBox*>(b->widget.data())->setChecked(v.logical());
            break;
        case Kind::Options:
            static_cast<vq_optiongroup*>(b->widget.data())->setValue(int(v.integer()));
            break;
        case Kind::Choice: {
            auto* box = static_cast<QComboBox*>(b->widget.data());
            // A stored text that is not in the list gives -1, which leaves the box without a
            // selection; the field is not changed by that.
            box->setCurrentIndex(box->findText(rt::rtrimBlanks(v.text())));
            break;
        }
        case Kind::Code:
            // The reverse of codeChoice(): the position of the code is the row. An unknown code
            // gives -1 and no selection.
            static_cast<QComboBox*>(b->widget.data())->setCurrentIndex(b->codes.indexOf(int(v.integer())));
            break;
        case Kind::Deferred:
            break;
        }
        b->loading = false;
    }
}

}  // namespace dufo
