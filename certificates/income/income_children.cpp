// The children on the taxable-income certificate.

#include "certificates/income/income_certificate.h"

#include "routines/months.h"

#include <algorithm>

namespace dufo::certificates {

namespace {

// Pads with a space, so 202003 gives " 3" and every claim text has the same width.
QString month2(int period) { return QString::number(period % 100).rightJustified(2, QLatin1Char(' ')); }

// The claim's first and last month within the year, " 1-12" for a claim over the whole year;
// empty when the claim lies outside it.
QString claimMonths(int dood, int dodo, int year)
{
    const int first = std::max(dood, year * 100 + 1);
    // An end of 0 means an open claim, which runs to December. A claim from 201911 to 202004 gives
    // " 1- 4" for 2020.
    const int last = dodo == 0 ? year * 100 + 12 : std::min(dodo, year * 100 + 12);
    if (first > last)
        return {};
    return month2(first) + QLatin1Char('-') + month2(last);
}

}  // namespace

std::vector<ChildRow> detiPotvrzeni(std::span<const ChildInput> children, int year)
{
    std::vector<ChildRow> rows;
    // In the other years dobd1 to dobd3 and dobdztp stay empty and only the claim's span is given.
    const bool ranges = year >= 2015 && year != 2018;
    for (const ChildInput& c : children) {
        ChildRow r;
        if (year <= 2014) {
            r.djme = c.djme.trimmed() + QStringLiteral(" * ") + c.drodc.trimmed();
        } else {
            r.djme = c.djme.trimmed();
            r.drodc = c.drodc.trimmed();
        }
        r.dobd = claimMonths(c.dood, c.dodo, year);
        if (ranges) {
            std::array<bool, 12> first{}, second{}, third{}, card{};
            for (size_t m = 0; m < 12; ++m) {
                first[m] = c.por[m] == 1;
                second[m] = c.por[m] == 2;
                third[m] = c.por[m] == 3;
                // The card counts only in a month in which the child is claimed. An order above 3
                // appears in none of the three order lists, yet its card month is still listed.
                card[m] = c.por[m] > 0 && c.ztppm[m];
            }
            r.dobd1 = tx_mesice12(first);
            r.dobd2 = tx_mesice12(second);
            r.dobd3 = tx_mesice12(third);
            r.dobdztp = tx_mesice12(card);
        }
        rows.push_back(r);
    }
    // The added rows are default ones with all texts empty, so the table made from them has at
    // least two rows.
    rows.resize(rows.size() + (children.empty() ? 2 : 1));
    return rows;
}

}  // namespace dufo::certificates
