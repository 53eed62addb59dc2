#pragma once
// Small routines of the registration notices and the pension record sheets: birth numbers, the
// short date texts of the printed forms and the whole years and days of an employment. Pure
// functions; the post office of a postcode, which reads PSC, is in tables/registration_tables.h.

#include "platform/value/value.h"

#include <QDate>
#include <QString>

namespace dufo {

// Every digit of the text, in order; every other character dropped: "12/34 5" gives "12345".
QString valrc(const QString& text);

// How a birth number fares.
enum class BirthNumber {
    Valid,
    BadLength,   // not 9 or 10 digits (or a character other than a digit)
    BadDate,     // the day, month and year make no date
    CheckDigit,  // ten digits not divisible by 11 (remainder 10 with last digit 0 counts as valid)
};

// The birth number as stored digits (a text, trimmed). Nine digits mean a year up to 1953, ten
// a year from 1954: YY above 53 is 18YY / 19YY, else 19YY / 20YY. Month 51-62 for women in every
// year, 21-32 and 71-82 from 2004; a day above 40 less 40. From 1954 the number must be divisible
// by 11, or its first nine digits leave 10 and its last digit is 0 (numbers issued until 1985).
BirthNumber checkBirthNumber(const QString& digits);
// The same for a text or a number (a number is written as its digits, a leading zero lost).
BirthNumber checkBirthNumber(const Value& rc);
// " (chybná délka)", " (neplatné datum)", " (kontrolní číslice)"; empty for a valid number.
QString birthNumberFault(BirthNumber result);

// Day, month and year without leading zeros ("5.3.2024"; with dayAndMonthOnly "5.3."); "" for
// an empty date.
QString cssz_dat(const QDate& d, bool dayAndMonthOnly = false);
QString cssz_dat(const Value& d, bool dayAndMonthOnly = false);
// Day and month with leading zeros, each followed by a point ("05.03."); "00.00." for an empty date.
QString den_mes(const QDate& d);

// With years true: the whole years from start to end, both days counted, each anniversary twelve
// months after the previous one (1.1.2020 to 31.12.2020 is one year); with years false: the days
// left over after those years (1.1.2020 to 1.1.2021 is one year and one day). An empty end means
// `today`; an empty start, an end before the start, or more than 100 years give 0.
int rokdny(const QDate& start, const QDate& end, bool years, const QDate& today);

}  // namespace dufo
