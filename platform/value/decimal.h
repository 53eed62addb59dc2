#pragma once
// Exact fixed-point decimal for money and every numeric table field.
// A 128-bit mantissa with a decimal scale of 0..18: about 38 significant digits.
//
// Results that do not fit 128 bits first lose decimals (rounded half away from zero); when
// even the whole part does not fit, the operation throws std::overflow_error. Amounts of
// money never get there; callers at the platform boundary catch it.

#include <QString>
#include <QStringView>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace dufo {

class Decimal {
public:
    using Mantissa = __int128;
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    Decimal(int v) : m_(v) {}              // NOLINT: implicit on purpose (amounts in code read 1350)
    Decimal(long v) : m_(v) {}             // NOLINT
    Decimal(long long v) : m_(v) {}        // NOLINT
    Decimal(unsigned v) : m_(v) {}         // NOLINT

    // mantissa * 10^-scale, scale 0..kMaxScale
    static Decimal fromMantissa(Mantissa mantissa, int scale)
    {
        if (scale >= 0 && scale <= kMaxScale && mantissa != kLowestMantissa)
            return Decimal(mantissa, scale);
        return fromMantissaApart(mantissa, scale);
    }

    // Reads "12.345,50", "12345,50", "12345.50", "-1 000,5", "+7". A single separator is the
    // decimal one; with both "." and ",", the last one is decimal and the other groups thousands.
    // One kind of separator repeated ("1.234.567") groups thousands. Blanks (also non-breaking)
    // inside the digits group thousands; blanks around the text are ignored. More than 18
    // decimals are rounded half away. Anything else, or a number out of range: nullopt.
    // Note: format(0) of 123456 is "123.456", which reads back as 123.456.
    static std::optional<Decimal> parse(QStringView text);

    // Edge conversions to and from binary floating point (double table fields, UI spin boxes).
    // Never used for money arithmetic. fromDoubleAtEdge reads the shortest decimal text of the
    // value (so 1.005 stays 1.005) and rounds it half away to `places` (0..18); NaN and
    // infinities give 0, a value beyond the range throws std::overflow_error.
    static Decimal fromDoubleAtEdge(double value, int places);
    double toDoubleAtEdge() const;

    Mantissa mantissa() const { return m_; }
    int scale() const { return scale_; }
    bool isZero() const { return m_ == 0; }
    bool isNegative() const { return m_ < 0; }
    int sign() const { return m_ < 0 ? -1 : (m_ > 0 ? 1 : 0); }

    Decimal operator-() const { return Decimal(-m_, scale_); }
    // The sum of one scale inline (sums of amounts mostly add numbers of one scale), any other
    // apart.
    Decimal operator+(const Decimal& o) const
    {
        Mantissa r;
        if (scale_ == o.scale_ && !__builtin_add_overflow(m_, o.m_, &r) && r != kLowestMantissa)
            return Decimal(r, scale_);
        return sumApart(o);
    }
    Decimal operator-(const Decimal& o) const { return *this + (-o); }
    Decimal operator*(const Decimal& o) const;   // exact; a result with scale > kMaxScale is rounded half away
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }

    // Division rounded half away from zero to `places` decimals. Division by zero gives 0
    // and sets *byZero when given.
    Decimal divide(const Decimal& divisor, int places, bool* byZero = nullptr) const;

    // Rounding to `places` decimals (places may be negative: -2 rounds to hundreds). The result
    // has scale max(places, 0), capped at kMaxScale (0.5.round(2) is 0.50).
    Decimal round(int places = 0) const;   // half away from zero (the runtime's ROUND)
    Decimal ceil(int places = 0) const;    // towards +infinity
    Decimal floor(int places = 0) const;   // towards -infinity
    Decimal trunc(int places = 0) const;   // towards zero
    Decimal roundUpAway(int places = 0) const;  // away from zero (up in magnitude)
    Decimal abs() const { return m_ < 0 ? -*this : *this; }

    // Same value, smallest scale (trailing zeros removed).
    Decimal normalized() const;
    // Same value at exactly `places` decimals (0..kMaxScale; rounded half away when fewer).
    Decimal withScale(int places) const;

    // Whole part towards zero; saturates at the int64 range.
    long long toInt64() const;
    int toInt() const { return static_cast<int>(toInt64()); }

    // "-12345.50": point, no grouping; places < 0 means as many as the value has. Rounded half
    // away when the value has more decimals; never "-0".
    QString toString(int places = -1) const;
    // "-12.345,50": decimal comma, thousands point when `thousands`; places < 0 as in toString.
    QString format(int places, bool thousands = true) const;

    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    // 10^exponent for exponent 0..38.
    static Mantissa pow10(int exponent);

private:
    constexpr Decimal(Mantissa m, int s) : m_(m), scale_(s) {}
    // -2^127, out of the range (which is symmetric)
    static constexpr Mantissa kLowestMantissa = -(((Mantissa(1) << 126) - 1) * 2 + 1) - 1;
    Decimal sumApart(const Decimal& o) const;
    static Decimal fromMantissaApart(Mantissa mantissa, int scale);
    Mantissa m_ = 0;
    int scale_ = 0;
};

// Equal values hash equally whatever their scale.
size_t qHash(const Decimal& d, size_t seed = 0);
// toString(), for test output and logs.
std::ostream& operator<<(std::ostream& os, const Decimal& d);

}  // namespace dufo
