#pragma once
// What an expression sees of the world: names, work areas and session settings.
//
// Names reach the context upper-case. A bare name has an empty alias; "M.X" and "M->X" arrive
// with the alias "M" and mean the variable X only. A context binds each name once to a slot, and
// evaluation then asks for slots only, so that evaluating a key over many rows does no string
// lookups.

#include "platform/value/value.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace dufo::expr {

class Context {
public:
    virtual ~Context() = default;

    // Resolves a name to a slot >= 0, or -1 when the name is unknown. Called at bind time.
    virtual int bind(const QString& alias, const QString& name) = 0;
    // The current value of a slot that bind() returned.
    virtual Value get(int slot) = 0;
    // The type of a slot when it is fixed (a table field), for static result types.
    virtual std::optional<Value::Type> typeOf(int slot) const;

    // Work areas for DELETED() and RECNO(): the empty alias is the current work area.
    // bindArea returns an area >= 0, or -1 for an unknown alias.
    virtual int bindArea(const QString& alias);
    virtual bool deleted(int area);
    virtual qint64 recno(int area);

    // SET EXACT: when false, text "=" is true when the left side starts with the right side.
    virtual bool exact() const;
    // DATE().
    virtual QDate today() const;
    // Ordering of two texts for comparisons (<0, 0, >0). The default compares code points
    // under Value::compare's exact rule; a session with a collation overrides it.
    virtual int compareText(const QString& a, const QString& b, bool exact) const;

    // A variable looked up by name while evaluating, for a function that reads one its caller
    // set (a layout's record count). Keeps no binding. nullopt when there is no such variable.
    virtual std::optional<Value> variable(const QString& name);
};

// Named values handed to an expression explicitly. Names are case-insensitive. A variable keeps
// its index once created, so a bound slot sees later assignments.
class Variables {
public:
    void set(const QString& name, const Value& value);
    // -1 when there is no such variable.
    int indexOf(const QString& name) const;
    const Value& at(int index) const { return values_[static_cast<size_t>(index)]; }
    const Value* find(const QString& name) const;
    int size() const { return static_cast<int>(values_.size()); }

private:
    QHash<QString, int> index_;
    std::vector<Value> values_;
};

// A ready context: variables from a Variables object, settings held here, and fields from a
// subclass (bindField/field). A bare name is a field first and a variable second; "M." names
// are variables only.
class BasicContext : public Context {
public:
    // The variables object must outlive the context; variables added to it later are found.
    explicit BasicContext(const Variables* variables = nullptr) : variables_(variables) {}

    void setExact(bool on) { exact_ = on; }
    void setToday(const QDate& d) { today_ = d; }

    int bind(const QString& alias, const QString& name) override;
    Value get(int slot) override;
    std::optional<Value::Type> typeOf(int slot) const override;
    bool exact() const override { return exact_; }
    QDate today() const override;
    std::optional<Value> variable(const QString& name) override;

protected:
    // Field hooks for subclasses: a field slot >= 0 or -1, its value and its type.
    virtual int bindField(const QString& alias, const QString& name);
    virtual Value field(int fieldSlot);
    virtual std::optional<Value::Type> fieldType(int fieldSlot) const;

private:
    struct Binding {
        bool variable;
        int index;
    };
    const Variables* variables_ = nullptr;
    std::vector<Binding> bindings_;
    QHash<QString, int> bound_;  // "ALIAS.NAME" -> slot
    bool exact_ = false;
    QDate today_;
};

}  // namespace dufo::expr
