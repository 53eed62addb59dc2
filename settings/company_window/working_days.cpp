// The recount of the period's days on saving the company settings.
#include "settings/company_window/working_days.h"

#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"

namespace dufo {

std::optional<WorkingDays> recountDays(int dobdz, const QString& dsvat)
{
    const int month = Period(dobdz).month();
    if (month < 1 || month > 12 || Period(dobdz).year() < 1)
        return std::nullopt;
    const Holidays holidays = Holidays::fromSettings(dobdz, dsvat);
    const QDate first = datum1(dobdz);
    const QDate last = first.addDays(dny_obd(dobdz) - 1);
    return WorkingDays{pracdnu(dobdz), pdnu(first, last, kHolidayDay, &holidays)};
}

bool nast_dny(WorkArea& dod)
{
    const int dobdz = static_cast<int>(dod.value(u"DOBDZ").value_or(Value()).integer());
    const QString dsvat = dod.value(u"DSVAT").value_or(Value()).text();
    const std::optional<WorkingDays> days = recountDays(dobdz, dsvat);
    if (!days)
        return true;
    auto put = [&dod](QStringView field, int count) {
        const std::optional<Value> now = dod.value(field);
        if (!now)
            return true;  // a company table without the field
        if (now->integer() == count)
            return true;
        return dod.replace(field, Value(count));
    };
    return put(u"DNUM", days->dnum) && put(u"DNUS", days->dnus);
}

}  // namespace dufo
