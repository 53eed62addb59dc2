#pragma once
// Exact fixed-point decimal for money and every numeric table field.
// A 128-bit mantissa with a decimal scale of 0..18: about 38 significant digits.

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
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
    static Decimal fromMantissa(Mantissa mantissa, int scale);

    // Reads "12.345,50", "12345,50", "12345.50", "-1 000,5", "+7". A single separator is the
    // decimal one; with both "." and ",", the last one is decimal and the other groups thousands.
    // Blanks (also non-breaking) inside the digits group thousands. Anything else: nullopt.
    static std::optional<Decimal> parse(QStringView text);

    // Edge conversions to and from binary floating point (double table fields, UI spin boxes).
    // Never used for money arithmetic.
    static Decimal fromDoubleAtEdge(double value, int places);
    double toDoubleAtEdge() const;

    Mantissa mantissa() const { return m_; }
    int scale() const { return scale_; }
    bool isZero() const { return m_ == 0; }
    bool isNegative() const { return m_ < 0; }
    int sign() const { return m_ < 0 ? -1 : (m_ > 0 ? 1 : 0); }

    Decimal operator-() const;
    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const;   // exact; a result with scale > kMaxScale is rounded half away
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }

    // Division rounded half away from zero to `places` decimals. Division by zero gives 0
    // and sets *byZero when given.
    Decimal divide(const Decimal& divisor, int places, bool* byZero = nullptr) const;

    // Rounding to `places` decimals (places may be negative: -2 rounds to hundreds).
    Decimal round(int places = 0) const;   // half away from zero (the runtime's ROUND)
    Decimal ceil(int places = 0) const;    // towards +infinity
    Decimal floor(int places = 0) const;   // towards -infinity
    Decimal trunc(int places = 0) const;   // towards zero
    Decimal roundUpAway(int places = 0) const;  // away from zero (up in magnitude)
    Decimal abs() const { return m_ < 0 ? -*this : *this; }

    // Same value, smallest scale (trailing zeros removed).
    Decimal normalized() const;
    // Same value at exactly `places` decimals (rounded half away when fewer).
    Decimal withScale(int places) const;

    // Whole part towards zero; saturates at the int64 range.
    long long toInt64() const;
    int toInt() const { return static_cast<int>(toInt64()); }

    // "-12345.50": point, no grouping; places < 0 means as many as the value has.
    QString toString(int places = -1) const;
    // "-12.345,50": decimal comma, thousands point when `thousands`.
    QString format(int places, bool thousands = true) const;

    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    constexpr Decimal(Mantissa m, int s) : m_(m), scale_(s) {}
    Mantissa m_ = 0;
    int scale_ = 0;
};

}  // namespace dufo
