#pragma once
// Exact decimal arithmetic with overflow detection for the evaluator. Each function returns
// false on overflow (or division by zero, with *byZero set) and leaves `out` alone.

#include "platform/value/decimal.h"

namespace dufo::expr::num {

constexpr int kDivisionPlaces = 8;

bool add(const Decimal& a, const Decimal& b, Decimal& out);
bool sub(const Decimal& a, const Decimal& b, Decimal& out);
bool mul(const Decimal& a, const Decimal& b, Decimal& out);
// Rounded half away from zero to max(kDivisionPlaces, scales of a and b) places (at most 18),
// trailing zeros removed.
bool div(const Decimal& a, const Decimal& b, Decimal& out, bool* byZero);
// The remainder with the sign of the divisor (the runtime's % and MOD).
bool mod(const Decimal& a, const Decimal& b, Decimal& out, bool* byZero);
// a ^ n for a whole n (negative n divides).
bool pow(const Decimal& a, long long n, Decimal& out, bool* byZero);
// Whole number in [-limit, limit] or false.
bool toWhole(const Decimal& a, long long limit, long long& out);

}  // namespace dufo::expr::num
