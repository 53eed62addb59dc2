#include "cssz/eldp/print/sheet_rows.h"

#include <algorithm>

namespace dufo::cssz::eldp {

QDate valrok(const QDate& date, int rok)
{
    if (!date.isValid() || date.year() == rok)
        return date;
    return QDate(rok, date.month(), date.day());  // invalid (empty) for 29.2. of a common year
}

QStringList valdat(SheetRow& row, int rok)
{
    QStringList said;
    if (!row.od.isValid() || !row.do_.isValid()) {
        row.dni = 0;
        return said;
    }
    qint64 days = row.od.daysTo(row.do_) + 1;
    for (int m = 1; m <= 13; ++m) {
        if (!row.n[size_t(m - 1)])
            continue;
        if (m == 13) {
            if (row.od == QDate(rok, 1, 1) && row.do_ == QDate(rok, 12, 31)) {
                days = 0;
                for (int i = 0; i < 12; ++i)
                    row.n[size_t(i)] = false;
            } else {
                said << QStringLiteral("Měsíc 1-12 neleží v zadaném intervalu Od - Do");
                row.n[12] = false;
            }
            continue;
        }
        if (row.od.month() <= m && m <= row.do_.month()) {
            QDate from(row.od.year(), m, 1);
            QDate to = from.addMonths(1);
            from = std::max(from, row.od);
            to = std::min(to, row.do_.addDays(1));
            days -= from.daysTo(to);
        } else {
            said << QStringLiteral("Měsíc %1 neleží v zadaném intervalu Od - Do").arg(m);
            row.n[size_t(m - 1)] = false;
        }
    }
    row.dni = int(std::clamp<qint64>(days, 0, 999));
    return said;
}

void val_mr(SheetRow& row)
{
    if (row.mr != QStringLiteral("A") && row.mr != QStringLiteral("N"))
        row.mr = QStringLiteral(" ");
}

SheetSums prepocet(const std::array<SheetRow, 3>& rows)
{
    SheetSums s;
    for (const SheetRow& r : rows)
        if (r.filled()) {
            s.vyldoby += r.vyldob;
            s.vymzakl += r.vymzak;
            s.dobod += r.dobod;
        }
    return s;
}

}  // namespace dufo::cssz::eldp
