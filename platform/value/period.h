#pragma once
// The payroll period YYYYMM. Month 13 (YYYY13) is December closed with the year close pending:
// its dates are December's, and the period after YYYY12 is YYYY13 only when asked for. Tables
// store a period as a number N(6); Period(int) and toInt() convert at that boundary. The null
// period (0) stands for "none"; operations on an invalid period (see isValid) give the null
// period, the empty date or 0.

#include <QDate>
#include <QString>

#include <compare>

namespace dufo {

class Period {
public:
    constexpr Period() = default;
    constexpr explicit Period(int yyyymm) : p_(yyyymm) {}
    static constexpr Period of(int year, int month) { return Period(year * 100 + month); }
    // The period of a date's month; the null period for the empty date.
    static Period fromDate(const QDate& d);

    constexpr int toInt() const { return p_; }
    constexpr int year() const { return p_ / 100; }
    constexpr int month() const { return p_ % 100; }
    constexpr bool isNull() const { return p_ == 0; }
    // Month 1..13, year 1900..9999.
    bool isValid() const;
    // YYYY13: December closed, the year close pending.
    bool isThirteenth() const { return isValid() && month() == 13; }

    // YYYY12 -> (YYYY+1)01, or YYYY13 when asked; YYYY13 -> (YYYY+1)01.
    Period next(bool throughThirteen = false) const;
    // YYYY01 -> (YYYY-1)12; YYYY13 -> YYYY12.
    Period previous() const;
    // Ordinary months only (YYYY13 counts as YYYY12).
    Period addMonths(int months) const;

    QDate firstDay() const;  // YYYY13 -> 1 December
    QDate lastDay() const;   // YYYY13 -> 31 December
    int daysIn() const;
    int quarter() const;     // 1..4
    QString format() const;  // "2025/01"

    friend constexpr bool operator==(Period, Period) = default;
    friend constexpr std::strong_ordering operator<=>(Period, Period) = default;

private:
    int p_ = 0;
};

}  // namespace dufo
