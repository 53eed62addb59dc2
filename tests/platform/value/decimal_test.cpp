/*
 * Pins down the exact decimal arithmetic: a whole-number mantissa with a count of decimals, its
 * rounding modes, division, text forms and conversions to and from double. Most tests walk tables
 * of texts turned into values by one helper, so they rely on parsing being right, which has a
 * table of its own. A loop over generated numbers adds algebraic identities that must hold for
 * operands of many sizes. Results too large to keep all their decimals lose the last ones, and
 * only when the whole part does not fit is an exception expected.
 */
#include "platform/value/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace dufo {
namespace {

// A bad literal marks the test as failed but still returns zero, because ASSERT macros cannot be
// used in a function that returns a value.
Decimal D(const char* text)
{
    const auto d = Decimal::parse(QString::fromUtf8(text));
    if (!d)
        ADD_FAILURE() << "bad test literal " << text;
    return d.value_or(Decimal());
}

TEST(Decimal, MoneyIdentities)
{
    const Decimal p = Decimal(10000) * D("0.135");
    EXPECT_EQ(p, Decimal(1350));
    // Shows that the product is exact: the slightest excess over 1350 would make ceil give 1351.
    EXPECT_EQ(p.ceil(), Decimal(1350));
    EXPECT_EQ(p.ceil(2), Decimal(1350));
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    EXPECT_EQ(D("0.3") - D("0.1") - D("0.2"), Decimal(0));
    EXPECT_EQ(D("123456.123456") * D("654321.654321"), D("80780014935.787531853376"));
    // The square of 10^14 - 1 at twelve decimals, so the last digit is right only if the whole
    // product is kept.
    EXPECT_EQ(D("99999999.999999") * D("99999999.999999"), D("9999999999999800.000000000001"));
    EXPECT_EQ(D("-1.5") * D("-2"), Decimal(3));
    EXPECT_EQ(D("-1.5") * Decimal(0), Decimal(0));
    // Zero has no sign, whatever the signs of the factors.
    EXPECT_FALSE((D("-1.5") * Decimal(0)).isNegative());
}

TEST(Decimal, EqualityIgnoresScale)
{
    EXPECT_EQ(D("1.50"), D("1.5"));
    EXPECT_EQ(D("1.50").scale(), 2);
    // Values that compare equal must hash alike, or a QHash would hold 1.50 and 1.5 as two keys.
    EXPECT_EQ(qHash(D("1.50")), qHash(D("1.5")));
    EXPECT_EQ(qHash(D("0.000")), qHash(Decimal(0)));
    EXPECT_LT(D("-1"), D("0.5"));
    EXPECT_LT(D("0.1"), D("0.10001"));
    EXPECT_GT(D("-0.1"), D("-0.10001"));
    EXPECT_LT(D("-100"), D("-99.999999"));
    // The difference sits in the 18th decimal, the last one a value can hold.
    EXPECT_NE(D("1.000000000000000001"), Decimal(1));
    EXPECT_EQ(D("2.500").normalized().scale(), 1);
    EXPECT_EQ(D("0.00").normalized().scale(), 0);
}

// One value with its result in each mode: round takes halves away from zero, ceil goes up, floor
// goes down, trunc goes towards zero and away goes from zero. For -2.5 at 0 places that is -3, -2,
// -3, -2 and -3.
struct RoundCase {
    const char* value;
    int places;
    const char* round;
    const char* ceil;
    const char* floor;
    const char* trunc;
    const char* away;
};

TEST(Decimal, RoundingModes)
{
    // Negative places round left of the point: -1250 at -2 is halfway between -1200 and -1300 and
    // goes to -1300. With -5, 123.456 is less than half of 100000 and becomes 0, yet ceil still
    // gives the full 100000.
    const RoundCase cases[] = {
        {"2.5", 0, "3", "3", "2", "2", "3"},
        {"-2.5", 0, "-3", "-2", "-3", "-2", "-3"},
        {"2.4999", 0, "2", "3", "2", "2", "3"},
        {"-2.4999", 0, "-2", "-2", "-3", "-2", "-3"},
        {"1.005", 2, "1.01", "1.01", "1", "1", "1.01"},
        {"-1.005", 2, "-1.01", "-1", "-1.01", "-1", "-1.01"},
        {"1.0049", 2, "1", "1.01", "1", "1", "1.01"},
        {"1350", -2, "1400", "1400", "1300", "1300", "1400"},
        {"-1250", -2, "-1300", "-1200", "-1300", "-1200", "-1300"},
        {"1349.99", -2, "1300", "1400", "1300", "1300", "1400"},
        {"1350.000", 0, "1350", "1350", "1350", "1350", "1350"},
        {"0.4", 0, "0", "1", "0", "0", "1"},
        {"-0.4", 0, "0", "0", "-1", "0", "-1"},
        {"7", 2, "7", "7", "7", "7", "7"},
        {"123.456", -5, "0", "100000", "0", "0", "100000"},
        {"0.000000000000000005", 17, "0.00000000000000001", "0.00000000000000001", "0", "0",
         "0.00000000000000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " at " + std::to_string(c.places));
        const Decimal v = D(c.value);
        EXPECT_EQ(v.round(c.places), D(c.round));
        EXPECT_EQ(v.ceil(c.places), D(c.ceil));
        EXPECT_EQ(v.floor(c.places), D(c.floor));
        EXPECT_EQ(v.trunc(c.places), D(c.trunc));
        EXPECT_EQ(v.roundUpAway(c.places), D(c.away));
        // -0.4 rounds to 0 and must lose its minus on the way.
        EXPECT_FALSE(v.round(c.places).isZero() && v.round(c.places).isNegative());
    }
}

TEST(Decimal, RoundingSetsScale)
{
    // Compared as text, since equality ignores the scale and would not notice a missing trailing
    // zero.
    EXPECT_EQ(D("0.5").round(2).toString(), "0.50");
    EXPECT_EQ(D("2.345").round(2).toString(), "2.35");
    EXPECT_EQ(D("-0.004").round(2).toString(), "0.00");
    EXPECT_EQ(D("1350").round(-2).toString(), "1400");
    EXPECT_EQ(D("1.5").withScale(4).toString(), "1.5000");
    EXPECT_EQ(D("1.55555").withScale(2).toString(), "1.56");
}

struct DivCase {
    const char* a;
    const char* b;
    int places;
    const char* expected;
};

TEST(Decimal, DivisionRoundsHalfAway)
{
    // Halves go away from zero on either sign: 1/8 is 0.125 and gives 0.13, -10/4 is -2.5 and
    // gives -3. With -2 places the quotient is rounded to hundreds, so 149.5 gives 100 and 150
    // gives 200.
    const DivCase cases[] = {
        {"1", "3", 2, "0.33"},       {"2", "3", 2, "0.67"},        {"-2", "3", 2, "-0.67"},
        {"2", "-3", 2, "-0.67"},     {"1", "8", 2, "0.13"},        {"-1", "8", 2, "-0.13"},
        {"10", "4", 0, "3"},         {"-10", "4", 0, "-3"},        {"149.5", "1", -2, "100"},
        {"150", "1", -2, "200"},     {"1234.56", "0.01", 0, "123456"}, {"0.000001", "3", 6, "0"},
        {"0.000002", "3", 6, "0.000001"}, {"37500", "21.7391", 2, "1725.00"},
        {"1", "7", 18, "0.142857142857142857"},
        {"100000000000000000000", "0.000000000000000003", 0, "33333333333333333333333333333333333333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        // Starts as true so that a successful division has to clear it.
        bool byZero = true;
        const Decimal q = D(c.a).divide(D(c.b), c.places, &byZero);
        EXPECT_EQ(q, D(c.expected));
        EXPECT_FALSE(byZero);
        // The scale of the quotient is the number of places asked for, even when the last digits
        // are zeros, and 0 for negative places.
        EXPECT_EQ(q.scale(), std::max(0, c.places));
    }
    bool byZero = false;
    // Division by zero does not throw; it returns 0 and reports the case through the flag.
    EXPECT_EQ(D("5").divide(Decimal(0), 2, &byZero), Decimal(0));
    EXPECT_TRUE(byZero);
}

TEST(Decimal, WideIntermediates)
{
    // beyond 64-bit mantissas; expectations computed independently
    EXPECT_EQ(D("12345678901234567890.123456").divide(D("98765432109.876543"), 6), D("124999998.860938"));
    EXPECT_EQ(D("-99999999999999999.999999").divide(D("0.000007"), 3), D("-14285714285714285714285.571"));
    EXPECT_EQ(D("170141183460469231731.687303715").divide(D("3.14159265358979323"), 18),
              D("54157620742477409169.337828330789843258"));
    EXPECT_EQ(D("123456789012345678901234567890").divide(Decimal(7), 5), D("17636684144620811271604938270"));
    // 43 digits: decimals dropped to the 39 that fit
    EXPECT_EQ(D("12345678901234567890.123456") * D("98765432109.876543"),
              D("1219326311370217949657064417038.56118849"));
    // The full product has 18 decimals. Its 26 digits before the point leave room for 13 of them,
    // and the rest are rounded off.
    EXPECT_EQ(D("-1234567890123456.123456789") * D("9876543210.987654321"),
              D("-12193263113702172949108355.7901386971126"));
}

TEST(Decimal, RandomIdentities)
{
    // A fixed seed makes each run use the same numbers, so a failure can be repeated. It must not
    // be zero, since the xorshift steps below would then yield zero forever.
    uint64_t state = 0x9E3779B97F4A7C15ULL;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 5000; ++i) {
        const auto ma = Decimal::Mantissa(int64_t(next())) * Decimal::Mantissa(next() % 1000000);
        // The random shift of 0 to 59 bits spreads the operand over many magnitudes instead of
        // leaving nearly all of them close to 64 bits.
        const auto mb = Decimal::Mantissa(int64_t(next() >> (next() % 60)));
        const Decimal a = Decimal::fromMantissa(ma, int(next() % 19));
        const Decimal b = Decimal::fromMantissa(mb, int(next() % 19));
        SCOPED_TRACE(a.toString().toStdString() + " , " + b.toString().toStdString());
        auto digits = [](const Decimal& x) { return int(x.abs().toString().remove(u'.').size()); };
        const int s = std::max(a.scale(), b.scale());
        // Counts the digits each operand needs once both are brought to the larger scale. A
        // 25-digit whole number next to 18 decimals would need 43, so decimals would be dropped
        // and the identities inside would no longer be exact.
        if (digits(a) + s - a.scale() <= 37 && digits(b) + s - b.scale() <= 37) {  // exact sums
            ASSERT_EQ((a + b) - b, a);
            ASSERT_EQ(a - b, -(b - a));
            ASSERT_EQ(a <=> b, (a - b) <=> Decimal(0));
        }
        // Outside the guard on purpose: the order of the operands must not matter even when the
        // sum is rounded.
        ASSERT_EQ(a + b, b + a);
        ASSERT_EQ(*Decimal::parse(a.toString()), a);
        ASSERT_EQ(*Decimal::parse(a.format(-1)), a);
        ASSERT_EQ(a < b, !(a >= b));
        const Decimal small = Decimal::fromMantissa(int64_t(next() % 100000000) - 50000000, int(next() % 7));
        // Zero cannot be divided by, and the summed scales must stay within the limit, or the
        // product would be rounded and dividing it would not give a back.
        if (!small.isZero() && a.scale() + small.scale() <= Decimal::kMaxScale) {
            const Decimal p = a * small;
            ASSERT_EQ(p, small * a);
            ASSERT_EQ(p.divide(small, a.scale()), a);
        }
    }
}

TEST(Decimal, OverflowDropsDecimalsThenThrows)
{
    const Decimal big = Decimal::fromMantissa(Decimal::pow10(38), 2);  // 10^36
    // At two decimals the sum needs the mantissa 2*10^38, which does not fit; with one decimal it
    // is 2*10^37, which does.
    EXPECT_EQ(big + big, Decimal::fromMantissa(Decimal::pow10(36) * 2, 0));
    EXPECT_EQ((big + big).scale(), 1);  // one decimal dropped to fit
    // 1.000000000000000001^2 needs 36 decimals: the last ones are rounded away
    EXPECT_EQ(D("1.000000000000000001") * D("1.000000000000000001"), D("1.000000000000000002"));
    const Decimal huge = Decimal::fromMantissa(Decimal::pow10(38), 0);
    // There are no decimals left to give up here, so the overflow has to be reported.
    EXPECT_THROW(huge * Decimal(10), std::overflow_error);
    EXPECT_THROW(huge + huge, std::overflow_error);
    EXPECT_THROW(huge.divide(D("0.1"), 0), std::overflow_error);
    // Rounding 5 up to a multiple of 10^40 would need 10^40 itself, which does not fit, while
    // ordinary rounding to the same place gives 0.
    EXPECT_THROW(D("5").ceil(-40), std::overflow_error);
    EXPECT_EQ(D("5").round(-40), Decimal(0));
    EXPECT_EQ(D("1.23456789012345678901").scale(), 18);  // more decimals: rounded
    EXPECT_EQ(D("1.23456789012345678951"), D("1.234567890123456790"));
}

struct ParseCase {
    const char* text;
    const char* expected;  // nullptr: rejected
};

TEST(Decimal, Parse)
{
    // With both signs present, the last one is the decimal sign, so "12.345,50" and "1,234.56"
    // both read as intended. A dot that repeats is grouping, but a single one is decimal: "12.345"
    // is a little over twelve. Spaces, non-breaking ones included, may group the whole part but
    // not stand before the comma or after the sign. A number with too many digits is rejected, not
    // thrown.
    const ParseCase cases[] = {
        {"12.345,50", "12345.5"},
        {"12345,50", "12345.5"},
        {"12345.50", "12345.5"},
        {"-1 000,5", "-1000.5"},
        {"+7", "7"},
        {"1,234.56", "1234.56"},
        {"1.234.567", "1234567"},
        {"1.234.567,5", "1234567.5"},
        {"12.345", "12.345"},
        {"  5  ", "5"},
        {"1\u00a0000,25", "1000.25"},
        {",5", "0.5"},
        {"5,", "5"},
        {"-0", "0"},
        {"007", "7"},
        {"", nullptr},
        {"   ", nullptr},
        {"abc", nullptr},
        {"-", nullptr},
        {"12a", nullptr},
        {"1..2", nullptr},
        {"1 000 ,5", nullptr},
        {"1.234,5.6", nullptr},
        {"1,2,3.4.5", nullptr},
        {"- 5", nullptr},
        {"1e5", nullptr},
        {"1,5 0", nullptr},
        {"99999999999999999999999999999999999999999", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = Decimal::parse(QString::fromUtf8(c.text));
        if (!c.expected) {
            // The streamed value is evaluated only when the check fails, which is when d does hold
            // one.
            EXPECT_FALSE(d.has_value()) << *d;
            continue;
        }
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(*d, *Decimal::parse(QString::fromLatin1(c.expected)));
    }
    EXPECT_FALSE(Decimal::parse(u"-0")->isNegative());
}

// A value with its grouped form, which has a comma for decimals, and its plain form with a dot.
// Places of -1 keep the decimals the value has.
struct FormatCase {
    const char* value;
    int places;
    bool thousands;
    const char* formatted;
    const char* plain;  // toString(places)
};

TEST(Decimal, FormatAndToString)
{
    // Rounding comes before grouping and before the sign is written: 999.995 becomes 1.000,00 with
    // a new group, and -0.004 becomes 0,00 without a minus.
    const FormatCase cases[] = {
        {"12345.5", 2, true, "12.345,50", "12345.50"},
        {"-1234", 2, true, "-1.234,00", "-1234.00"},
        {"0.5", 2, true, "0,50", "0.50"},
        {"1234567.891", 2, true, "1.234.567,89", "1234567.89"},
        {"-0.004", 2, true, "0,00", "0.00"},
        {"999.995", 2, true, "1.000,00", "1000.00"},
        {"-1234.565", 2, true, "-1.234,57", "-1234.57"},
        {"123", 0, true, "123", "123"},
        {"123456", 0, true, "123.456", "123456"},
        {"1234.5", 2, false, "1234,50", "1234.50"},
        {"100000", -1, true, "100.000", "100000"},
        {"-12.345", -1, true, "-12,345", "-12.345"},
        {"0.000000000000000001", -1, true, "0,000000000000000001", "0.000000000000000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Decimal v = D(c.value);
        EXPECT_EQ(v.format(c.places, c.thousands), QString::fromLatin1(c.formatted));
        EXPECT_EQ(v.toString(c.places), QString::fromLatin1(c.plain));
        // both forms read back (a lone "." is decimal, so "123.456" would not)
        if (QString::fromLatin1(c.formatted).contains(u',')) {
            EXPECT_EQ(*Decimal::parse(v.format(c.places, c.thousands)), *Decimal::parse(v.toString(c.places)));
        }
    }
    // Text may ask for more places than a value can store; the extra ones are filled with zeros.
    EXPECT_EQ(D("1.5").toString(20), "1.50000000000000000000");
    EXPECT_EQ(Decimal::fromMantissa(-Decimal::pow10(38) + 1, 0).toString(),
              "-99999999999999999999999999999999999999");
}

TEST(Decimal, ToInt64TruncatesAndSaturates)
{
    EXPECT_EQ(D("12.9").toInt64(), 12);
    EXPECT_EQ(D("-12.9").toInt64(), -12);
    // A value beyond 64 bits is held at the nearest limit instead of wrapping round or throwing,
    // unlike the arithmetic above.
    EXPECT_EQ(D("1000000000000000000000000000000").toInt64(), std::numeric_limits<long long>::max());
    EXPECT_EQ(D("-1000000000000000000000000000000").toInt64(), std::numeric_limits<long long>::min());
}

TEST(Decimal, EdgeConversions)
{
    EXPECT_EQ(Decimal::fromDoubleAtEdge(1.005, 2), D("1.01"));  // its shortest text is 1.005
    EXPECT_EQ(Decimal::fromDoubleAtEdge(0.1 + 0.2, 2), D("0.30"));
    // The sum is not exactly 0.3 as a double. At 18 places its stray last digit shows, at 2 places
    // it is rounded away.
    EXPECT_EQ(Decimal::fromDoubleAtEdge(0.1 + 0.2, 18), D("0.30000000000000004"));
    EXPECT_EQ(Decimal::fromDoubleAtEdge(-2.5, 0), Decimal(-3));
    EXPECT_EQ(Decimal::fromDoubleAtEdge(1e20, 0), D("100000000000000000000"));
    EXPECT_EQ(Decimal::fromDoubleAtEdge(1.5e-7, 6), D("0.000000"));
    // Exactly half of the last place in its shortest text, so it goes up; 1.5e-7 above is less
    // than half and goes to zero.
    EXPECT_EQ(Decimal::fromDoubleAtEdge(5e-7, 6), D("0.000001"));
    // NaN becomes zero without any report, whereas a number too large still throws.
    EXPECT_EQ(Decimal::fromDoubleAtEdge(std::nan(""), 2), Decimal(0));
    EXPECT_EQ(Decimal::fromDoubleAtEdge(-0.0, 2), Decimal(0));
    EXPECT_THROW(Decimal::fromDoubleAtEdge(1e40, 0), std::overflow_error);
    EXPECT_EQ(D("0.1").toDoubleAtEdge(), 0.1);
    EXPECT_EQ(D("-12345.67").toDoubleAtEdge(), -12345.67);
}

}  // namespace
}  // namespace dufo
