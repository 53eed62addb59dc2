#pragma once
// What a layout's expressions see: the fields of the driving work area, ALIAS.FIELD of the
// other open areas, the report's variables, the page numbers (_PAGENO, _PAGETOTAL), the
// caller's variables handed in as a scope, the properties of the caller's object (IN.NAME),
// and the report functions registered by the subsystems.
//
// A bare name is a field of the driving area first, then a report variable, a page number, and
// last the caller's variable; "M.NAME" skips the fields.

#include "platform/expr/context.h"
#include "platform/expr/functions.h"
#include "platform/value/value.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace dufo {
class DataSession;
class SessionContext;
class WorkArea;
}  // namespace dufo

namespace dufo::report {

// The caller's object whose properties a layout reads as IN.NAME.
class PropertySource {
public:
    virtual ~PropertySource() = default;
    // Names reach it upper-case.
    virtual bool hasProperty(const QString& name) const = 0;
    virtual Value property(const QString& name) const = 0;
};

// A property source over a plain map (names are case-insensitive).
class PropertyMap : public PropertySource {
public:
    void set(const QString& name, const Value& value) { values_.insert(name.toUpper(), value); }
    bool hasProperty(const QString& name) const override { return values_.contains(name.toUpper()); }
    Value property(const QString& name) const override { return values_.value(name.toUpper()); }

private:
    QHash<QString, Value> values_;
};

// The registry of report functions: the built-ins, the report's own and what the subsystems
// add. Register at start-up, before reports run. The report's own:
//   ROWFIELD(alias, n, field)  the field of the n-th row (from 1) of another open area, in its
//                              order and filter, its pointer left where it was; .NULL. past the
//                              last row. A layout lists a second result set with it beside the
//                              one it walks (an unknown alias or field stops the run).
expr::FunctionRegistry& reportFunctions();
bool registerReportFunction(const QString& name, int minArgs, int maxArgs, expr::Function fn,
                            QString* error = nullptr);

class ReportContext : public expr::Context {
public:
    // session/driving may be null (a layout without data); scope and in may be null.
    ReportContext(DataSession* session, WorkArea* driving, const expr::Variables* scope,
                  const PropertySource* in, QString inName = QStringLiteral("IN"));
    ~ReportContext() override;

    // The report's variables, by name; values are set by the runner.
    int addVariable(const QString& name);
    void setVariable(int index, const Value& value) { vars_[size_t(index)] = value; }
    const Value& variable(int index) const { return vars_[size_t(index)]; }
    void setPage(int number, int total)
    {
        pageNo_ = number;
        pageTotal_ = total;
    }

    int bind(const QString& alias, const QString& name) override;
    Value get(int slot) override;
    std::optional<Value::Type> typeOf(int slot) const override;
    int bindArea(const QString& alias) override;
    bool deleted(int area) override;
    qint64 recno(int area) override;
    bool exact() const override;
    QDate today() const override;
    int compareText(const QString& a, const QString& b, bool exact) const override;
    // A report variable, else the caller's variable (for functions that read one by name).
    std::optional<Value> variable(const QString& name) override;
    // ROWFIELD: `field` of the n-th row of the area `alias`; nullopt and *error when there is no
    // such area or field, .NULL. past the last row.
    std::optional<Value> rowField(const QString& alias, qint64 n, const QString& field, QString* error);

private:
    enum class Kind { Session, Report, PageNo, PageTotal, Scope, In };
    struct Slot {
        Kind kind;
        int index = -1;
        QString name;
    };
    int add(Slot s);
    DataSession* data_ = nullptr;
    std::unique_ptr<SessionContext> session_;
    const expr::Variables* scope_;
    const PropertySource* in_;
    QString inName_;
    QHash<QString, int> varIndex_;
    std::vector<Value> vars_;
    std::vector<Slot> slots_;
    int pageNo_ = 0;
    int pageTotal_ = 0;
};

}  // namespace dufo::report
