#pragma once
// The employee's number (PRAC.CCIS, the DPRAC of the monthly and stored rows): a whole number of
// at most ten digits, stored as N(10); and a range of them from the first to the last employee.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace dufo {

class EmployeeNumber {
public:
    static constexpr qint64 kLast = 9999999999LL;

    constexpr EmployeeNumber() = default;
    constexpr explicit EmployeeNumber(qint64 n) : n_(n) {}
    // The text of an N(10) field or an entry box: at most ten digits, blanks around allowed;
    // anything else gives no number.
    static std::optional<EmployeeNumber> parse(QStringView text);

    constexpr qint64 toInt() const { return n_; }
    // 1 .. 9999999999.
    constexpr bool isValid() const { return n_ >= 1 && n_ <= kLast; }
    // As an N(10) field holds it (and the index keys join it): ten characters, right-aligned.
    QString format() const;

    friend constexpr bool operator==(EmployeeNumber, EmployeeNumber) = default;
    friend constexpr std::strong_ordering operator<=>(EmployeeNumber, EmployeeNumber) = default;

private:
    qint64 n_ = 0;
};

// The employees from the first to the last number, both included.
struct EmployeeRange {
    EmployeeNumber first;
    EmployeeNumber last{EmployeeNumber::kLast};

    static constexpr EmployeeRange one(EmployeeNumber n) { return {n, n}; }
    constexpr bool contains(EmployeeNumber n) const { return n >= first && n <= last; }
};

}  // namespace dufo
