/*
 * Builds the label texts once their values are known; the firm is trimmed, while tdnu keeps its
 * leading blanks.
 */
#include "shell/startup/background.h"

#include "platform/value/dates.h"

namespace dufo {

QString backgroundFirmText(const QString& firma)
{
    return firma.trimmed();
}

QString backgroundPeriodText(int period)
{
    return QStringLiteral("Účetní období: ") + period::format(period);
}

QString backgroundDaysText(const QString& tdnu)
{
    return QStringLiteral("Počet dnů: ") + tdnu;
}

}  // namespace dufo
