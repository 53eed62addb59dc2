/*
 * Ties input controls to table fields through pairs of functions: one shows a field's value in the
 * control, the other takes it back and reports whether it differs. The factory methods create a
 * control and record its binding; load() and store() then walk the bindings in the order they were
 * made. The work area is looked up by alias at each pass, so the values belong to whichever row is
 * current at that time. The functions hold plain pointers to the controls, so the controls must
 * outlive any later load() or store().
 */
#include "employees/ui/pagefields/page_fields.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/value/value.h"
#include "vq_class/ui/controls/base_controls.h"
#include "vq_class/ui/controls/vq_datum.h"

#include <QRegularExpressionValidator>

namespace dufo::employees {

namespace {

// Typed letters become capitals.
class UpperValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the input in place and accepts it, which makes QLineEdit show the capitals while
    // the user types.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

// Returns 0 when the width cannot be told: no session yet, the area not open, or no such field.
int PageFields::width(const QString& alias, const QString& field) const
{
    if (WorkArea* a = session_ ? session_->area(alias) : nullptr)
        if (const int i = a->fieldIndex(field); i >= 0)
            return a->fields().at(i).width;
    return 0;
}

QLineEdit* PageFields::text(QWidget* parent, const QString& alias, const QString& field, bool upper, int limit)
{
    auto* box = new vq_tbox(parent);
    box->setObjectName(field);
    const int w = width(alias, field);
    // A positive limit takes precedence, then the field's width. 32767 is the usual maximum of a
    // QLineEdit and applies when the width is unknown.
    box->setMaxLength(limit > 0 ? limit : (w > 0 ? w : 32767));
    if (upper)
        box->setValidator(new UpperValidator(box));
    bindings_.push_back({alias, field, [box](const Value& v) { box->setText(v.text().trimmed()); },
                         [box](Value& v) {
                             // Compared with the trimmed field, because the box was filled with
                             // trimmed text. A field padded with blanks thus counts as unchanged
                             // while nobody edits it.
                             if (box->text() == v.text().trimmed())
                                 return false;
                             v = Value(box->text());
                             return true;
                         }});
    return box;
}

// The mask serves as validator pattern, length limit and number of decimals at once. "99.99" gives
// \d?\d?[.,]?\d?\d?, at most 5 characters and 5 - 2 - 1 = 2 decimals; "99" has no dot and gives 0
// decimals. Every part is optional, so a half-typed number is accepted.
QLineEdit* PageFields::number(QWidget* parent, const QString& alias, const QString& field, const QString& mask)
{
    auto* box = new vq_tbox(parent);
    box->setObjectName(field);
    QString pattern = mask;
    pattern.replace(u'.', QStringLiteral("[.,]?"));
    pattern.replace(u'9', QStringLiteral("\\d?"));
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    box->setMaxLength(mask.size());
    const int places = mask.contains(u'.') ? int(mask.size() - mask.indexOf(u'.') - 1) : 0;
    bindings_.push_back({alias, field,
                         [box, places](const Value& v) {
                             box->setText(v.number().toString(places).replace(u'.', u','));
                         },
                         [box](Value& v) {
                             QString t = box->text().trimmed();
                             t.replace(u',', u'.');
                             // An empty box, or a text that does not parse, counts as 0. The
                             // comparison is between numbers, so "4,50" leaves a stored 4.5
                             // unchanged.
                             const Decimal d = t.isEmpty() ? Decimal(0) : Decimal::parse(t).value_or(Decimal(0));
                             if (d == v.number())
                                 return false;
                             v = Value(d);
                             return true;
                         }});
    return box;
}

vq_datum* PageFields::date(QWidget* parent, const QString& alias, const QString& field)
{
    auto* box = new vq_datum(parent);
    box->setObjectName(field);
    bindings_.push_back({alias, field, [box](const Value& v) { box->setDate(v.date()); },
                         [box](Value& v) {
                             if (box->date() == v.date())
                                 return false;
                             v = Value(box->date());
                             return true;
                         }});
    return box;
}

QCheckBox* PageFields::check(QWidget* parent, const QString& text, const QString& alias, const QString& field)
{
    auto* box = new vq_checkbox(text, parent);
    box->setObjectName(field);
    bindings_.push_back({alias, field, [box](const Value& v) { box->setChecked(v.logical()); },
                         [box](Value& v) {
                             if (box->isChecked() == v.logical())
                                 return false;
                             v = Value(box->isChecked());
                             return true;
                         }});
    return box;
}

QComboBox* PageFields::list(QWidget* parent, const QString& alias, const QString& field, const QStringList& items)
{
    auto* box = new vq_combobox(parent);
    box->setObjectName(field);
    // The blank first entry stands for an empty field and lets the user clear a value.
    box->addItem(QString());
    box->addItems(items);
    bindings_.push_back({alias, field,
                         [box](const Value& v) {
                             const int i = box->findText(v.text().trimmed());
                             box->setCurrentIndex(i < 0 ? 0 : i);
                         },
                         [box](Value& v) {
                             if (box->currentText() == v.text().trimmed())
                                 return false;
                             v = Value(box->currentText());
                             return true;
                         }});
    return box;
}

// A binding whose area is closed or at its end is passed over, and its control keeps what it
// showed before.
void PageFields::load()
{
    if (!session_)
        return;
    for (const Binding& b : bindings_)
        if (WorkArea* a = session_->area(b.alias); a && !a->eof())
            b.show(a->value(b.field).value_or(Value()));
}

// Writes back just the fields whose control reports a change. Bindings without a current row are
// skipped and do not count as failures, but a missing session does.
bool PageFields::store()
{
    bool ok = true;
    if (!session_)
        return false;
    for (const Binding& b : bindings_) {
        WorkArea* a = session_->area(b.alias);
        if (!a || a->eof())
            continue;
        Value v = a->value(b.field).value_or(Value());
        // replace() stands before ok in the expression, so it still runs after an earlier failure.
        // The other way round, the first failed write would stop the remaining fields from being
        // stored.
        if (b.take(v))
            ok = a->replace(b.field, v) && ok;
    }
    return ok;
}

}  // namespace dufo::employees
