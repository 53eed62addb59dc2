#pragma once
// Date and period helpers. The empty date is a null QDate.

#include "platform/value/period.h"

#include <QDate>
#include <QString>
#include <QStringView>

namespace dufo {

// "DD.MM.YYYY"; also accepts D.M.YYYY and a two-digit year (as the runtime, 00-49 -> 20xx,
// 50-99 -> 19xx). Anything invalid gives the empty date.
QDate parseDate(QStringView text);
// "DD.MM.YYYY"; the empty date gives "  .  .    ".
QString formatDate(const QDate& d);
// DTOS: "YYYYMMDD"; the empty date gives eight blanks.
QString dtos(const QDate& d);
// Inverse of dtos; blank or invalid gives the empty date.
QDate fromDtos(QStringView text);

// 1 = Monday ... 7 = Sunday; 0 for the empty date.
int dayOfWeekMondayFirst(const QDate& d);
QDate lastDayOfMonth(int year, int month);
QDate lastDayOfMonth(const QDate& d);
// Adds months; a day past the end of the target month becomes its last day, and the last day
// of a month stays the last day of the target month (31.1. + 1 = 28.2., 28.2.2025 + 1 = 31.3.).
// The empty date, or a result outside the years 1..9999, gives the empty date.
QDate addMonths(const QDate& d, int months);
bool isLeapYear(int year);

// Periods YYYYMM as plain numbers, as the tables store them: the operations of Period (see
// platform/value/period.h) on the number.
namespace period {
inline int make(int year, int month) { return Period::of(year, month).toInt(); }
inline int year(int p) { return Period(p).year(); }
inline int month(int p) { return Period(p).month(); }
inline bool isValid(int p) { return Period(p).isValid(); }
inline QDate firstDay(int p) { return Period(p).firstDay(); }
inline QDate lastDay(int p) { return Period(p).lastDay(); }
inline int fromDate(const QDate& d) { return Period::fromDate(d).toInt(); }
inline int next(int p, bool throughThirteen = false) { return Period(p).next(throughThirteen).toInt(); }
inline int previous(int p) { return Period(p).previous().toInt(); }
inline int addMonths(int p, int months) { return Period(p).addMonths(months).toInt(); }
inline int daysIn(int p) { return Period(p).daysIn(); }
inline int quarter(int p) { return Period(p).quarter(); }
inline QString format(int p) { return Period(p).format(); }
}  // namespace period

}  // namespace dufo
