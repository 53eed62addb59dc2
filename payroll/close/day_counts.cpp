/*
 * Supplies the day counts that the month close starts from, the check on them, the caption of the
 * close form and the name of the notice file; the functions share no state.
 */
#include "payroll/close/month_close.h"

namespace dufo {

DayCounts fmuzavmDefaults(Period period, const Holidays* holidays)
{
    return {pracdnu(period.toInt()), pdnu(period.firstDay(), period.lastDay(), kHolidayDay, holidays)};
}

QString dayCountsError(const DayCounts& counts)
{
    // An empty result means accepted: DNUM 21 with DNUS 1 passes, while 24 with 0 and 0 with 0 are
    // both refused.
    if (counts.dnus >= 0 && counts.dnus < counts.dnum && counts.dnum <= 23)
        return {};
    return QStringLiteral("Počet pracovních dnů musí být nejvýše 23 a počet placených svátků "
                          "musí být menší než počet pracovních dnů !");
}

QString fmuzavmCaption(bool yearClose)
{
    return yearClose ? QStringLiteral("Uzávěrka roku - doplnění údajů")
                     : QStringLiteral("Závěrka měsíce - doplnění údajů");
}

QString noticeFileName(const QString& dico, Period period)
{
    QString ico = dico;
    ico.remove(QLatin1Char(' '));
    return QStringLiteral("Oznameni_") + ico + QLatin1Char('_') + QString::number(period.toInt())
        + QStringLiteral(".txt");
}

}  // namespace dufo
