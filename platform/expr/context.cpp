// What an expression sees of the world.
#include "platform/expr/context.h"

namespace dufo::expr {

// Default answers for a context that supplies little, followed by a context that resolves names to
// variables and subclass fields. BasicContext::bind() turns a name into an index in bindings_, and
// get() and typeOf() later work from that index alone, so bindings_ only grows and a slot keeps
// its meaning. Variables keeps the same promise for its own indexes, which lets a bound slot read
// values assigned afterwards.
std::optional<Value::Type> Context::typeOf(int) const { return std::nullopt; }
int Context::bindArea(const QString& alias) { return alias.isEmpty() ? 0 : -1; }
bool Context::deleted(int) { return false; }
qint64 Context::recno(int) { return 0; }
bool Context::exact() const { return false; }
QDate Context::today() const { return QDate::currentDate(); }
std::optional<Value> Context::variable(const QString&) { return std::nullopt; }

int Context::compareText(const QString& a, const QString& b, bool exact) const {
    return Value::compare(Value(a), Value(b), exact);
}

// An existing name is overwritten in place, so its index stays the same. " total " and "TOTAL" are
// one variable, because the key is trimmed and upper-cased.
void Variables::set(const QString& name, const Value& value) {
    const QString key = name.trimmed().toUpper();
    if (auto it = index_.constFind(key); it != index_.constEnd()) {
        values_[static_cast<size_t>(it.value())] = value;
        return;
    }
    index_.insert(key, static_cast<int>(values_.size()));
    values_.push_back(value);
}

int Variables::indexOf(const QString& name) const {
    return index_.value(name.trimmed().toUpper(), -1);
}

// The pointer goes into values_, so a later set() that adds a name may invalidate it.
const Value* Variables::find(const QString& name) const {
    const int i = indexOf(name);
    return i < 0 ? nullptr : &values_[static_cast<size_t>(i)];
}

int BasicContext::bind(const QString& alias, const QString& name) {
    const QString key = alias + QLatin1Char('.') + name;
    if (auto it = bound_.constFind(key); it != bound_.constEnd())
        return it.value();
    // Fields are tried first. A name qualified with an alias other than M never falls back to a
    // variable.
    Binding b{false, -1};
    if (alias != u"M")
        b.index = bindField(alias, name);
    if (b.index < 0 && variables_ && (alias.isEmpty() || alias == u"M")) {
        b.variable = true;
        b.index = variables_->indexOf(name);
    }
    // A failed lookup is not stored in bound_, so binding the same name again finds a variable
    // added in the meantime.
    if (b.index < 0)
        return -1;
    const int slot = static_cast<int>(bindings_.size());
    bindings_.push_back(b);
    bound_.insert(key, slot);
    return slot;
}

Value BasicContext::get(int slot) {
    if (slot < 0 || slot >= static_cast<int>(bindings_.size()))
        return {};
    const Binding& b = bindings_[static_cast<size_t>(slot)];
    if (b.variable)
        return variables_->at(b.index);
    return field(b.index);
}

std::optional<Value::Type> BasicContext::typeOf(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(bindings_.size()))
        return std::nullopt;
    const Binding& b = bindings_[static_cast<size_t>(slot)];
    if (b.variable)
        return std::nullopt;  // a variable may change type
    return fieldType(b.index);
}

std::optional<Value> BasicContext::variable(const QString& name) {
    const Value* v = variables_ ? variables_->find(name) : nullptr;
    return v ? std::optional<Value>(*v) : std::nullopt;
}

QDate BasicContext::today() const { return today_.isValid() ? today_ : QDate::currentDate(); }

int BasicContext::bindField(const QString&, const QString&) { return -1; }
Value BasicContext::field(int) { return {}; }
std::optional<Value::Type> BasicContext::fieldType(int) const { return std::nullopt; }

}  // namespace dufo::expr
