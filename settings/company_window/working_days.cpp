// The recount of the period's days on saving the company settings.
#include "settings/company_window/working_days.h"

#include "platform/table/engine/workarea.h"
#include "platform/value/period.h"
#include "records/dod.h"

namespace dufo {

using DodF = rec::DOD::F;

std::optional<WorkingDays> recountDays(int dobdz, const QString& dsvat)
{
    const int month = Period(dobdz).month();
    // Checked first, because the date arithmetic below needs a real calendar month.
    if (month < 1 || month > 12 || Period(dobdz).year() < 1)
        return std::nullopt;
    const Holidays holidays = Holidays::fromSettings(dobdz, dsvat);
    const QDate first = datum1(dobdz);
    // The first day counts too, hence the minus one: a month of 30 days ends 29 days after its
    // first.
    const QDate last = first.addDays(dny_obd(dobdz) - 1);
    return WorkingDays{pracdnu(dobdz), pdnu(first, last, kHolidayDay, &holidays)};
}

bool nast_dny(WorkArea& dod)
{
    const int dobdz = static_cast<int>(rec::get(dod, DodF::dobdz).toInt64());
    const QString dsvat = rec::get(dod, DodF::dsvat);
    const std::optional<WorkingDays> days = recountDays(dobdz, dsvat);
    // A period that is not recounted is no failure, so saving can go on.
    if (!days)
        return true;
    auto put = [&dod](QStringView field, int count) {
        const std::optional<Value> now = dod.value(field);
        if (!now)
            return true;  // a company table without the field
        // An equal count is not written, so a recount without a difference leaves the row
        // unedited.
        if (now->integer() == count)
            return true;
        return dod.replace(field, Value(count));
    };
    // If DNUM cannot be written, DNUS is not tried.
    return put(u"DNUM", days->dnum) && put(u"DNUS", days->dnus);
}

}  // namespace dufo
