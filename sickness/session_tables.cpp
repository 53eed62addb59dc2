/*
 * Finds rows in the open tables of a data session for the sick-pay code and returns them as
 * records or plain values. Each function starts from openArea() and gives an empty result when its
 * table is not open, so callers have to test for that.
 */
#include "sickness/session_tables.h"

#include "payroll/tables/table_rows.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "platform/table/engine/record_io.h"
#include "records/rokdata.h"
#include "records/slm.h"

#include <algorithm>

namespace dufo::sickness {

WorkArea* openArea(DataSession& session, const char* alias)
{
    return session.area(QString::fromLatin1(alias));
}

CompanySettings settingsOf(DataSession& session)
{
    WorkArea* dod = openArea(session, "DOD");
    if (!dod)
        return {};
    // Only an area at its end is moved to the first row; otherwise the settings come from the row
    // DOD stands on.
    if (dod->eof())
        dod->goTop();
    return CompanySettings::read(*dod);
}

std::optional<rec::PRAC> employeeOf(DataSession& session, qint64 ccis)
{
    WorkArea* prac = openArea(session, "PRAC");
    if (!prac || !seekInTag(*prac, QStringLiteral("CCIS"), Value(Decimal(ccis))))
        return std::nullopt;
    rec::PRAC r;
    if (!rec::read(r, *prac))
        return std::nullopt;
    return r;
}

std::optional<QString> componentName(DataSession& session, int lcis)
{
    WorkArea* slm = openArea(session, "SLM");
    if (!slm || !seekInTag(*slm, QStringLiteral("LCIS"), Value(Decimal(lcis))))
        return std::nullopt;
    return rec::get(*slm, rec::SLM::F::lnaz);
}

std::vector<StoredBase> storedBases(DataSession& session, qint64 ccis, int from, int to, bool withFurtherBase)
{
    std::vector<StoredBase> out;
    WorkArea* rokdata = openArea(session, "ROKDATA");
    if (!rokdata)
        return out;
    using R = rec::ROKDATA::F;
    Table& t = rokdata->table();
    // The field positions are looked up once, before the scan, and not again for each row.
    const int dobd = t.fieldIndex(R::dobd), dslm = t.fieldIndex(R::dslm), ddnu = t.fieldIndex(R::ddnu),
              dcastka = t.fieldIndex(R::dcastka);
    scanRowsOf(t, R::dprac, ccis, [&](std::uint32_t recno, const RecordView& row) {
        const int p = int(row.integer(dobd)), c = int(row.integer(dslm));
        const bool kind = c == kDaysEmployed || c == kDaysSickness || c == kDaysUnpaid || c == kBase
                          || (withFurtherBase && c == kFurtherBase);
        if (kind && p >= from && p <= to)
            out.push_back({recno, p, c, row.num(ddnu), row.num(dcastka)});
    });
    // Stable, so rows of the same period and component stay in the order the scan met them.
    std::stable_sort(out.begin(), out.end(), [](const StoredBase& a, const StoredBase& b) {
        return a.dobd != b.dobd ? a.dobd < b.dobd : a.dslm < b.dslm;
    });
    return out;
}

bool writeNow(WorkArea& area)
{
    // The tests run from left to right: write() is reached only for a buffered area with changes,
    // and only its failure gives false.
    return area.buffering() == Buffering::None || !area.hasChanges() || area.write(true, true).ok();
}

}  // namespace dufo::sickness
