/*
 * Turns accounting periods written as year times 100 plus month into dates, and counts or names
 * the days and months in them. pracdnu rests on datum1 for the validity check, while psvatek and
 * pdnu leave the kind of a day to the calendar routines. No state is kept.
 */
#include "shell/periods.h"

#include <array>

namespace dufo {

namespace {

QString number(int n, int width)
{
    return QString::number(n).rightJustified(width, QLatin1Char(' '));
}

}  // namespace

QDate datum1(int period)
{
    // 202502 splits into year 2025 and month 2 and gives 1 February 2025.
    const int month = period % 100;
    if (period <= 0 || month < 1 || month > 12)
        return {};
    return QDate(period / 100, month, 1);
}

int pdnu(const QDate& first, const QDate& last, int type, const Holidays* company)
{
    return countDaysOfType(first, last, type, company);
}

bool psvatek(const QDate& d, const Holidays* company)
{
    return ptyp_dne(d, company) == kHolidayDay;
}

int pocdnu(const WorkingDays& wd)
{
    return wd.dnum - wd.dnus;
}

QString pocdnu_text(const WorkingDays& wd)
{
    const QString days = number(pocdnu(wd), 3);
    if (wd.dnus == 0)
        return days + QStringLiteral(" pracovních dnů");
    if (wd.dnus == 1)
        return days + QStringLiteral(" pracovních dnů + 1 svátek");
    return days + QStringLiteral(" pracovních dnů +") + number(wd.dnus, 1) + QStringLiteral(" svátky");
}

bool podminka(const EmployeeDates& e, const QDate& first, const QDate& last)
{
    // This comes before the date tests because cpom 9 without cvyr counts as employed whatever the
    // dates say.
    if (e.cpom == 9 && !e.cvyr)
        return true;
    if (e.cdatz.isValid() && last.isValid() && e.cdatz > last)
        return false;
    // cdatk matters only with cvyr set. An end on the very day of first still counts, and an
    // invalid date skips its test.
    if (e.cvyr && e.cdatk.isValid() && first.isValid() && e.cdatk < first)
        return false;
    return true;
}

QString pmonth(int month)
{
    static const std::array<const char*, 12> names = {
        "Leden", "Únor", "Březen", "Duben", "Květen", "Červen",
        "Červenec", "Srpen", "Září", "Říjen", "Listopad", "Prosinec"};
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf8(names[static_cast<size_t>(month - 1)]);
}

int pracdnu(int period)
{
    const QDate first = datum1(period);
    if (!first.isValid())
        return 0;
    int count = 0;
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        // Qt numbers Monday 1 to Sunday 7, so February 2025 gives 20.
        if (QDate(first.year(), first.month(), day).dayOfWeek() <= 5)
            ++count;
    }
    return count;
}

}  // namespace dufo
