#pragma once
// Controls bound to fields of the current rows of buffered work areas, in one binding per page
// or window: load() shows every bound field. When a control hands its value to the row's buffer
// is the control's kind:
//  - text(), memo(), check(), options(), choice(), codeChoice(), readOnly(): when the user leaves
//    it (a check box, a list or an option at once). Such a box can refuse a text with a message
//    (setCheck); it then keeps the focus and the buffer keeps the last accepted value.
//  - the deferred ones (deferredText() ... bindDeferred()): only when the window calls store(),
//    all together (a card page before it saves, a notice that takes what the page shows).
//    Text boxes take at most the field's width, or a shorter typed limit.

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
class vq_datum;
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
        Secret,    // a password: shown as "*", kept in the field in the form `secrets` gives
    };

    // How a password field is kept: the text of a stored value and the stored form of a text
    // (nullopt: it cannot be had), whether a stored value is in that form yet, the longest text.
    struct Secrets {
        std::function<std::optional<QString>(const QString& stored)> reveal;
        std::function<std::optional<QString>(const QString& plain)> protect;
        std::function<bool(const QString& stored)> isProtected;
        int maxLength = 0;
    };

    FieldControls(DataSession& session, vq_proc& vq);
    // A window whose session exists only once it is opening: setSession() before load().
    explicit FieldControls(vq_proc& vq);
    ~FieldControls();
    FieldControls(const FieldControls&) = delete;
    FieldControls& operator=(const FieldControls&) = delete;

    void setSession(DataSession& session) { session_ = &session; }
    // Before the first Shape::Secret box.
    void setSecrets(Secrets secrets) { secrets_ = std::move(secrets); }

    // --- written when left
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

    // --- written by store()
    // A text box; upper: typed letters become capitals; limit: fewer characters than the field.
    QLineEdit* deferredText(QWidget* parent, const QString& alias, const QString& field, bool upper = false,
                            int limit = 0);
    // A box for a number, shown without leading blanks and with a decimal comma ("." is taken too).
    QLineEdit* deferredNumber(QWidget* parent, const QString& alias, const QString& field, const QString& mask);
    vq_datum* deferredDate(QWidget* parent, const QString& alias, const QString& field);
    QPlainTextEdit* deferredMemo(QWidget* parent, const QString& alias, const QString& field);
    QCheckBox* deferredCheck(QWidget* parent, const QString& text, const QString& alias, const QString& field);
    // A drop-down list of `items` after an empty row, no free typing.
    QComboBox* deferredList(QWidget* parent, const QString& alias, const QString& field, const QStringList& items);
    // Any other control: how it shows the value, and how it takes it back (false: unchanged).
    void bindDeferred(const QString& alias, const QString& field, std::function<void(const Value&)> show,
                      std::function<bool(Value&)> take);

    // Shows every bound field from its area (a deferred control only while its area has a row).
    void load();
    // Hands the deferred controls' changed values to their rows; false when a write failed.
    bool store();
    // The field's display text and its value from a text, by the field's type.
    std::optional<Value> valueOf(const QString& alias, const QString& field) const;
    bool put(const QString& alias, const QString& field, const Value& value);

private:
    struct Binding;
    Binding& bind(QWidget* w, const QString& alias, const QString& field, Shape shape, int decimals);
    Binding& bindLater(QWidget* w, const QString& alias, const QString& field, std::function<void(const Value&)> show,
                       std::function<bool(Value&)> take);
    void leaveBox(QLineEdit* box);
    Binding* find(QWidget* w);
    // The field's width in its area (0 when it is not open yet).
    int fieldWidth(const QString& alias, const QString& field) const;

    DataSession* session_ = nullptr;
    vq_proc& vq_;
    Secrets secrets_;
    std::vector<std::unique_ptr<Binding>> bindings_;
};

}  // namespace dufo
