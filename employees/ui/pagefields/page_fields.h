#pragma once
// Controls of a card page bound to fields of work areas in the card's data session: load()
// shows the current rows' values, store() writes the changed ones back into the (buffered)
// rows. Text boxes take at most the field's width, or a shorter typed limit.

#include "platform/value/value.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace dufo {

class DataSession;
class vq_datum;

namespace employees {

class PageFields {
public:
    explicit PageFields(DataSession& session) : session_(&session) {}
    // A window whose session exists only once it is opening: setSession() before load().
    PageFields() = default;
    void setSession(DataSession& session) { session_ = &session; }

    // A text box; upper: typed letters become capitals; limit: fewer characters than the field.
    QLineEdit* text(QWidget* parent, const QString& alias, const QString& field, bool upper = false, int limit = 0);
    // A box for a number, shown without leading blanks and with a decimal comma ("." is taken too).
    QLineEdit* number(QWidget* parent, const QString& alias, const QString& field, const QString& mask);
    vq_datum* date(QWidget* parent, const QString& alias, const QString& field);
    QCheckBox* check(QWidget* parent, const QString& text, const QString& alias, const QString& field);
    // A drop-down list of `items`, no free typing.
    QComboBox* list(QWidget* parent, const QString& alias, const QString& field, const QStringList& items);

    // Any other control: how it shows the value, and how it takes it back (false: unchanged).
    void bind(const QString& alias, const QString& field, std::function<void(const Value&)> show,
              std::function<bool(Value&)> take)
    {
        bindings_.push_back({alias, field, std::move(show), std::move(take)});
    }

    void load();
    // False when a write into a row failed.
    bool store();

private:
    struct Binding {
        QString alias, field;
        std::function<void(const Value&)> show;
        std::function<bool(Value&)> take;  // false: unchanged
    };
    int width(const QString& alias, const QString& field) const;
    DataSession* session_ = nullptr;
    std::vector<Binding> bindings_;
};

}  // namespace employees
}  // namespace dufo
