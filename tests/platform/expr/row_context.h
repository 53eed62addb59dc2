#pragma once
// A small context for the expression tests: the fields of one row of the alias PRAC (the current
// work area) and of POJ, variables, and counters of binds and reads.

#include "platform/expr/context.h"

#include <QHash>
#include <QString>
#include <vector>

namespace dufo::expr::test {

class RowContext : public BasicContext {
public:
    explicit RowContext(const Variables* vars = nullptr) : BasicContext(vars) {}

    // Adds or changes a field of the current row; typed fields report their type.
    void set(const QString& name, const Value& v, bool typed = true) {
        const QString key = name.toUpper();
        if (auto it = index_.constFind(key); it != index_.constEnd()) {
            values_[static_cast<size_t>(it.value())] = v;
            return;
        }
        index_.insert(key, static_cast<int>(values_.size()));
        values_.push_back(v);
        types_.push_back(typed ? std::optional<Value::Type>(v.type()) : std::nullopt);
    }

    bool deletedRow[2] = {false, false};
    qint64 recnoRow[2] = {1, 1};
    int binds = 0;
    int reads = 0;

    int bindArea(const QString& alias) override {
        if (alias.isEmpty() || alias == u"PRAC")
            return 0;
        return alias == u"POJ" ? 1 : -1;
    }
    bool deleted(int area) override { return deletedRow[area]; }
    qint64 recno(int area) override { return recnoRow[area]; }

protected:
    int bindField(const QString& alias, const QString& name) override {
        ++binds;
        if (!alias.isEmpty() && alias != u"PRAC")
            return -1;
        return index_.value(name, -1);
    }
    Value field(int slot) override {
        ++reads;
        return values_[static_cast<size_t>(slot)];
    }
    std::optional<Value::Type> fieldType(int slot) const override { return types_[static_cast<size_t>(slot)]; }

private:
    QHash<QString, int> index_;
    std::vector<Value> values_;
    std::vector<std::optional<Value::Type>> types_;
};

}  // namespace dufo::expr::test
