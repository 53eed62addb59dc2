// The report's expression context and the registry of report functions.

#include "platform/report/context.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

namespace dufo::report {

namespace {

// Resolves the names in a layout's expressions to numbered slots and reads the slots' current
// values while the report runs. bind() picks the source of a name once and stores it as a Slot;
// get() and typeOf() then go by the slot number alone. Work area fields are handed on to an inner
// SessionContext, which exists only when a session was given. Report variables must be added
// before the expressions naming them are bound, as bind() finds only those already there. The
// function registry is one for the process and starts out with ROWFIELD, which calls back into the
// context through rowField().
expr::FunctionRegistry withReportOwn()
{
    expr::FunctionRegistry registry;
    registry.add(QStringLiteral("ROWFIELD"), 3, 3, [](std::span<const Value> a, expr::Context& c, QString& error) {
        // Functions get the general expression context, so the cast finds out whether the call
        // comes from a report; elsewhere it ends with an error text.
        auto* report = dynamic_cast<ReportContext*>(&c);
        if (!report) {
            error = QStringLiteral("ROWFIELD patří jen do tiskové sestavy.");
            return Value();
        }
        if (a[0].isNull() || a[1].isNull() || a[2].isNull())
            return Value();
        // When rowField() fails it has already filled error, so the null returned here only stands
        // in for a result.
        return report->rowField(a[0].text().trimmed(), a[1].number().toInt64(), a[2].text().trimmed(), &error)
            .value_or(Value());
    });
    return registry;
}

}  // namespace

expr::FunctionRegistry& reportFunctions()
{
    // Built at the first call, so a subsystem may register functions from its own start-up code
    // whatever the order of initialisation.
    static expr::FunctionRegistry registry = withReportOwn();
    return registry;
}

bool registerReportFunction(const QString& name, int minArgs, int maxArgs, expr::Function fn, QString* error)
{
    return reportFunctions().add(name, minArgs, maxArgs, std::move(fn), error);
}

// inName is upper-cased here because bind() compares it with the alias exactly. The pointers are
// kept, not owned: session, scope and in must outlive the context.
ReportContext::ReportContext(DataSession* session, WorkArea* driving, const expr::Variables* scope,
                             const PropertySource* in, QString inName)
    : data_(session), scope_(scope), in_(in), inName_(inName.toUpper())
{
    if (session)
        session_ = std::make_unique<SessionContext>(*session, driving, nullptr);
}

// Defined here because the header only declares SessionContext, and unique_ptr needs the full type
// to delete it.
ReportContext::~ReportContext() = default;

int ReportContext::addVariable(const QString& name)
{
    // Names are kept in upper case. Adding a name again, in any case, returns the first index and
    // leaves its value alone.
    const QString n = name.toUpper();
    auto it = varIndex_.find(n);
    if (it != varIndex_.end())
        return *it;
    vars_.emplace_back();
    varIndex_.insert(n, int(vars_.size()) - 1);
    return int(vars_.size()) - 1;
}

int ReportContext::add(Slot s)
{
    slots_.push_back(std::move(s));
    return int(slots_.size()) - 1;
}

// Expects alias and name in upper case, as it looks them up unchanged. Returns a new slot at each
// success, even for a name bound before, and -1 when no source knows the name.
int ReportContext::bind(const QString& alias, const QString& name)
{
    if (!alias.isEmpty() && alias != u"M") {
        // The caller's object comes before a work area of the same alias; a property it lacks is
        // still looked for in the session.
        if (in_ && alias == inName_ && in_->hasProperty(name))
            return add({Kind::In, -1, name});
        if (session_) {
            const int s = session_->bind(alias, name);
            if (s >= 0)
                return add({Kind::Session, s, {}});
        }
        return -1;
    }
    if (alias.isEmpty() && session_) {
        const int s = session_->bind(alias, name);
        if (s >= 0)
            return add({Kind::Session, s, {}});
    }
    // Reached by bare names that are no field and by "M." names. The slot holds an index and no
    // pointer, so adding variables later, which may move vars_, does not upset it.
    if (auto it = varIndex_.find(name); it != varIndex_.end())
        return add({Kind::Report, *it, {}});
    if (name == u"_PAGENO")
        return add({Kind::PageNo, -1, {}});
    if (name == u"_PAGETOTAL")
        return add({Kind::PageTotal, -1, {}});
    if (scope_) {
        const int i = scope_->indexOf(name);
        if (i >= 0)
            return add({Kind::Scope, i, {}});
    }
    return -1;
}

Value ReportContext::get(int slot)
{
    if (slot < 0 || slot >= int(slots_.size()))
        return {};
    // A slot is made only when its source exists, so session_, scope_ and in_ need no null check
    // below.
    const Slot& s = slots_[size_t(slot)];
    switch (s.kind) {
    case Kind::Session: return session_->get(s.index);
    case Kind::Report: return vars_[size_t(s.index)];
    case Kind::PageNo: return Value(qint64(pageNo_));
    case Kind::PageTotal: return Value(qint64(pageTotal_));
    case Kind::Scope: return scope_->at(s.index);
    case Kind::In: return in_->property(s.name);
    }
    return {};
}

std::optional<Value::Type> ReportContext::typeOf(int slot) const
{
    if (slot < 0 || slot >= int(slots_.size()))
        return std::nullopt;
    const Slot& s = slots_[size_t(slot)];
    if (s.kind == Kind::Session)
        return session_->typeOf(s.index);
    if (s.kind == Kind::PageNo || s.kind == Kind::PageTotal)
        return Value::Type::Integer;
    // For the other kinds the type is not known before the value is read.
    return std::nullopt;
}

int ReportContext::bindArea(const QString& alias)
{
    return session_ ? session_->bindArea(alias) : -1;
}

bool ReportContext::deleted(int area) { return session_ && session_->deleted(area); }
qint64 ReportContext::recno(int area) { return session_ ? session_->recno(area) : 0; }
bool ReportContext::exact() const { return session_ ? session_->exact() : false; }
QDate ReportContext::today() const { return QDate::currentDate(); }

int ReportContext::compareText(const QString& a, const QString& b, bool exact) const
{
    return session_ ? session_->compareText(a, b, exact) : expr::Context::compareText(a, b, exact);
}

std::optional<Value> ReportContext::variable(const QString& name)
{
    // Upper-cases the name itself, unlike bind(), since functions may pass it in any case. Fields
    // and page numbers are not looked at.
    const QString n = name.toUpper();
    if (auto it = varIndex_.find(n); it != varIndex_.end())
        return vars_[size_t(*it)];
    if (scope_)
        if (const Value* v = scope_->find(n))
            return *v;
    return std::nullopt;
}

std::optional<Value> ReportContext::rowField(const QString& alias, qint64 n, const QString& field, QString* error)
{
    WorkArea* area = data_ ? data_->area(alias) : nullptr;
    if (!area) {
        *error = QStringLiteral("Oblast %1 není otevřena.").arg(alias);
        return std::nullopt;
    }
    // Alias and field are checked before the pointer moves, so an error leaves the area untouched.
    const int index = area->fieldIndex(field);
    if (index < 0) {
        *error = QStringLiteral("Oblast %1 nemá položku %2.").arg(alias, field);
        return std::nullopt;
    }
    const bool atEnd = area->eof();
    const qint64 was = area->recno();
    Value out;
    // For n = 3 this goes to the top and skips 2 rows; n = 1 needs no skip. An n below 1, an empty
    // area or a row past the end leaves out null.
    if (n >= 1 && area->goTop() && !area->eof() && (n == 1 || area->skip(n - 1)) && !area->eof())
        out = area->value(index).value_or(Value());
    // Past the end there is no record to go back to by number, so that state is made anew by
    // stepping one row beyond the last.
    if (atEnd) {
        area->goBottom();
        area->skip(1);
    } else {
        area->go(was);
    }
    return out;
}

}  // namespace dufo::report
