// SessionContext: names of expressions resolved in the work areas of a data session.

#include "platform/table/engine/session.h"

namespace dufo {

// Resolves the names of a compiled expression to fields or variables and reads their values at
// evaluation time. bind() looks a name up once and hands out an index into the slot list, which
// get() and typeOf() take later; bindArea() does the same for whole areas, used by deleted() and
// recno(). A field slot caches its area and field number and looks them up again when the
// session's generation or, for bare names without a home area, the current slot has changed. Text
// comparison and the exact setting are passed on to the session.
struct SessionContext::Slot {
    bool variable = false;
    int varIndex = -1;
    QString alias;  // empty: the home area (or the current one)
    QString name;
    std::optional<Value::Type> type;
    // resolution cache
    WorkArea* area = nullptr;
    std::uint64_t generation = 0;
    int currentSlot = -1;
    int field = -1;
};

SessionContext::SessionContext(DataSession& session, WorkArea* home, const expr::Variables* variables)
    : session_(session), home_(home), variables_(variables)
{
}

SessionContext::~SessionContext() = default;

// The home area is tried first, by its own alias too, so a filter's area is found without asking
// the session.
WorkArea* SessionContext::areaFor(const QString& alias) const
{
    if (alias.isEmpty())
        return home_ ? home_ : session_.current();
    if (home_ && home_->alias().compare(alias, Qt::CaseInsensitive) == 0)
        return home_;
    return session_.area(alias);
}

int SessionContext::bind(const QString& alias, const QString& name)
{
    Slot s;
    s.alias = alias;
    s.name = name;
    // Fields win over variables for a bare name. An alias of exactly M skips the fields and goes
    // straight to the variables; any other alias that does not lead to a field fails without
    // trying them.
    if (alias != u"M") {
        WorkArea* a = areaFor(alias);
        const int f = a ? a->fieldIndex(name) : -1;
        if (f >= 0) {
            s.type = valueTypeOf(a->fields()[f].type);
            slots_.push_back(s);
            return int(slots_.size()) - 1;
        }
        if (!alias.isEmpty())
            return -1;
    }
    if (variables_) {
        const int i = variables_->indexOf(name);
        if (i >= 0) {
            s.variable = true;
            s.varIndex = i;
            slots_.push_back(s);
            return int(slots_.size()) - 1;
        }
    }
    return -1;
}

Value SessionContext::get(int slot)
{
    if (slot < 0 || slot >= int(slots_.size()))
        return {};
    Slot& s = slots_[std::size_t(slot)];
    if (s.variable)
        return variables_ ? variables_->at(s.varIndex) : Value();
    const int cur = session_.currentSlot();
    // The generation check keeps a closed area's pointer from being used. The current slot matters
    // only to bare names without a home: after a select() from 1 to 2 they are read from area 2,
    // while "PRAC.CPRI" keeps its cached area.
    if (s.generation != session_.generation() || (!home_ && s.alias.isEmpty() && cur != s.currentSlot)) {
        s.area = areaFor(s.alias);
        s.field = s.area ? s.area->fieldIndex(s.name) : -1;
        s.generation = session_.generation();
        s.currentSlot = cur;
    }
    // A field that existed at binding may be missing now, for instance in a newly selected area;
    // it then yields an empty Value instead of an error.
    if (!s.area || s.field < 0)
        return {};
    auto v = s.area->value(s.field);
    return v ? *v : Value();
}

std::optional<Value::Type> SessionContext::typeOf(int slot) const
{
    if (slot < 0 || slot >= int(slots_.size()))
        return std::nullopt;
    const Slot& s = slots_[std::size_t(slot)];
    // No type is promised for a variable. A field answers with the type it had when it was bound.
    if (s.variable)
        return std::nullopt;
    return s.type;
}

int SessionContext::bindArea(const QString& alias)
{
    // An empty alias is accepted even when no area is current, because deleted() and recno() look
    // the area up again at each call.
    if (!alias.isEmpty() && !areaFor(alias))
        return -1;
    areas_.push_back(alias);
    return int(areas_.size()) - 1;
}

bool SessionContext::deleted(int area)
{
    if (area < 0 || area >= int(areas_.size()))
        return false;
    WorkArea* a = areaFor(areas_[std::size_t(area)]);
    if (!a)
        return false;
    auto d = a->isDeleted();
    return d && *d;
}

qint64 SessionContext::recno(int area)
{
    if (area < 0 || area >= int(areas_.size()))
        return 0;
    WorkArea* a = areaFor(areas_[std::size_t(area)]);
    return a ? a->recno() : 0;
}

bool SessionContext::exact() const { return session_.settings().exact; }
QDate SessionContext::today() const { return QDate::currentDate(); }

int SessionContext::compareText(const QString& a, const QString& b, bool exact) const
{
    return session_.compareText(a, b, exact);
}

std::optional<Value> SessionContext::variable(const QString& name)
{
    const Value* v = variables_ ? variables_->find(name) : nullptr;
    return v ? std::optional<Value>(*v) : std::nullopt;
}

}  // namespace dufo
