// The isolation allowance of a quarantine.
#include "sickness/isolation.h"

#include "sickness/nemoc2009.h"
#include "sickness/session_tables.h"

#include "payroll/compute/rates.h"
#include "routines/calendar.h"

namespace dufo::sickness {

void prepoc_iz(nemoc2009& item, const Decimal& chodd, const Holidays* holidays)
{
    // An item of another period keeps the allowance paid with it.
    if (!item.isOpenPeriod())
        return;
    const Decimal maxDays = rates::kIsolationDays;
    // The days and hours of the quarantine in this period, unless typed by hand.
    if (!item.rucne_iz && item.iz_od.isValid()) {
        // A missing end, or one before the start, makes a quarantine of one day.
        if (!item.iz_do.isValid() || item.iz_do < item.iz_od)
            item.iz_do = item.iz_od;
        item.dnu_iz_p = Decimal(item.iz_od.daysTo(item.iz_do) + 1);
        // Both end days count. With 10 days already in DNU_IZ_Z and 6 here, 16 exceeds 14, so 4
        // days remain and the end moves to the start plus 3.
        if (item.dnu_iz_p + item.dnu_iz_z > maxDays) {
            item.dnu_iz_p = maxDays - item.dnu_iz_z;
            item.iz_do = item.iz_od.addDays(item.dnu_iz_p.toInt64() - 1);
        }
        const int weekdays = pdnu(item.iz_od, item.iz_do, kWorkingDay, holidays)
                             + pdnu(item.iz_od, item.iz_do, kHolidayDay, holidays);
        item.hod_iz_p = chodd * weekdays;
    }
    // Rounding to three places first keeps a tiny remainder from adding a crown: 1000.0004 gives
    // 1000, while 1000.001 gives 1001.
    item.dcast_nah = (item.hod_iz_p * item.dprum_red * rates::kSickCompensationShare).round(3).ceil(0);
    // Days typed by hand skipped the limit above, so it is applied again here.
    if (item.dnu_iz_p + item.dnu_iz_z > maxDays)
        item.dnu_iz_p = maxDays - item.dnu_iz_z;
    if (!item.dnu_iz_p.isZero()) {
        item.dcastiz_90 = (item.hod_iz_p * item.dprum * rates::kIsolationAverageShare).round(2);
        const Decimal difference = item.dcastiz_90 - item.dcast_nah;
        const Decimal perDay = difference.divide(item.dnu_iz_p, 2);
        // Over 10 days a difference of 3500 is 350 a day and is paid whole; 4000 would be 400 a
        // day, so 10 times 370, 3700, is paid.
        if (perDay <= rates::kIsolationDailyCap) {
            item.iz_den = perDay;
            item.dcastka_iz = difference.floor(0);
        } else {
            item.iz_den = rates::kIsolationDailyCap;
            item.dcastka_iz = item.dnu_iz_p * rates::kIsolationDailyCap;
        }
    }
    // A negative difference passes the test against the daily cap and is brought to 0 here.
    if (item.dcastka_iz.isNegative())
        item.dcastka_iz = 0;
}

void prepoc_iz(nemoc2009& item)
{
    const std::optional<rec::PRAC> p = employeeOf(item.session(), item.dprac.toInt64());
    const Holidays holidays = settingsOf(item.session()).holidays();
    prepoc_iz(item, p ? p->chodd : Decimal(0), &holidays);
}

}  // namespace dufo::sickness
