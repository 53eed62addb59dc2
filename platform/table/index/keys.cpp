// Order-preserving key encodings for index tags.
#include "platform/table/index/keys.h"

#include "platform/table/index/collation.h"
#include "platform/value/value.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace dufo::keys {

namespace {

using u128 = unsigned __int128;

// Indexed by kMaxScale - scale, the power that brings a mantissa to 18 decimals. The largest,
// 10^18, is below 2^60, which the divisions and products below rely on.
constexpr std::uint64_t kPow10[19] = {1ULL,
                                      10ULL,
                                      100ULL,
                                      1000ULL,
                                      10000ULL,
                                      100000ULL,
                                      1000000ULL,
                                      10000000ULL,
                                      100000000ULL,
                                      1000000000ULL,
                                      10000000000ULL,
                                      100000000000ULL,
                                      1000000000000ULL,
                                      10000000000000ULL,
                                      100000000000000ULL,
                                      1000000000000000ULL,
                                      10000000000000000ULL,
                                      100000000000000000ULL,
                                      1000000000000000000ULL};

// The highest byte goes first, so comparing the bytes gives the same order as comparing the
// numbers.
void putU64(char* out, std::uint64_t v)
{
    for (int i = 7; i >= 0; --i) {
        out[i] = static_cast<char>(v & 0xff);
        v >>= 8;
    }
}

std::uint64_t getU64(const char* in)
{
    std::uint64_t v = 0;
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // bytes already read.
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | static_cast<unsigned char>(in[i]);
    return v;
}

constexpr qint64 kMsPerDay = 86400000;
// |julian day| limit so that the millisecond count stays within 63 bits.
constexpr qint64 kMaxJd = (qint64(1) << 36);

// Turns a day and a time within it into one signed count. At the limit of 2^36 days the product is
// about 5.9 x 10^18, still below 2^63.
QByteArray encodeMs(qint64 jd, qint64 msOfDay)
{
    jd = std::clamp(jd, -kMaxJd, kMaxJd);
    const qint64 ms = jd * kMsPerDay + msOfDay;
    QByteArray out(kDateSize, '\0');
    // Flipping the sign bit puts negative counts before positive ones: -1 becomes 7F FF .. FF and
    // 0 becomes 80 00 .. 00. Eight zero bytes would need a count of -2^63, which the clamp rules
    // out, so no real date shares the key of the empty date.
    putU64(out.data(), static_cast<std::uint64_t>(ms) ^ (std::uint64_t(1) << 63));
    return out;
}

}  // namespace

QByteArray encodeText(QStringView text)
{
    return Collation::czech().sortKey(text);
}

namespace {

// |value| x 10^18 as three 64-bit limbs (high to low) and its sign.
struct Magnitude {
    std::uint64_t limb[3];
    bool negative;
};

// Brings every value to the same 18 decimals, so that equal values get equal limbs whatever their
// scale: 1.5 is 15 x 10^17 and 1.50 is 150 x 10^16.
Magnitude magnitude(const Decimal& d)
{
    Decimal::Mantissa m = d.mantissa();
    int scale = d.scale();
    if (scale < 0 || scale > Decimal::kMaxScale) {
        // Not produced by Decimal; bring it into range the only way that keeps order.
        const Decimal r = d.withScale(std::clamp(scale, 0, int(Decimal::kMaxScale)));
        m = r.mantissa();
        scale = std::clamp(r.scale(), 0, int(Decimal::kMaxScale));
    }
    const bool negative = m < 0;
    // Negated as an unsigned number, because the most negative mantissa has no positive
    // counterpart in the signed type.
    const u128 mag = negative ? u128(0) - static_cast<u128>(m) : static_cast<u128>(m);
    const std::uint64_t p = kPow10[Decimal::kMaxScale - scale];
    // Schoolbook product of 128 by 64 bits: each half of the magnitude is multiplied by p, and the
    // high part of the low product is carried into the other. The sum stays within 128 bits.
    const u128 a = u128(static_cast<std::uint64_t>(mag)) * p;
    const u128 b = u128(static_cast<std::uint64_t>(mag >> 64)) * p;
    const u128 t = b + (a >> 64);
    return {{static_cast<std::uint64_t>(t >> 64), static_cast<std::uint64_t>(t), static_cast<std::uint64_t>(a)},
            negative};
}

}  // namespace

namespace {

// Writes the length byte and the significant bytes, and returns how many bytes were used, 25 at
// most. For 1 the magnitude is 10^18, which takes 8 bytes, so the key starts with 0x88; for -1 it
// starts with 0x78, followed by the same bytes inverted.
int writeMagnitude(const Magnitude& m, char* o)
{
    unsigned char bytes[24];
    for (int i = 0; i < 3; ++i) {
        const std::uint64_t be = std::endian::native == std::endian::little ? __builtin_bswap64(m.limb[i]) : m.limb[i];
        std::memcpy(bytes + 8 * i, &be, 8);
    }
    // Stays 24 for zero, which makes n = 0 and the key the single byte 0x80.
    int first = 24;
    for (int i = 0; i < 3; ++i)
        if (m.limb[i] != 0) {
            // Leading zero bits divided by 8 give the zero bytes to skip in this limb. The test
            // above is needed as well because __builtin_clzll is undefined for 0.
            first = 8 * i + __builtin_clzll(m.limb[i]) / 8;
            break;
        }
    const int n = 24 - first;
    const bool negative = m.negative && n > 0;
    // A longer magnitude means a larger positive value but a smaller negative one, so n is added
    // in one case and subtracted in the other. The first byte runs from 0x68 to 0x98.
    o[0] = static_cast<char>(negative ? 0x80 - n : 0x80 + n);
    if (negative) {
        // Among negative values of one length the larger magnitude must sort first, which
        // inverting the bytes achieves.
        for (int i = 0; i < n; ++i)
            o[1 + i] = static_cast<char>(~bytes[first + i]);
    } else if (n > 0) {
        std::memcpy(o + 1, bytes + first, std::size_t(n));
    }
    return 1 + n;
}

void appendMagnitude(const Magnitude& m, QByteArray& out)
{
    char buf[kMaxNumberSize];
    out.append(buf, writeMagnitude(m, buf));
}

}  // namespace

int writeNumber(const Decimal& d, char* out)
{
    return writeMagnitude(magnitude(d), out);
}

void appendNumber(const Decimal& d, QByteArray& out)
{
    appendMagnitude(magnitude(d), out);
}

// Short way for 64-bit mantissas, with the same key as the Decimal form. A 64-bit number times at
// most 10^18 fits 128 bits, so the top limb is 0. Scales outside the range go through Decimal.
int writeNumber(std::int64_t mantissa, int scale, char* out)
{
    if (scale < 0 || scale > Decimal::kMaxScale)
        return writeNumber(Decimal::fromMantissa(mantissa, scale), out);
    const bool negative = mantissa < 0;
    const std::uint64_t a = negative ? 0 - static_cast<std::uint64_t>(mantissa) : static_cast<std::uint64_t>(mantissa);
    const u128 mag = u128(a) * kPow10[Decimal::kMaxScale - scale];
    return writeMagnitude({{0, static_cast<std::uint64_t>(mag >> 64), static_cast<std::uint64_t>(mag)}, negative}, out);
}

void appendNumber(std::int64_t mantissa, int scale, QByteArray& out)
{
    char buf[kMaxNumberSize];
    out.append(buf, writeNumber(mantissa, scale, buf));
}

QByteArray encodeNumber(const Decimal& d)
{
    QByteArray out;
    out.reserve(kMaxNumberSize);
    appendNumber(d, out);
    return out;
}

QByteArray encodeNumberFixed(const Decimal& d)
{
    const Magnitude m = magnitude(d);
    std::uint64_t l2 = m.limb[0], l1 = m.limb[1], l0 = m.limb[2];
    // Two's complement negation over three limbs: invert all, then add 1. The carry moves to the
    // next limb just when the one below wraps to 0, which the short-circuit && expresses.
    if (m.negative) {
        l0 = ~l0;
        l1 = ~l1;
        l2 = ~l2;
        if (++l0 == 0 && ++l1 == 0)
            ++l2;
    }
    // Negative numbers have the top bit set and would sort last; flipping it puts them first and
    // makes zero 80 00 .. 00.
    l2 ^= std::uint64_t(1) << 63;
    QByteArray out(kFixedNumberSize, '\0');
    putU64(out.data(), l2);
    putU64(out.data() + 8, l1);
    putU64(out.data() + 16, l0);
    return out;
}

// Reads the length byte, restores the 24-byte magnitude and divides it by 10^18 into a whole part
// and a fraction. For 1.5 these are 1 and 5 x 10^17; dropping seventeen zeros leaves fraction 5 at
// scale 1, so the mantissa is 1 x 10 + 5 = 15.
std::optional<Decimal> decodeNumber(QByteArrayView key)
{
    if (key.isEmpty())
        return std::nullopt;
    const int head = static_cast<unsigned char>(key[0]);
    const bool negative = head < 0x80;
    const int n = negative ? 0x80 - head : head - 0x80;
    // The length must match exactly, and the first significant byte must not be a padding zero
    // (0xff when inverted): writeMagnitude drops those, so such bytes are not a key it could have
    // written.
    if (n > 24 || key.size() != 1 + n || (n > 0 && static_cast<unsigned char>(key[1]) == (negative ? 0xff : 0)))
        return std::nullopt;
    char bytes[24] = {};
    // Right-aligned, so the bytes that were dropped as leading zeros are zero again.
    for (int i = 0; i < n; ++i)
        bytes[24 - n + i] = static_cast<char>(negative ? ~key[1 + i] : key[1 + i]);
    std::uint64_t l2 = getU64(bytes);
    std::uint64_t l1 = getU64(bytes + 8);
    std::uint64_t l0 = getU64(bytes + 16);
    // magnitude = l2:l1:l0, divide by 10^18 keeping the remainder (long division in 64-bit limbs)
    const std::uint64_t p = kPow10[Decimal::kMaxScale];
    u128 rem = 0;
    std::uint64_t q[3];
    const std::uint64_t limbs[3] = {l2, l1, l0};
    for (int i = 0; i < 3; ++i) {
        // The remainder is always less than p, so each quotient fits 64 bits.
        const u128 cur = (rem << 64) | limbs[i];
        q[i] = static_cast<std::uint64_t>(cur / p);
        rem = cur % p;
    }
    if (q[0] != 0 || (q[1] >> 63) != 0)
        return std::nullopt;  // integer part beyond 127 bits
    const u128 whole = (u128(q[1]) << 64) | q[2];
    // find the smallest scale that represents the value exactly
    int scale = Decimal::kMaxScale;
    std::uint64_t frac = static_cast<std::uint64_t>(rem);
    while (scale > 0 && frac % 10 == 0) {
        frac /= 10;
        --scale;
    }
    const u128 factor = kPow10[scale];
    // Tested by division, since the product itself could overflow. Adding the fraction can still
    // pass the limit, hence the second test below.
    if (whole > (~u128(0) >> 1) / factor)
        return std::nullopt;
    u128 mant = whole * factor + frac;
    if (mant > (~u128(0) >> 1))
        return std::nullopt;
    auto sm = static_cast<Decimal::Mantissa>(mant);
    return Decimal::fromMantissa(negative ? -sm : sm, scale);
}

QByteArray encodeDate(const QDate& d)
{
    if (!d.isValid())
        return QByteArray(kDateSize, '\0');
    return encodeMs(d.toJulianDay(), 0);
}

QByteArray encodeDateTime(const QDateTime& dt)
{
    if (!dt.isValid() || !dt.date().isValid())
        return QByteArray(kDateSize, '\0');
    // A valid date with an invalid time counts as midnight and so gets the same key as the plain
    // date.
    return encodeMs(dt.date().toJulianDay(), dt.time().isValid() ? dt.time().msecsSinceStartOfDay() : 0);
}

QByteArray encodeLogical(bool b)
{
    return QByteArray(1, b ? '\x01' : '\x00');
}

// The sign bit is flipped for the same reason as in encodeMs: -1 gives 7F FF .. FF and sorts just
// before 0, which gives 80 00 .. 00.
QByteArray encodeInteger(qint64 i)
{
    QByteArray out(kIntegerSize, '\0');
    putU64(out.data(), static_cast<std::uint64_t>(i) ^ (std::uint64_t(1) << 63));
    return out;
}

QByteArray encodeValue(const Value& v)
{
    switch (v.type()) {
    case Value::Type::Null:
        return {};
    case Value::Type::Text:
        return encodeText(v.text());
    case Value::Type::Number:
    case Value::Type::Integer:
        return encodeNumber(v.number());
    case Value::Type::Date:
        return encodeDate(v.date());
    case Value::Type::DateTime:
        return encodeDateTime(v.dateTime());
    case Value::Type::Logical:
        return encodeLogical(v.logical());
    }
    // Reached just for a type value outside the enumeration; it gets the empty key, like null.
    return {};
}

}  // namespace dufo::keys
