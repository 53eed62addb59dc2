// The calendar routines over the service object's current data session.
#include "routines/tables/calendar_tables.h"

#include "platform/table/engine/session.h"
#include "settings/company_settings.h"
#include "vq_class/vq_proc.h"

namespace dufo {

std::optional<Holidays> sessionHolidays(DataSession& session)
{
    WorkArea* dod = session.area(QStringLiteral("DOD"));
    if (!dod)
        return std::nullopt;
    // Reads the settings row afresh on each call, so a change of DOD's current row counts from the
    // next call on.
    return CompanySettings::read(*dod).holidays();
}

int ptyp_dne(vq_proc& vq, const QDate& d)
{
    const std::optional<Holidays> company = sessionHolidays(vq.session());
    // The pointer refers to the local optional and is valid only during this call; null stands for
    // no open DOD.
    return ptyp_dne(d, company ? &*company : nullptr);
}

int nem_pd(vq_proc& vq, int period, const QDate& d1, const QDate& d2)
{
    const std::optional<Holidays> company = sessionHolidays(vq.session());
    return nem_pd(period, d1, d2, company ? &*company : nullptr);
}

int obdobi(vq_proc& vq, const Value& v)
{
    // The one-argument overload does the conversion; only its nullopt leads to the message and the
    // log entry.
    if (const std::optional<int> period = obdobi(v))
        return *period;
    vq.oznam(obdobiErrorText());
    vq.chyba(0, obdobiErrorText());
    return 0;
}

}  // namespace dufo
