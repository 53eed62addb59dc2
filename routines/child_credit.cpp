// Monthly child tax credit of one employee for one period.
#include "routines/child_credit.h"

#include "platform/value/period.h"

namespace dufo {

Decimal prepoc_dan_zv(const ChildCreditRates& rates, int period, std::span<ChildRow> rows)
{
    const int month = Period(period).month();
    const bool writeMonth = month >= 1 && month <= 12;
    // Claims are bounded by ordinary months, so the thirteenth is compared as the period before
    // it.
    const int validityPeriod = month == 13 ? Period(period).previous().toInt() : period;
    // The 0 is only a placeholder; m is used solely under writeMonth.
    const auto m = static_cast<size_t>(writeMonth ? month - 1 : 0);

    Decimal total;
    for (ChildRow& child : rows) {
        if (child.dmanz)
            continue;
        if (child.dood <= validityPeriod && validityPeriod <= child.dodo) {
            // An order below 1 matches no rate, so the amount keeps its initial value and is still
            // written to the row.
            Decimal amount;
            if (child.poradi == 1)
                amount = rates.dite1;
            else if (child.poradi == 2)
                amount = rates.dite2;
            else if (child.poradi >= 3)
                amount = rates.dite3;
            if (child.ztpp)
                amount = amount * Decimal(2);
            child.dcastka = amount;
            total += amount;
            if (writeMonth) {
                child.por[m] = child.poradi;
                child.ztppMonth[m] = child.ztpp;
            }
        } else if (writeMonth) {
            // Only the month columns are cleared; dcastka keeps the credit from the last period
            // that applied.
            child.por[m] = 0;
            child.ztppMonth[m] = false;
        }
    }
    return total;
}

}  // namespace dufo
