// Exact fixed-point decimal for money and every numeric table field.
#include "platform/value/decimal.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace dufo {

namespace {

using U128 = unsigned __int128;
using I128 = __int128;

// 2^127 - 1, the largest value whose negative and positive both fit the signed mantissa. The
// lowest signed value, -2^127, is left out, so negating a mantissa in range cannot overflow.
constexpr U128 kMaxMagnitude = (U128(1) << 127) - 1;  // we keep the range symmetric

// Powers 10^0 to 10^38, made at compile time. 10^38 is the last one below 2^127, so each entry
// also fits the signed Mantissa; an index must stay within 0..38.
constexpr std::array<U128, 39> makePow10()
{
    std::array<U128, 39> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i)
        t[i] = t[i - 1] * 10;
    return t;
}
constexpr std::array<U128, 39> kPow10 = makePow10();

// Negates in unsigned arithmetic, because -m would overflow for the lowest signed value; that one
// gives 2^127.
U128 magnitude(I128 m) { return m < 0 ? U128(0) - U128(m) : U128(m); }

// 256-bit unsigned number in four 64-bit limbs, least significant first. Only what the
// exact intermediate results need.
struct U256 {
    std::array<uint64_t, 4> w{};

    static U256 of(U128 v)
    {
        U256 r;
        r.w[0] = uint64_t(v);
        r.w[1] = uint64_t(v >> 64);
        return r;
    }
    bool isZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    // True up to 2^127 - 1, the same bound as kMaxMagnitude: the upper two limbs are empty and bit
    // 127 is clear.
    bool fitsMagnitude() const { return w[2] == 0 && w[3] == 0 && (w[1] >> 63) == 0; }
    U128 low128() const { return (U128(w[1]) << 64) | w[0]; }
    int bitLength() const
    {
        // Zero limbs are skipped because __builtin_clzll is undefined for 0. A value of 5 gives 0
        // * 64 + 64 - 61 = 3; zero gives 0.
        for (int i = 3; i >= 0; --i)
            if (w[i])
                return i * 64 + 64 - __builtin_clzll(w[i]);
        return 0;
    }
    bool bit(int i) const { return (w[i / 64] >> (i % 64)) & 1; }
};

int cmp(const U256& a, const U256& b)
{
    for (int i = 3; i >= 0; --i)
        if (a.w[i] != b.w[i])
            return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

U256 add(const U256& a, const U256& b)
{
    U256 r;
    U128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        U128 s = U128(a.w[i]) + b.w[i] + carry;
        r.w[i] = uint64_t(s);
        carry = s >> 64;
    }
    return r;
}

U256 sub(const U256& a, const U256& b)  // a >= b
{
    U256 r;
    uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
        U128 bi = U128(b.w[i]) + borrow;
        U128 ai = a.w[i];
        if (ai >= bi) {
            r.w[i] = uint64_t(ai - bi);
            borrow = 0;
        } else {
            // Borrows 2^64 from the next limb. The borrow left after the top limb is dropped,
            // which is why a must not be smaller than b.
            r.w[i] = uint64_t((U128(1) << 64) + ai - bi);
            borrow = 1;
        }
    }
    return r;
}

// Callers keep the product below 2^256.
U256 mulSmall(const U256& a, uint64_t k)
{
    U256 r;
    U128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        // The largest 64-bit product plus a 64-bit carry still fits 128 bits, so no limb loses
        // anything.
        U128 p = U128(a.w[i]) * k + carry;
        r.w[i] = uint64_t(p);
        carry = p >> 64;
    }
    return r;
}

// Multiplies by 10^exponent in 64-bit steps: 10^19 is the largest power of ten that fits a
// uint64_t. An exponent of 25 takes one step of 10^19 and one of 10^6. A zero or negative exponent
// leaves the value as it is.
U256 mulPow10(U256 a, int exponent)
{
    while (exponent >= 19) {
        a = mulSmall(a, 10000000000000000000ULL);
        exponent -= 19;
    }
    if (exponent > 0)
        a = mulSmall(a, uint64_t(kPow10[exponent]));
    return a;
}

// Full 128 by 128 bit product from four 64-bit halves: a0*b0 + (a0*b1 + a1*b0) * 2^64 + a1*b1 *
// 2^128. The middle sum can need 129 bits, so it is a U256 too, and its third limb carries that
// extra bit into the top limb of the result.
U256 mul(U128 a, U128 b)
{
    const U128 a0 = uint64_t(a), a1 = a >> 64, b0 = uint64_t(b), b1 = b >> 64;
    U256 r = U256::of(a0 * b0);
    U256 mid = U256::of(a0 * b1);
    mid = add(mid, U256::of(a1 * b0));  // < 2^129
    U256 midShifted;
    midShifted.w[1] = mid.w[0];
    midShifted.w[2] = mid.w[1];
    midShifted.w[3] = mid.w[2];
    r = add(r, midShifted);
    U256 high;
    const U128 p11 = a1 * b1;
    high.w[2] = uint64_t(p11);
    high.w[3] = uint64_t(p11 >> 64);
    return add(r, high);
}

// Divides in place, returns the remainder.
uint64_t divSmall(U256& a, uint64_t d)
{
    U128 rem = 0;
    for (int i = 3; i >= 0; --i) {
        // The remainder is below d, so the quotient of each step fits one limb. Working from the
        // top limb down hands the remainder on to the next lower one.
        U128 cur = (rem << 64) | a.w[i];
        a.w[i] = uint64_t(cur / d);
        rem = cur % d;
    }
    return uint64_t(rem);
}

void shiftLeft1(U256& a)
{
    for (int i = 3; i > 0; --i)
        a.w[i] = (a.w[i] << 1) | (a.w[i - 1] >> 63);
    a.w[0] <<= 1;
}

// Long division, d != 0.
void divMod(const U256& n, const U256& d, U256& q, U256& r)
{
    // The results are cleared before n and d are read, so q and r must not be the same objects as
    // the inputs.
    q = U256{};
    r = U256{};
    if (n.w[2] == 0 && n.w[3] == 0 && d.w[2] == 0 && d.w[3] == 0) {
        q = U256::of(n.low128() / d.low128());
        r = U256::of(n.low128() % d.low128());
        return;
    }
    // One bit of n at a time, from the highest: r takes the bit in, and when it reaches d, d is
    // taken off and the quotient bit set. r is thus below d after each turn, and ends as the
    // remainder.
    for (int i = n.bitLength() - 1; i >= 0; --i) {
        shiftLeft1(r);
        r.w[0] |= uint64_t(n.bit(i));
        if (cmp(r, d) >= 0) {
            r = sub(r, d);
            q.w[i / 64] |= uint64_t(1) << (i % 64);
        }
    }
}

// An exact intermediate result: (-1)^neg * mag * 10^-scale, scale >= 0.
struct Wide {
    bool neg = false;
    U256 mag;
    int scale = 0;
};

[[noreturn]] void throwOverflow() { throw std::overflow_error("Decimal: result out of range"); }

}  // namespace

// Builds a Decimal from an exact result, dropping decimals (half away from zero) until it fits.
static Decimal finish(Wide w, Decimal (*make)(Decimal::Mantissa, int))
{
    for (;;) {
        int lastDropped = 0;
        while (w.scale > Decimal::kMaxScale || !w.mag.fitsMagnitude()) {
            if (w.scale == 0)
                throwOverflow();
            // Only the digit dropped last decides the rounding, since the earlier ones lie below
            // it. Dropping 49 from 149 takes off 9 and then 4: the 4 leaves 14, where rounding at
            // each step would have made 15.
            lastDropped = int(divSmall(w.mag, 10));
            --w.scale;
        }
        if (lastDropped >= 5) {
            // Rounding up can push 2^127 - 1 over the limit. The loop then drops one more decimal,
            // or throws when the scale is already 0.
            w.mag = add(w.mag, U256::of(1));
            if (!w.mag.fitsMagnitude())
                continue;
        }
        break;
    }
    const U128 m = w.mag.low128();
    return make(w.neg ? -I128(m) : I128(m), w.scale);
}

static Decimal makeRaw(Decimal::Mantissa m, int s) { return Decimal::fromMantissa(m, s); }

static Wide wideOf(const Decimal& d)
{
    Wide w;
    w.neg = d.mantissa() < 0;
    w.mag = U256::of(magnitude(d.mantissa()));
    w.scale = d.scale();
    return w;
}

// Brings both numbers to the larger scale and adds exactly; rounding is left to finish. With
// different signs the smaller magnitude is taken from the larger, as sub requires, and the result
// takes the sign of the larger.
static Wide addWide(Wide a, Wide b)
{
    const int s = std::max(a.scale, b.scale);
    a.mag = mulPow10(a.mag, s - a.scale);
    b.mag = mulPow10(b.mag, s - b.scale);
    Wide r;
    r.scale = s;
    if (a.neg == b.neg) {
        r.neg = a.neg;
        r.mag = add(a.mag, b.mag);
    } else if (cmp(a.mag, b.mag) >= 0) {
        r.neg = a.neg;
        r.mag = sub(a.mag, b.mag);
    } else {
        r.neg = b.neg;
        r.mag = sub(b.mag, a.mag);
    }
    if (r.mag.isZero())
        r.neg = false;
    return r;
}

Decimal::Mantissa Decimal::pow10(int exponent)
{
    if (exponent < 0 || exponent > 38)
        throw std::out_of_range("Decimal::pow10");
    return Mantissa(kPow10[exponent]);
}

// fromMantissa of a scale outside 0..kMaxScale, or of the one mantissa beyond the range: apart,
// so that the usual case stays a short call.
[[gnu::noinline]] static Decimal fromWideMantissa(Decimal::Mantissa mantissa, int scale)
{
    Wide w;
    w.neg = mantissa < 0;
    w.mag = U256::of(magnitude(mantissa));
    if (scale < 0) {
        // Any nonzero mantissa times 10^39 is out of range, and a larger exponent would run past
        // kPow10's range of use. Zero stays zero at any scale, so it passes without the
        // multiplication.
        if (scale < -38 && mantissa != 0)
            throwOverflow();
        if (mantissa != 0)
            w.mag = mulPow10(w.mag, -scale);
        w.scale = 0;
    } else {
        // Too many decimals: keep the digits that decide the rounding.
        while (scale > Decimal::kMaxScale + 38) {
            divSmall(w.mag, 10);
            --scale;
        }
        w.scale = scale;
    }
    return finish(w, makeRaw);  // (finish gives a scale and mantissa fromMantissa takes as they are)
}

Decimal Decimal::fromMantissaApart(Mantissa mantissa, int scale)
{
    if (scale >= 0 && scale <= kMaxScale && magnitude(mantissa) <= kMaxMagnitude)
        return Decimal(mantissa, scale);
    return fromWideMantissa(mantissa, scale);
}


// A sum of two scales, or one that needs more than 128 bits: apart, so that the usual sum
// stays a short call.
[[gnu::noinline]] static Decimal addScaled(const Decimal& x, const Decimal& y)
{
    Decimal::Mantissa a = x.mantissa(), b = y.mantissa(), r;
    const int s = std::max(x.scale(), y.scale());
    // Tries the sum in 128 bits first. 1.5 + 0.25 has s = 2: a = 15 * 10 = 150, b = 25, r = 175,
    // so 1.75. When a step overflows, a, b or r may hold a wrapped value, so the exact path below
    // starts again from x and y.
    if ((x.scale() == s || !__builtin_mul_overflow(a, Decimal::Mantissa(kPow10[s - x.scale()]), &a))
        && (y.scale() == s || !__builtin_mul_overflow(b, Decimal::Mantissa(kPow10[s - y.scale()]), &b))
        && !__builtin_add_overflow(a, b, &r) && magnitude(r) <= kMaxMagnitude)
        return Decimal::fromMantissa(r, s);
    return finish(addWide(wideOf(x), wideOf(y)), makeRaw);
}

Decimal Decimal::sumApart(const Decimal& o) const
{
    // sums of amounts mostly add numbers of one scale, or add to a zero
    Mantissa r;
    // The zero shortcuts hold only when the other number has the larger scale, because a sum keeps
    // the larger of the two: 0 + 1.25 returns 1.25 as it is, while 0.00 + 1.5 goes through
    // addScaled and gives 1.50.
    if (scale_ == o.scale_) {
        if (!__builtin_add_overflow(m_, o.m_, &r) && magnitude(r) <= kMaxMagnitude)
            return Decimal(r, scale_);
    } else if (m_ == 0 && o.scale_ > scale_) {
        return o;
    } else if (o.m_ == 0 && scale_ > o.scale_) {
        return *this;
    }
    return addScaled(*this, o);
}


Decimal Decimal::operator*(const Decimal& o) const
{
    constexpr Mantissa k63 = Mantissa(1) << 63;
    // Both mantissas lie strictly within 2^63, so the product needs no overflow check, and a scale
    // within kMaxScale needs no rounding. Otherwise the exact 256-bit product is formed and finish
    // rounds it.
    if (scale_ + o.scale_ <= kMaxScale && m_ > -k63 && m_ < k63 && o.m_ > -k63 && o.m_ < k63)
        return Decimal(m_ * o.m_, scale_ + o.scale_);  // below 2^126
    Wide w;
    w.neg = (m_ < 0) != (o.m_ < 0);
    w.mag = mul(magnitude(m_), magnitude(o.m_));
    w.scale = scale_ + o.scale_;
    if (w.mag.isZero())
        w.neg = false;
    return finish(w, makeRaw);
}

Decimal Decimal::divide(const Decimal& divisor, int places, bool* byZero) const
{
    if (byZero)
        *byZero = false;
    // Division by zero does not throw: the result is 0, and only byZero tells it from a true zero.
    // byZero may be null when the caller does not need to know.
    if (divisor.m_ == 0) {
        if (byZero)
            *byZero = true;
        return Decimal();
    }
    if (places < 0) {
        // a / b to hundreds is (a / (b * 100)) to units, times 100: one rounding only
        const Decimal unit = fromMantissa(1, places);
        // 1234 / 1 at places -2: unit is 100, 1234 / 100 to units is 12, times 100 is 1200. The
        // divisor is known to be nonzero here, so byZero need not be passed on.
        return divide(divisor * unit, 0) * unit;
    }
    places = std::min(places, int(kMaxScale));
    // this / divisor = (ma / mb) * 10^(sb - sa); quotient at `places` decimals:
    // ma * 10^(places + sb - sa) / mb.
    const int e = places + divisor.scale_ - scale_;
    // The power of ten goes to whichever side keeps both whole, so nothing is lost before the
    // division. 2 / 3 at 2 places: e = 2, num = 200, den = 3, q = 66, r = 2. As den - r = 1 is not
    // above r, q becomes 67 and the result 0.67.
    U256 num = U256::of(magnitude(m_));
    U256 den = U256::of(magnitude(divisor.m_));
    if (e >= 0)
        num = mulPow10(num, e);
    else
        den = mulPow10(den, -e);
    U256 q, r;
    divMod(num, den, q, r);
    // half away: up when 2r >= den, i.e. r >= den - r
    if (!r.isZero() && cmp(r, sub(den, r)) >= 0)
        q = add(q, U256::of(1));
    Wide w;
    w.neg = (m_ < 0) != (divisor.m_ < 0) && !q.isZero();
    w.mag = q;
    w.scale = places;
    return finish(w, makeRaw);
}

namespace {
enum class Mode { HalfAway, Ceil, Floor, Trunc, Away };
}

static Decimal roundTo(const Decimal& d, int places, Mode mode)
{
    // The scale of the result: negative places round to tens, hundreds and so on but show no
    // decimals, and places beyond kMaxScale are cut to it.
    const int target = std::clamp(places, 0, int(Decimal::kMaxScale));
    if (places >= d.scale()) {
        if (d.scale() == target)
            return d;
        try {
            return d.withScale(target);
        } catch (const std::overflow_error&) {
            return d;  // too large to show more decimals; the value is already exact
        }
    }
    const bool neg = d.mantissa() < 0;
    const U128 mag = magnitude(d.mantissa());
    // The number of digits to drop. 1234.5 at places -2 has mag 12345 and k = 3, so unit = 1000, q
    // = 12, r = 345; q then goes back as 12 with scale -2, which is 1200.
    const long long k = (long long)d.scale() - places;  // >= 1
    U128 q = 0, r = mag, unit = 0;
    // 10^19 still fits a uint64_t, hence the limit of 19. For k above 38 neither branch runs: q
    // stays 0 and r holds the whole magnitude.
    if (k <= 19 && mag <= U128(UINT64_MAX)) {
        // the usual case in 64 bits (a 128-bit division costs a call)
        const uint64_t u = uint64_t(kPow10[k]), m = uint64_t(mag);
        unit = u;
        q = m / u;
        r = m % u;
    } else if (k <= 38) {
        unit = kPow10[k];
        q = mag / unit;
        r = mag % unit;
    }
    bool up = false;
    if (r != 0) {
        switch (mode) {
        case Mode::HalfAway:
            // Same as 2r >= unit, without doubling r. With k above 38 the value is always below
            // half a unit, as a magnitude under 2^127 is less than 5 * 10^38, so it does not round
            // up and unit is not used.
            up = k <= 38 && r >= unit - r;
            break;
        // q is a magnitude, so the sign turns the direction round: -2.5 to units has q = 2, r = 5;
        // Ceil leaves -2 and Floor raises the magnitude to give -3.
        case Mode::Ceil: up = !neg; break;
        case Mode::Floor: up = neg; break;
        case Mode::Trunc: up = false; break;
        case Mode::Away: up = true; break;
        }
    }
    if (up)
        ++q;
    // Must come before the test of places below: a value that rounds to 0 is valid even at places
    // under -38, where any nonzero result would be out of range.
    if (q == 0)
        return Decimal::fromMantissa(0, target);
    const I128 sq = neg ? -I128(q) : I128(q);
    if (places >= 0)
        return Decimal::fromMantissa(sq, places);
    if (places < -38)
        throwOverflow();
    return Decimal::fromMantissa(sq, places);  // negative scale multiplies, throws when too big
}

Decimal Decimal::round(int places) const { return roundTo(*this, places, Mode::HalfAway); }
Decimal Decimal::ceil(int places) const { return roundTo(*this, places, Mode::Ceil); }
Decimal Decimal::floor(int places) const { return roundTo(*this, places, Mode::Floor); }
Decimal Decimal::trunc(int places) const { return roundTo(*this, places, Mode::Trunc); }
Decimal Decimal::roundUpAway(int places) const { return roundTo(*this, places, Mode::Away); }

// Strips trailing zeros of the decimals only: 1.50 becomes 1.5, but 100 with scale 0 stays. Zero
// always ends with scale 0, so equal values end with the same mantissa and scale, which qHash
// relies on.
Decimal Decimal::normalized() const
{
    Mantissa m = m_;
    int s = scale_;
    while (s > 0 && m % 10 == 0) {
        m /= 10;
        --s;
    }
    return Decimal(m, m == 0 ? 0 : s);
}

Decimal Decimal::withScale(int places) const
{
    places = std::clamp(places, 0, int(kMaxScale));
    // Fewer decimals round half away from zero; more decimals multiply the mantissa and throw when
    // it leaves the range. round itself comes back here only to widen, so the two do not call each
    // other endlessly.
    if (places < scale_)
        return round(places);
    if (places == scale_)
        return *this;
    const U128 factor = kPow10[places - scale_];
    Mantissa r;
    if (__builtin_mul_overflow(m_, Mantissa(factor), &r) || magnitude(r) > kMaxMagnitude)
        throwOverflow();
    return Decimal(r, places);
}

// Cuts the decimals off towards zero, so 2.75 gives 2 and -2.75 gives -2. A whole part outside 64
// bits gives the nearest limit, INT64_MAX or INT64_MIN, instead of an error.
long long Decimal::toInt64() const
{
    // most numbers fit 64 bits: their whole part needs no 128-bit division
    if (m_ >= Mantissa(INT64_MIN) && m_ <= Mantissa(INT64_MAX)) {
        const auto m = static_cast<long long>(m_);
        return scale_ == 0 ? m : m / static_cast<long long>(kPow10[scale_]);
    }
    const Mantissa whole = m_ / Mantissa(kPow10[scale_]);
    if (whole > Mantissa(INT64_MAX))
        return INT64_MAX;
    if (whole < Mantissa(INT64_MIN))
        return INT64_MIN;
    return static_cast<long long>(whole);
}

static std::string digitsOf(U128 v)
{
    if (v == 0)
        return "0";
    std::string s;
    while (v) {
        s.push_back(char('0' + int(v % 10)));
        v /= 10;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

// Sign, whole digits and decimal digits of the value at `places` (< 0: its own scale);
// places beyond kMaxScale are padded with zeros.
static void split(const Decimal& d, int places, bool& neg, std::string& whole, std::string& frac)
{
    int pad = 0;
    Decimal v = d;
    if (places >= 0) {
        if (places > Decimal::kMaxScale) {
            pad = places - Decimal::kMaxScale;
            places = Decimal::kMaxScale;
        }
        // Rounds before the sign is read, so -0.004 at 2 places gives 0.00 without a minus.
        v = places < d.scale() ? d.round(places) : d;
        if (places > v.scale()) {
            // pad textually: no risk of overflow
            pad += places - v.scale();
        }
    }
    neg = v.mantissa() < 0;
    std::string digits = digitsOf(magnitude(v.mantissa()));
    const int s = v.scale();
    // Fills with zeros on the left so that at least one whole digit is left: 0.05 has the digits
    // "5" and s = 2, two zeros go in front, and "005" splits into "0" and "05".
    if (int(digits.size()) <= s)
        digits.insert(0, size_t(s + 1 - int(digits.size())), '0');
    whole = digits.substr(0, digits.size() - size_t(s));
    frac = digits.substr(digits.size() - size_t(s)) + std::string(size_t(pad), '0');
}

QString Decimal::toString(int places) const
{
    bool neg;
    std::string whole, frac;
    split(*this, places, neg, whole, frac);
    std::string out = neg ? "-" : "";
    out += whole;
    if (!frac.empty())
        out += "." + frac;
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString Decimal::format(int places, bool thousands) const
{
    bool neg;
    std::string whole, frac;
    split(*this, places, neg, whole, frac);
    std::string out = neg ? "-" : "";
    if (thousands) {
        const size_t n = whole.size();
        for (size_t i = 0; i < n; ++i) {
            // A point goes in where the digits still to come are a multiple of three: with 1234567
            // that is at i = 1 and i = 4, giving 1.234.567. The test i > 0 keeps a mark from
            // leading the number.
            if (i > 0 && (n - i) % 3 == 0)
                out += '.';
            out += whole[i];
        }
    } else {
        out += whole;
    }
    if (!frac.empty())
        out += "," + frac;
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

namespace decimal_detail {

// Builds a value from ASCII digit strings, rounded half away to at most `maxScale` decimals.
// nullopt when out of range.
std::optional<Decimal> fromDigits(bool neg, std::string_view whole, std::string_view frac, int maxScale)
{
    size_t lead = 0;
    while (lead < whole.size() && whole[lead] == '0')
        ++lead;
    whole.remove_prefix(lead);
    // The largest magnitude has 39 digits, so more whole digits cannot fit. Leading zeros were
    // removed first so that they do not count. A 39-digit number may still be too large, which
    // finish finds out.
    if (whole.size() > 39)
        return std::nullopt;
    maxScale = std::clamp(maxScale, 0, int(Decimal::kMaxScale));
    // Keep one digit past the target scale: it alone decides half-away rounding.
    if (frac.size() > size_t(maxScale) + 1)
        frac = frac.substr(0, size_t(maxScale) + 1);
    Wide w;
    w.neg = neg;
    for (char c : whole)
        w.mag = add(mulSmall(w.mag, 10), U256::of(U128(c - '0')));
    for (char c : frac)
        w.mag = add(mulSmall(w.mag, 10), U256::of(U128(c - '0')));
    w.scale = int(frac.size());
    if (w.mag.isZero())
        w.neg = false;
    // 1.2349 with maxScale 2 was cut to the digits 1234 at scale 3; dropping the 4 leaves 123, so
    // 1.23. With 1.235 the dropped 5 raises it to 1.24.
    if (w.scale > maxScale) {
        const uint64_t last = divSmall(w.mag, 10);
        --w.scale;
        if (last >= 5)
            w.mag = add(w.mag, U256::of(1));
    }
    try {
        return finish(w, makeRaw);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

}  // namespace decimal_detail

static bool isBlank(QChar c) { return c.isSpace(); }

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();  // also non-breaking blanks
    if (text.isEmpty())
        return std::nullopt;
    bool neg = false;
    if (text[0] == u'-' || text[0] == u'+') {
        neg = text[0] == u'-';
        text = text.mid(1);
    }
    qsizetype dots = 0, commas = 0, lastDot = -1, lastComma = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.') {
            ++dots;
            lastDot = i;
        } else if (c == u',') {
            ++commas;
            lastComma = i;
        } else if (!(c >= u'0' && c <= u'9') && !isBlank(c)) {
            return std::nullopt;
        }
    }
    QChar decimalSep = QChar();
    QChar groupSep = QChar();
    qsizetype decimalAt = -1;
    // With both marks present the later one is the decimal mark and may occur once: "1.234,5" is
    // 1234.5. A single mark of one kind is decimal, so "1.234" is 1.234, while the same mark
    // repeated groups: "1.234.567" is 1234567.
    if (dots && commas) {
        decimalSep = lastDot > lastComma ? QChar(u'.') : QChar(u',');
        groupSep = lastDot > lastComma ? QChar(u',') : QChar(u'.');
        if ((decimalSep == u'.' ? dots : commas) != 1)
            return std::nullopt;
        decimalAt = std::max(lastDot, lastComma);
    } else if (dots == 1 || commas == 1) {
        decimalSep = dots ? QChar(u'.') : QChar(u',');
        decimalAt = dots ? lastDot : lastComma;
    } else if (dots > 1 || commas > 1) {
        groupSep = dots ? QChar(u'.') : QChar(u',');
    }
    std::string whole, frac;
    const qsizetype intEnd = decimalAt >= 0 ? decimalAt : text.size();
    // Looks only at the whole part, so a group mark right before the decimal mark is refused, as
    // are a leading mark and two marks in a row.
    auto isDigit = [&](qsizetype i) { return i >= 0 && i < intEnd && text[i] >= u'0' && text[i] <= u'9'; };
    for (qsizetype i = 0; i < intEnd; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            whole.push_back(char(c.unicode()));
        } else if (c == groupSep || isBlank(c)) {
            if (!isDigit(i - 1) || !isDigit(i + 1))
                return std::nullopt;  // a group mark stands between digits
        } else {
            return std::nullopt;
        }
    }
    if (decimalAt >= 0) {
        for (qsizetype i = decimalAt + 1; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!(c >= u'0' && c <= u'9'))
                return std::nullopt;
            frac.push_back(char(c.unicode()));
        }
    }
    // Either side may be missing, so ".5" and "5." are numbers, but a lone sign or a lone mark is
    // not.
    if (whole.empty() && frac.empty())
        return std::nullopt;
    return decimal_detail::fromDigits(neg, whole, frac, kMaxScale);
}

// --- edge conversions (the only binary floating point in this library) ---

Decimal Decimal::fromDoubleAtEdge(double value, int places)
{
    // Infinity and NaN have no decimal value and become 0, without an error.
    if (!std::isfinite(value))
        return Decimal();
    char buf[64];
    // to_chars without a precision writes the shortest digits that read back as the same double.
    // 2.675, stored slightly below that value, thus comes out as 2.675 and rounds to 2.68 at 2
    // places.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view sv(buf, size_t(res.ptr - buf));
    // d[.ddd]e±XX
    const size_t ePos = sv.find('e');
    const bool neg = sv[0] == '-';
    std::string digits;
    for (char c : sv.substr(neg ? 1 : 0, ePos - (neg ? 1 : 0)))
        if (c != '.')
            digits.push_back(c);
    int exponent = 0;
    std::string_view ev = sv.substr(ePos + 1);
    // from_chars accepts a minus but not a plus, so the plus has to go first.
    if (!ev.empty() && ev[0] == '+')
        ev.remove_prefix(1);
    std::from_chars(ev.data(), ev.data() + ev.size(), exponent);
    // value = 0.digits * 10^(exponent + 1)
    const int point = exponent + 1;  // digits before the decimal point
    std::string whole, frac;
    // Places the decimal point in the digit string: 0.05 is 5e-02, point = -1, frac = "05"; 1234.5
    // is 1.2345e+03, point = 4, "1234" and "5"; 120000 is 1.2e+05, point = 6, and "12" is filled
    // up with four zeros.
    if (point <= 0) {
        frac = std::string(size_t(-point), '0') + digits;
    } else if (size_t(point) >= digits.size()) {
        whole = digits + std::string(size_t(point) - digits.size(), '0');
    } else {
        whole = digits.substr(0, size_t(point));
        frac = digits.substr(size_t(point));
    }
    const auto d = decimal_detail::fromDigits(neg, whole, frac, places);
    if (!d)
        throwOverflow();
    return *d;
}

double Decimal::toDoubleAtEdge() const
{
    // Going through the exact text rounds once, to the nearest double; dividing a converted
    // mantissa by a power of ten could round twice.
    const std::string s = toString().toStdString();
    double out = 0;
    std::from_chars(s.data(), s.data() + s.size(), out);
    return out;
}

// --- comparison ---

bool operator==(const Decimal& a, const Decimal& b)
{
    return a.scale() == b.scale() ? a.mantissa() == b.mantissa() : (a <=> b) == 0;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    if (a.scale() == b.scale())
        return a.mantissa() <=> b.mantissa();
    // Different signs settle the order without scaling. From here on both have the same sign,
    // which the comparison of magnitudes below depends on.
    if (a.sign() != b.sign())
        return a.sign() <=> b.sign();
    {
        Decimal::Mantissa x = a.mantissa(), y = b.mantissa();
        // Only the number with fewer decimals is widened: 1.5 against 1.25 compares 150 with 125.
        // On overflow x or y is no longer valid, and the 256-bit comparison reads a and b afresh.
        if (a.scale() < b.scale() ? !__builtin_mul_overflow(x, Decimal::pow10(b.scale() - a.scale()), &x)
                                  : !__builtin_mul_overflow(y, Decimal::pow10(a.scale() - b.scale()), &y))
            return x <=> y;
    }
    const int s = std::max(a.scale(), b.scale());
    const U256 ma = mulPow10(U256::of(magnitude(a.mantissa())), s - a.scale());
    const U256 mb = mulPow10(U256::of(magnitude(b.mantissa())), s - b.scale());
    // Of two negative numbers the one with the larger magnitude is the smaller, so the result is
    // turned round.
    const int c = cmp(ma, mb) * (a.sign() < 0 ? -1 : 1);
    return c <=> 0;
}

size_t qHash(const Decimal& d, size_t seed)
{
    // 1.5 and 1.50 compare equal, so they must hash alike; hashing the raw mantissa and scale
    // would lose such keys in a QHash.
    const Decimal n = d.normalized();
    const U128 m = U128(n.mantissa());
    return qHashMulti(seed, uint64_t(m), uint64_t(m >> 64), n.scale());
}

std::ostream& operator<<(std::ostream& os, const Decimal& d) { return os << d.toString().toStdString(); }

}  // namespace dufo
