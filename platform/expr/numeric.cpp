// Exact decimal arithmetic with overflow detection for the evaluator.
#include "platform/expr/numeric.h"

#include <algorithm>

namespace dufo::expr::num {

namespace {

using M = Decimal::Mantissa;

bool pow10(int n, M& out) {
    if (n < 0 || n > 38)
        return false;
    M r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    out = r;
    return true;
}

bool scaleUp(M m, int by, M& out) {
    M p;
    if (!pow10(by, p))
        return false;
    return !__builtin_mul_overflow(m, p, &out);
}

M absM(M m) { return m < 0 ? -m : m; }

// Results stay within 38 digits, so that negation and division never overflow.
bool fits(M m) {
    static const M kMax = [] {
        M r = 1;
        for (int i = 0; i < 38; ++i)
            r *= 10;
        return r - 1;
    }();
    return m <= kMax && m >= -kMax;
}

// num / den rounded half away from zero; den != 0.
M roundedQuotient(M num, M den) {
    M q = num / den;
    M r = num % den;
    if (r != 0) {
        M ar = absM(r), ad = absM(den);
        if (ar >= ad - ar)
            q += ((num < 0) != (den < 0)) ? -1 : 1;
    }
    return q;
}

// Brings a mantissa at `scale` down to at most Decimal::kMaxScale decimals.
Decimal capped(M m, int scale) {
    if (scale <= Decimal::kMaxScale)
        return Decimal::fromMantissa(m, scale);
    M p = 1;
    pow10(scale - Decimal::kMaxScale, p);
    return Decimal::fromMantissa(roundedQuotient(m, p), Decimal::kMaxScale);
}

// The smallest mantissa/scale of the same value.
void strip(M& m, int& scale) {
    while (scale > 0 && m % 10 == 0) {
        m /= 10;
        --scale;
    }
}

bool align(const Decimal& a, const Decimal& b, M& ma, M& mb, int& scale) {
    scale = std::max(a.scale(), b.scale());
    return scaleUp(a.mantissa(), scale - a.scale(), ma) && scaleUp(b.mantissa(), scale - b.scale(), mb);
}

}  // namespace

bool add(const Decimal& a, const Decimal& b, Decimal& out) {
    M ma, mb, r;
    int s;
    if (!align(a, b, ma, mb, s) || __builtin_add_overflow(ma, mb, &r) || !fits(r))
        return false;
    out = Decimal::fromMantissa(r, s);
    return true;
}

bool sub(const Decimal& a, const Decimal& b, Decimal& out) {
    M ma, mb, r;
    int s;
    if (!align(a, b, ma, mb, s) || __builtin_sub_overflow(ma, mb, &r) || !fits(r))
        return false;
    out = Decimal::fromMantissa(r, s);
    return true;
}

bool mul(const Decimal& a, const Decimal& b, Decimal& out) {
    M ma = a.mantissa(), mb = b.mantissa(), r;
    int sa = a.scale(), sb = b.scale();
    if (__builtin_mul_overflow(ma, mb, &r)) {
        strip(ma, sa);
        strip(mb, sb);
        if (__builtin_mul_overflow(ma, mb, &r))
            return false;
    }
    if (!fits(r))
        return false;
    out = capped(r, sa + sb);
    return true;
}

bool div(const Decimal& a, const Decimal& b, Decimal& out, bool* byZero) {
    if (b.isZero()) {
        if (byZero)
            *byZero = true;
        return false;
    }
    const M ma = a.mantissa(), mb = b.mantissa();
    const int sa = a.scale(), sb = b.scale();
    if (!fits(ma) || !fits(mb))
        return false;
    // value = ma / 10^sa / (mb / 10^sb); quotient at p places = ma * 10^(p + sb - sa) / mb
    for (int p = std::min(Decimal::kMaxScale, std::max({kDivisionPlaces, sa, sb})); p >= 0; --p) {
        const int e = p + sb - sa;
        M q;
        if (e >= 0) {
            M num;
            if (!scaleUp(ma, e, num) || !fits(num))
                continue;  // fewer places
            q = roundedQuotient(num, mb);
        } else {
            M den;
            if (!scaleUp(mb, -e, den) || !fits(den))
                q = 0;  // the divisor dwarfs the dividend
            else
                q = roundedQuotient(ma, den);
        }
        int scale = p;
        strip(q, scale);
        out = Decimal::fromMantissa(q, scale);
        return true;
    }
    return false;
}

bool mod(const Decimal& a, const Decimal& b, Decimal& out, bool* byZero) {
    if (b.isZero()) {
        if (byZero)
            *byZero = true;
        return false;
    }
    M ma, mb;
    int s;
    if (!align(a, b, ma, mb, s) || !fits(ma) || !fits(mb))
        return false;
    M r = ma % mb;
    if (r != 0 && ((r < 0) != (mb < 0)))
        r += mb;
    out = Decimal::fromMantissa(r, s);
    return true;
}

bool pow(const Decimal& a, long long n, Decimal& out, bool* byZero) {
    Decimal result = 1;
    Decimal base = a;
    long long k = n < 0 ? -n : n;
    while (k > 0) {
        if (k & 1) {
            if (!mul(result, base, result))
                return false;
        }
        k >>= 1;
        if (k > 0 && !mul(base, base, base))
            return false;
    }
    if (n < 0)
        return div(Decimal(1), result, out, byZero);
    out = result;
    return true;
}

bool toWhole(const Decimal& a, long long limit, long long& out) {
    M m = a.mantissa();
    int s = a.scale();
    strip(m, s);
    if (s != 0 || m > limit || m < -limit)
        return false;
    out = static_cast<long long>(m);
    return true;
}

}  // namespace dufo::expr::num
