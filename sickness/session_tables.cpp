#include "sickness/session_tables.h"

#include "payroll/tables/table_rows.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"
#include "records/slm.h"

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

bool writeNow(WorkArea& area)
{
    return area.buffering() == Buffering::None || !area.hasChanges() || area.write(true, true).ok();
}

}  // namespace dufo::sickness
