#pragma once
// What the sick-pay objects read of the tables of their data session: the settings row DOD, an
// employee of PRAC found by its tag CCIS, a component of SLM by its tag LCIS, and a row written at
// once whatever the area's buffering.

#include "records/prac.h"
#include "settings/company_settings.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace dufo::sickness {

// The work area of that alias in the session; null when it is not open.
WorkArea* openArea(DataSession& session, const char* alias);
// The settings row DOD of the session (empty settings without DOD or without its row).
CompanySettings settingsOf(DataSession& session);
// The employee of PRAC, PRAC left on his row; nullopt when PRAC is not open or he is not there.
std::optional<rec::PRAC> employeeOf(DataSession& session, qint64 ccis);
// LNAZ of the component in SLM; nullopt when SLM is not open or the component is not there.
std::optional<QString> componentName(DataSession& session, int lcis);
// The stored rows behind the sickness averages: the statistic rows -10 (days in employment), -9
// (days of sickness benefit) and -7 (days of unpaid leave), the assessment base 495 and, when
// asked, the further base 497.
inline constexpr int kDaysEmployed = -10;
inline constexpr int kDaysSickness = -9;
inline constexpr int kDaysUnpaid = -7;
inline constexpr int kBase = 495;
inline constexpr int kFurtherBase = 497;

struct StoredBase {
    std::uint32_t recno = 0;
    int dobd = 0;
    int dslm = 0;
    Decimal ddnu, dcastka;
};
// The employee's rows of those components in ROKDATA from period `from` to `to`, ordered by
// period and component (rows of one kind in record order); deleted rows left out. Empty when
// ROKDATA is not open.
std::vector<StoredBase> storedBases(DataSession& session, qint64 ccis, int from, int to, bool withFurtherBase);

// A buffered row or table written now (a later save wins over another workstation's); true for
// an unbuffered area.
bool writeNow(WorkArea& area);

// The rows of a result set (or table) in its order; the area's position is kept.
template <class R> std::vector<R> rowsOf(WorkArea* area)
{
    std::vector<R> out;
    if (!area)
        return out;
    const qint64 at = area->recno();
    for (bool more = area->goTop(); more && !area->eof(); more = area->skip(1)) {
        R r;
        rec::read(r, *area);
        out.push_back(std::move(r));
    }
    area->go(at);
    return out;
}

// The result set of that alias emptied, or made with the record's layout when it is not open;
// the current work area of the session stays current. Null when it could not be made.
template <class R> WorkArea* emptyResultSet(DataSession& session, const QString& alias)
{
    if (WorkArea* a = session.area(alias))
        return a->table().zap() ? a : nullptr;
    const int selected = session.currentSlot();
    WorkArea* a = session.createCursor(alias, rec::tableFields<R>());
    session.select(selected);
    return a;
}

// A property of a record object by name, any case: a column of its record, else one of its
// further properties; null for an unknown name.
struct NamedValue {
    const char16_t* name;
    Value value;
};
template <class R> Value propertyOf(const R& r, QStringView name, std::initializer_list<NamedValue> further)
{
    bool column = false;
    R::forEachField([&](const auto& f) { column = column || f.view().compare(name, Qt::CaseInsensitive) == 0; });
    if (column)
        return rec::get(r, name);
    for (const NamedValue& f : further)
        if (name.compare(QStringView(f.name), Qt::CaseInsensitive) == 0)
            return f.value;
    return {};
}

}  // namespace dufo::sickness
