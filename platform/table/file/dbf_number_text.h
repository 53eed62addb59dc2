#pragma once
// The number form of N and F fields for values that fit 64 bits, written inline: a row write
// encodes many numbers, each a few dozen instructions.
#include "platform/value/decimal.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace dufo::dbfimpl {

namespace numbertext {

inline constexpr std::uint64_t kPow10u[20] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL,
    1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL,
    1000000000000ULL, 10000000000000ULL, 100000000000000ULL, 1000000000000000ULL,
    10000000000000000ULL, 100000000000000000ULL, 1000000000000000000ULL, 10000000000000000000ULL};

// "00" to "99".
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The number of decimal digits of n (1 for 0).
inline int digitCount(std::uint64_t n)
{
    // from the bits (log10(2) is about 1233 / 4096): t digits after the first, or one fewer;
    // n | 1 has as many digits as n, and at least one
    const std::uint64_t v = n | 1;
    const int t = ((64 - std::countl_zero(v)) * 1233) >> 12;
    return t + 1 - int(v < kPow10u[t]);
}

// mantissa * 10^-scale (0 <= scale <= dec) written with 64-bit arithmetic straight into the
// field, as numberText lays it out. False (nothing written) when the general way must do it
// (larger values, or a value too wide, whose error it words).
inline bool encodeNumber64(int width, int dec, std::int64_t m, int s, char* p)
{
    if (m == INT64_MIN || s < 0 || s > dec || dec > 18)
        return false;
    const bool neg = m < 0;
    std::uint64_t a = neg ? std::uint64_t(-m) : std::uint64_t(m);
    if (__builtin_mul_overflow(a, kPow10u[dec - s], &a))
        return false;
    // the digits of the value at the field's decimals: the fraction, the point, the whole part
    // (at least its zero), the sign; the leading zero goes when only it is too much ("-.50" in
    // N4.2)
    const int digits = digitCount(a);
    int wholeLength = digits > dec ? digits - dec : 1;
    const int fractionLength = dec > 0 ? dec + 1 : 0;
    if (wholeLength + fractionLength + int(neg) > width && dec > 0 && digits <= dec)
        wholeLength = 0;
    if (wholeLength + fractionLength + int(neg) > width)
        return false;
    // (two digits a step)
    char* pos = p + width;
    auto put = [&](int n) {
        for (; n >= 2; n -= 2) {
            pos -= 2;
            std::memcpy(pos, kDigitPairs + 2 * (a % 100), 2);
            a /= 100;
        }
        if (n == 1) {
            *--pos = char('0' + int(a % 10));
            a /= 10;
        }
    };
    put(dec);
    if (dec > 0)
        *--pos = '.';
    put(wholeLength);
    if (neg)
        *--pos = '-';
    // the blanks before, the few of a field without a call
    const std::size_t blanks = std::size_t(pos - p);
    static constexpr char kBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    if (blanks > 16) {
        std::memset(p, ' ', blanks);
    } else if (blanks >= 8) {
        std::memcpy(p, kBlanks, 8);
        std::memcpy(pos - 8, kBlanks, 8);
    } else if (blanks >= 4) {
        std::memcpy(p, kBlanks, 4);
        std::memcpy(pos - 4, kBlanks, 4);
    } else if (blanks > 0) {
        p[0] = ' ';
        p[blanks / 2] = ' ';
        p[blanks - 1] = ' ';
    }
    return true;
}

}  // namespace numbertext

// A number that needs no rounding (scale <= decimals) and fits 64 bits at the field's decimals,
// written into an N/F field of `width` as encodeField writes it. False (nothing written) when
// encodeField must do it: rounding, larger values, or a value too wide for the field.
inline bool encodePlainNumber(int width, int decimals, const Decimal& value, char* p)
{
    const Decimal::Mantissa dm = value.mantissa();
    if (dm <= -(Decimal::Mantissa(1) << 62) || dm >= (Decimal::Mantissa(1) << 62))
        return false;
    return numbertext::encodeNumber64(width, std::min(decimals, int(Decimal::kMaxScale)), std::int64_t(dm), value.scale(), p);
}

}  // namespace dufo::dbfimpl
