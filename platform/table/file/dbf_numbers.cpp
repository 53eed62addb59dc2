// Numbers of N and F fields to and from their bytes: the fast reader and writer of the forms
// this layer writes, and the general ones.
#include "platform/table/file/dbf_impl.h"
#include "platform/table/file/dbf_number_text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace dufo::dbfimpl {

namespace {

using Mantissa = Decimal::Mantissa;

Mantissa pow10(int e)
{
    static const std::array<Mantissa, 39> table = [] {
        std::array<Mantissa, 39> t{};
        t[0] = 1;
        for (std::size_t i = 1; i < t.size(); ++i)
            t[i] = t[i - 1] * 10;
        return t;
    }();
    return table[std::size_t(e)];
}

// Writes the text of a number backwards, ending at `end`: the whole part, the point and `dec`
// fraction digits, the sign; the leading zero goes when only it is too much for `width` ("-0.50"
// in N4.2 is "-.50"). Returns where the text starts.
template <class Whole>
char* numberText(char* end, Whole whole, std::uint64_t fraction, int dec, bool negative, int width)
{
    char* pos = end;
    if (dec > 0) {
        for (int i = 0; i < dec; ++i) {
            *--pos = char('0' + int(fraction % 10));
            fraction /= 10;
        }
        *--pos = '.';
    }
    char* const intStart = pos;
    do {
        *--pos = char('0' + int(whole % 10));
        whole /= 10;
    } while (whole != 0);
    if (negative)
        *--pos = '-';
    if (end - pos > width && dec > 0 && intStart[-1] == '0' && intStart - 1 == pos + (negative ? 1 : 0)) {
        if (negative)
            intStart[-1] = '-';
        ++pos;
    }
    return pos;
}

}  // namespace

// Text of a number field: blanks around, optional sign, digits, point, exponent (F fields of
// other programs). Garbage ends the number; nothing readable is 0.
Decimal parseNumber(const char* p, int n, int decimals)
{
    int i = 0;
    while (i < n && (p[i] == ' ' || p[i] == '\0'))
        ++i;
    bool neg = false;
    if (i < n && (p[i] == '-' || p[i] == '+')) {
        neg = p[i] == '-';
        ++i;
    }
    Mantissa m = 0;
    int digits = 0;
    int frac = 0;
    bool inFrac = false;
    int exponent = 0;
    for (; i < n; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            if (digits == 0 && c == '0') {
                if (inFrac)
                    ++frac;
                continue;
            }
            if (digits >= 36) {
                if (!inFrac)
                    return Decimal::fromMantissa(0, decimals);  // beyond range: unreadable
                continue;  // further decimals dropped
            }
            m = m * 10 + (c - '0');
            ++digits;
            if (inFrac)
                ++frac;
        } else if (c == '.' && !inFrac) {
            inFrac = true;
        } else if ((c == 'e' || c == 'E') && i + 1 < n) {
            int j = i + 1;
            bool eneg = false;
            if (p[j] == '-' || p[j] == '+') {
                eneg = p[j] == '-';
                ++j;
            }
            int e = 0;
            for (; j < n && p[j] >= '0' && p[j] <= '9'; ++j) {
                if (e < 1000)
                    e = e * 10 + (p[j] - '0');
            }
            exponent = eneg ? -e : e;
            break;
        } else {
            break;
        }
    }
    int scale = frac - exponent;
    if (scale < 0) {
        if (m != 0 && (digits - scale > 36))
            return Decimal::fromMantissa(0, decimals);
        if (m != 0)
            m *= pow10(-scale);
        scale = 0;
    }
    if (scale > Decimal::kMaxScale) {
        const int drop = scale - Decimal::kMaxScale;
        if (drop > 36) {
            m = 0;
        } else {
            const Mantissa div = pow10(drop);
            Mantissa q = m / div;
            if ((m % div) * 2 >= div)
                ++q;
            m = q;
        }
        scale = Decimal::kMaxScale;
    }
    const int target = std::min(std::max(scale, decimals), int(Decimal::kMaxScale));
    if (target > scale) {
        if (digits + (target - scale) > 37)
            return Decimal::fromMantissa(0, decimals);
        m *= pow10(target - scale);
        scale = target;
    }
    return Decimal::fromMantissa(neg ? -m : m, scale);
}

bool encodeNumber64(int width, int dec, const Value& v, char* p)
{
    if (v.type() == Value::Type::Integer)
        return numbertext::encodeNumber64(width, dec, v.integer(), 0, p);
    return encodePlainNumber(width, dec, v.number(), p);
}

std::optional<QString> encodeNumber(const FieldInfo& f, char* p, const Value& v)
{
    if (!v.isNumeric())
        return typeMismatch("number", v);
    const int width = f.def.width;
    const int dec = std::min(f.def.decimals, int(Decimal::kMaxScale));
    if (encodeNumber64(width, dec, v, p))
        return std::nullopt;
    const Decimal d = v.number();
    // the value at the field's decimals, rounded half away from zero; values far beyond any
    // field width are refused first
    Mantissa m = d.mantissa();
    const int s = d.scale();
    const Mantissa abs = m < 0 ? -m : m;
    if (s > 38 - 20 || abs >= pow10(20 + s))
        return QStringLiteral("value %1 does not fit %2").arg(d.toString(), typeText(f.def));
    if (s > dec) {
        const Mantissa div = pow10(s - dec);
        Mantissa q = abs / div;
        if ((abs - q * div) * 2 >= div)
            ++q;
        m = m < 0 ? -q : q;
    } else if (s < dec) {
        m *= pow10(dec - s);
    }
    const bool neg = m < 0;
    if (neg)
        m = -m;
    const Mantissa unit = pow10(dec);
    const Mantissa whole = m / unit;
    char buf[64];
    char* const end = buf + sizeof buf;
    const char* start = numberText(end, whole, std::uint64_t(m - whole * unit), dec, neg, width);
    const int len = int(end - start);
    if (len > width)
        return QStringLiteral("value %1 does not fit %2").arg(Decimal::fromMantissa(neg ? -m : m, dec).toString(),
                                                              typeText(f.def));
    writeDigits(p, width, start, len);
    return std::nullopt;
}

namespace {

constexpr std::int64_t kPlainPow10[19] = {1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL,
    10000000LL, 100000000LL, 1000000000LL, 10000000000LL, 100000000000LL, 1000000000000LL,
    10000000000000LL, 100000000000000LL, 1000000000000000LL, 10000000000000000LL,
    100000000000000000LL, 1000000000000000000LL};

// plainNumber of a field with room for more than 18 digits: the significant ones counted.
bool plainNumberWide(const char* p, int width, int decimals, std::int64_t& mantissa)
{
    int i = 0;
    while (i < width && (p[i] == ' ' || p[i] == '\0'))
        ++i;
    if (i == width) {
        mantissa = 0;
        return true;
    }
    const bool negative = p[i] == '-';
    if (negative)
        ++i;
    std::int64_t m = 0;
    int digits = 0, significant = 0, frac = -1;
    for (; i < width; ++i) {
        const char c = p[i];
        if (c >= '0' && c <= '9') {
            ++digits;
            if (m != 0 || c != '0')
                ++significant;
            if (significant > 18)
                return false;
            m = m * 10 + (c - '0');
            if (frac >= 0)
                ++frac;
        } else if (c == '.' && frac < 0) {
            frac = 0;
        } else {
            break;
        }
    }
    for (; i < width; ++i) {
        if (p[i] != ' ' && p[i] != '\0')
            return false;
    }
    if (frac < 0)
        frac = 0;
    if (digits == 0 || decimals < 0 || decimals > 18 || frac > decimals
        || significant + decimals - frac > 18)
        return false;
    m *= kPlainPow10[decimals - frac];
    mantissa = negative ? -m : m;
    return true;
}

}  // namespace

bool plainNumber(const char* p, int width, int decimals, std::int64_t& mantissa)
{
    // The form this layer writes: blanks, an optional "-", the whole digits, the point and all
    // the decimals (none without decimals). Anything else below.
    if (width <= 18 && decimals >= 0 && decimals < width) {
        int i = 0;
        // the blanks before the number, eight at a time
        for (std::uint64_t w; i + 8 <= width; i += 8) {
            std::memcpy(&w, p + i, 8);
            w ^= 0x2020202020202020ULL;  // blanks are 0
            if (w != 0) {
                if constexpr (std::endian::native == std::endian::little)
                    i += __builtin_ctzll(w) / 8;
                break;
            }
        }
        while (i < width && (p[i] == ' ' || p[i] == '\0'))
            ++i;
        const bool negative = i < width && p[i] == '-';
        if (negative)
            ++i;
        std::int64_t m = 0;
        const int first = i;
        for (unsigned d; i < width && (d = unsigned(std::uint8_t(p[i])) - unsigned('0')) <= 9; ++i)
            m = m * 10 + std::int64_t(d);
        bool usual = i == width ? decimals == 0 && i > first
                                : decimals > 0 && i + 1 + decimals == width && p[i] == '.';
        for (int k = i + 1; usual && k < width; ++k) {
            const unsigned d = unsigned(std::uint8_t(p[k])) - unsigned('0');
            usual = d <= 9;
            m = m * 10 + std::int64_t(d);
        }
        if (usual) {
            mantissa = negative ? -m : m;
            return true;
        }
    }
    int i = 0;
    while (i < width && (p[i] == ' ' || p[i] == '\0'))
        ++i;
    if (i == width) {
        mantissa = 0;
        return true;
    }
    const bool negative = p[i] == '-';
    if (negative)
        ++i;
    // At most 18 digits fit 64 bits whatever they are; wider numbers count their digits.
    if (width - i > 18 || decimals < 0 || decimals > 18)
        return plainNumberWide(p, width, decimals, mantissa);
    std::int64_t m = 0;
    int digits = 0, frac = -1;
    for (; i < width; ++i) {
        const unsigned d = unsigned(std::uint8_t(p[i])) - unsigned('0');
        if (d <= 9) {
            m = m * 10 + std::int64_t(d);
            ++digits;
            if (frac >= 0)
                ++frac;
        } else if (p[i] == '.' && frac < 0) {
            frac = 0;
        } else {
            break;
        }
    }
    for (; i < width; ++i) {
        if (p[i] != ' ' && p[i] != '\0')
            return false;
    }
    if (frac < 0)
        frac = 0;
    if (digits == 0 || frac > decimals)
        return false;
    // 18 significant digits at the field's decimals at most
    const int shift = decimals - frac;
    if (shift > 0 && m >= kPlainPow10[18 - shift])
        return false;
    mantissa = negative ? -m * kPlainPow10[shift] : m * kPlainPow10[shift];
    return true;
}


}  // namespace dufo::dbfimpl
