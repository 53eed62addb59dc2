/*
 * Turns month flags into a text of runs in a single pass, with the twelve-flag variant shifting
 * its input by one index and handing it to the same loop.
 */
#include "routines/months.h"

namespace dufo {

QString tx_mesice(const std::array<bool, 14>& lnPole)
{
    QString text;
    int first = 0, last = 0;
    for (int m = 1; m <= 13; ++m) {
        // The thirteenth pass never reads its flag; it exists to close a run that reaches
        // December.
        if (m <= 12 && lnPole[size_t(m)]) {
            if (first == 0)
                first = m;
            last = m;
            continue;
        }
        if (first == 0)
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(first);
        if (last != first)
            text += QLatin1Char('-') + QString::number(last);
        first = 0;
    }
    return text;
}

QString tx_mesice12(const std::array<bool, 12>& months)
{
    std::array<bool, 14> p{};
    for (int m = 0; m < 12; ++m)
        p[size_t(m + 1)] = months[size_t(m)];
    return tx_mesice(p);
}

}  // namespace dufo
