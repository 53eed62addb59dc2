#pragma once
// Controls bound to fields of the current rows of buffered work areas: each shows its field when
// load() runs and hands a changed value to the area's buffer when the user leaves it (a check
// box or an option at once). A bound box can refuse a text with a message; it then keeps the
// focus and the buffer keeps the last accepted value.

#include "platform/value/value.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace dufo {

class DataSession;
class vq_optiongroup;
class vq_proc;

class FieldControls {
public:
    // What a text box accepts.
    enum class Shape {
        Text,      // any characters
        Upper,     // made upper case
        Digits,    // digits only (the box's width)
        Decimal,   // digits, a decimal comma or point and `decimals` digits
        Spaced,    // digits with blanks between groups ("99 999")
        Date,      // DD.MM.YYYY
        Period,    // a period YYYYMM shown as YYYY/MM (read only)
        Secret,    // a password: shown as "*", kept in the field in the protected form
    };

    FieldControls(DataSession& session, vq_proc& vq);
    ~FieldControls();
    FieldControls(const FieldControls&) = delete;
    FieldControls& operator=(const FieldControls&) = delete;

    // A text box of at most `width` characters (digits for the number shapes).
    QLineEdit* text(QWidget* parent, const QString& alias, const QString& field, int width,
                    Shape shape = Shape::Text, int decimals = 0);
    QPlainTextEdit* memo(QWidget* parent, const QString& alias, const QString& field);
    QCheckBox* check(QWidget* parent, const QString& alias, const QString& field, const QString& caption,
                     bool skippedByTab = false);
    vq_optiongroup* options(QWidget* parent, const QString& alias, const QString& field,
                            const QStringList& captions);
    // A drop-down list of texts, the field holding the chosen text.
    QComboBox* choice(QWidget* parent, const QString& alias, const QString& field, const QStringList& items);
    // A drop-down list whose rows store `codes` into a numeric field; a stored code none of them
    // names shows no row.
    QComboBox* codeChoice(QWidget* parent, const QString& alias, const QString& field,
                          const QStringList& names, const QList<int>& codes);
    // A text box shown read only (its field is written by code: a folder picker).
    QLineEdit* readOnly(QWidget* parent, const QString& alias, const QString& field, int width,
                        Shape shape = Shape::Text);

    // Refuses texts that `accept` rejects: the message `refusal` and the focus kept.
    void setCheck(QLineEdit* box, std::function<bool(const QString&)> accept, const QString& refusal);

    // Shows every bound field from its area.
    void load();
    // The field's display text and its value from a text, by the field's type.
    std::optional<Value> valueOf(const QString& alias, const QString& field) const;
    bool put(const QString& alias, const QString& field, const Value& value);

private:
    struct Binding;
    void bind(QWidget* w, const QString& alias, const QString& field, Shape shape, int decimals);
    void leaveBox(QLineEdit* box);
    Binding* find(QWidget* w);

    DataSession& session_;
    vq_proc& vq_;
    QList<Binding*> bindings_;
    std::vector<std::unique_ptr<Binding>> owned_;
};

}  // namespace dufo
