/*
 * Checks that comparing encoded keys byte by byte gives the same order as comparing the values
 * they came from, for numbers, dates, logicals and integers. Numbers are compared pair by pair
 * through an ascending table and decoded back as well; dates and integers compare neighbours,
 * which is enough because the order of byte arrays is transitive. The last test checks that
 * encodeValue gives the same bytes as the encoder for the type a Value holds.
 */
#include "platform/table/index/keys.h"

#include "platform/value/value.h"

#include <gtest/gtest.h>

#include <vector>

namespace dufo {
namespace {

// The value is m divided by 10 to the power of scale: dec(15, 1) is 1.5 and dec(-1000001, 3) is
// -1000.001.
Decimal dec(Decimal::Mantissa m, int scale) { return Decimal::fromMantissa(m, scale); }

TEST(IndexKeys, NumbersOrderAndRoundTrip)
{
    // The cast comes before the shift because 1 << 126 would overflow an int.
    const Decimal::Mantissa big = (Decimal::Mantissa(1) << 126) + 12345;
    // Ascending values; each encodes to a strictly greater key than the one before.
    const std::vector<Decimal> values = {
        dec(-big, 0),         dec(-big, 18),        dec(-100000000000000000LL, 0), dec(-1000001, 3),
        dec(-1000, 0),        dec(-15, 1),          dec(-1, 0),                    dec(-5, 1),
        dec(-1, 18),          Decimal(0),           dec(1, 18),                    dec(1, 3),
        dec(5, 1),            Decimal(1),           dec(1000001, 6),               dec(15, 1),
        Decimal(2),           Decimal(10),          dec(99999999999999999LL, 2),   dec(big, 18),
        dec(big, 0),
    };
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QByteArray k = keys::encodeNumber(values[i]);
        ASSERT_LE(k.size(), keys::kMaxNumberSize);
        EXPECT_EQ(keys::encodeNumberFixed(values[i]).size(), keys::kFixedNumberSize);
        const auto back = keys::decodeNumber(k);
        ASSERT_TRUE(back.has_value()) << values[i].toString().toStdString();
        EXPECT_EQ(*back, values[i]) << values[i].toString().toStdString();
        // Together the two loops compare all 210 pairs of the 21 values, in both the variable and
        // the fixed encoding.
        for (std::size_t j = 0; j < i; ++j) {
            const std::string what = values[j].toString().toStdString() + " < " + values[i].toString().toStdString();
            EXPECT_LT(keys::encodeNumber(values[j]), k) << what;
            EXPECT_LT(keys::encodeNumberFixed(values[j]), keys::encodeNumberFixed(values[i])) << what;
            // The length byte keeps keys in order when another key follows them.
            EXPECT_LT(keys::encodeNumber(values[j]) + keys::encodeNumber(values[i]),
                      k + keys::encodeNumber(values[j])) << what;
        }
    }
    // Equal values at different scales give one key; zero has no sign.
    for (auto enc : {&keys::encodeNumber, &keys::encodeNumberFixed}) {
        EXPECT_EQ(enc(dec(15, 1)), enc(dec(150000, 5)));
        EXPECT_EQ(enc(Decimal(0)), enc(dec(0, 7)));
        EXPECT_EQ(enc(Decimal(0)), enc(-dec(0, 2)));
    }
    // Small numbers make short keys; malformed keys do not decode.
    EXPECT_EQ(keys::encodeNumber(Decimal(0)), QByteArray("\x80"));
    EXPECT_LE(keys::encodeNumber(Decimal(99999)).size(), 11);
    // The explicit size 3 is needed because that array holds a zero byte, where the constructor
    // for a plain C string would stop.
    for (const QByteArray& bad : {QByteArray(), QByteArray("\x81"), QByteArray("\x82\x00\x01", 3),
                                  QByteArray("\x7e\xff\x01"), QByteArray("\x99\x01")})
        EXPECT_FALSE(keys::decodeNumber(bad)) << bad.toHex().toStdString();
}

TEST(IndexKeys, DatesAndOtherTypesOrder)
{
    // Dates and date-times share one scale on which a date stands for its midnight: one
    // millisecond past midnight on 1970-01-01 sorts after that date.
    const std::vector<QByteArray> ascending = {
        keys::encodeDate(QDate()),
        keys::encodeDate(QDate(1, 1, 1)),
        keys::encodeDate(QDate(1899, 12, 30)),
        keys::encodeDate(QDate(1970, 1, 1)),
        keys::encodeDateTime(QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0, 1))),
        keys::encodeDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999))),
        keys::encodeDate(QDate(2025, 1, 1)),
        keys::encodeDate(QDate(2025, 1, 2)),
        keys::encodeDate(QDate(9999, 12, 31)),
    };
    for (std::size_t i = 1; i < ascending.size(); ++i)
        EXPECT_LT(ascending[i - 1], ascending[i]) << i;
    // Eight zero bytes are the lowest key of that length, so a null date comes before every real
    // one.
    EXPECT_EQ(keys::encodeDate(QDate()), QByteArray(8, '\0'));
    EXPECT_EQ(keys::encodeDate(QDate(2025, 3, 1)), keys::encodeDateTime(QDateTime(QDate(2025, 3, 1), QTime(0, 0))));
    EXPECT_EQ(keys::encodeDateTime(QDateTime()), keys::encodeDate(QDate()));

    EXPECT_LT(keys::encodeLogical(false), keys::encodeLogical(true));
    // 255 and 256 cross a byte boundary: with the low byte first, 256 would begin with 00 and sort
    // before 255.
    const qint64 ints[] = {std::numeric_limits<qint64>::min(), -70000, -1, 0, 1, 255, 256, std::numeric_limits<qint64>::max()};
    for (std::size_t i = 1; i < std::size(ints); ++i)
        EXPECT_LT(keys::encodeInteger(ints[i - 1]), keys::encodeInteger(ints[i])) << ints[i];
}

TEST(IndexKeys, ValueByType)
{
    EXPECT_EQ(keys::encodeValue(Value()), QByteArray());
    EXPECT_EQ(keys::encodeValue(Value(QStringLiteral("Čech"))), keys::encodeText(u"Čech"));
    EXPECT_EQ(keys::encodeValue(Value(qint64(42))), keys::encodeNumber(Decimal(42)));
    EXPECT_EQ(keys::encodeValue(Value(dec(4200, 2))), keys::encodeNumber(Decimal(42)));
    EXPECT_EQ(keys::encodeValue(Value(QDate(2025, 1, 31))), keys::encodeDate(QDate(2025, 1, 31)));
    EXPECT_EQ(keys::encodeValue(Value(true)), keys::encodeLogical(true));
    // A Value with nothing in it has an empty key, which sorts before any non-empty one, even that
    // of a null date.
    EXPECT_LT(keys::encodeValue(Value()), keys::encodeValue(Value(QDate())));
}

}  // namespace
}  // namespace dufo
