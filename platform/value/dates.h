#pragma once
// Date and period helpers. The empty date is a null QDate.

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

// Periods YYYYMM. Month 13 (YYYY13) is December closed with the year close pending: its dates
// are December's, the next period after YYYY12 is YYYY13 only when asked for. Functions given
// an invalid period (see isValid) return 0 or the empty date.
namespace period {
int make(int year, int month);
int year(int p);
int month(int p);
bool isValid(int p);             // month 1..13, year 1900..9999
QDate firstDay(int p);           // YYYY13 -> 1 December
QDate lastDay(int p);            // YYYY13 -> 31 December
int fromDate(const QDate& d);    // 0 for the empty date
int next(int p, bool throughThirteen = false);  // YYYY12 -> (YYYY+1)01, or YYYY13 when asked; YYYY13 -> (YYYY+1)01
int previous(int p);             // YYYY01 -> (YYYY-1)12; YYYY13 -> YYYY12
int addMonths(int p, int months);  // ordinary months only (YYYY13 counts as YYYY12)
int daysIn(int p);
int quarter(int p);              // 1..4
QString format(int p);           // "2025/01"
}  // namespace period

}  // namespace dufo
