/*
 * Checks how employee numbers are read from and written to their ten-character table form, and
 * which numbers a range takes in.
 */
#include "vq_class/employee_number.h"

#include <gtest/gtest.h>

namespace dufo {
namespace {

TEST(EmployeeNumber, ParsedAndFormattedAsTheTablesStoreIt)
{
    // The expected number, or nothing where the text must be refused. Outer blanks are ignored,
    // but a blank text is no number. Ten digits are the limit, which is beyond 32 bits, hence
    // `qint64`. A sign, a decimal point or a letter spoils the whole text.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"         5", 5},
        {" 42 ", 42},
        {"9999999999", 9999999999LL},
        {"0", 0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12345678901", std::nullopt},
        {"-5", std::nullopt},
        {"1.5", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        SCOPED_TRACE(text);
        const std::optional<EmployeeNumber> n = EmployeeNumber::parse(QString::fromLatin1(text));
        // Must stop the test on a mismatch, because `n` is dereferenced below.
        ASSERT_EQ(n.has_value(), number.has_value());
        if (number)
            EXPECT_EQ(n->toInt(), *number);
    }
    // Formatting pads on the left to ten characters, so a parsed number gets back its stored form.
    EXPECT_EQ(EmployeeNumber(5).format(), QStringLiteral("         5"));
    EXPECT_EQ(EmployeeNumber(EmployeeNumber::kLast).format(), QStringLiteral("9999999999"));
    EXPECT_EQ(EmployeeNumber::parse(EmployeeNumber(4343).format()), EmployeeNumber(4343));

    EXPECT_FALSE(EmployeeNumber().isValid());
    EXPECT_TRUE(EmployeeNumber(1).isValid());
    EXPECT_TRUE(EmployeeNumber(EmployeeNumber::kLast).isValid());
    EXPECT_FALSE(EmployeeNumber(EmployeeNumber::kLast + 1).isValid());
}

TEST(EmployeeNumber, RangeFromTheFirstToTheLast)
{
    // A range made without limits runs from 0 to `kLast`, both included.
    const EmployeeRange all;
    EXPECT_TRUE(all.contains(EmployeeNumber(0)));
    EXPECT_TRUE(all.contains(EmployeeNumber(EmployeeNumber::kLast)));
    const EmployeeRange one = EmployeeRange::one(EmployeeNumber(7));
    EXPECT_TRUE(one.contains(EmployeeNumber(7)));
    EXPECT_FALSE(one.contains(EmployeeNumber(6)));
    EXPECT_FALSE(one.contains(EmployeeNumber(8)));
    // Both ends belong to the range.
    const EmployeeRange some{EmployeeNumber(5), EmployeeNumber(7)};
    EXPECT_TRUE(some.contains(EmployeeNumber(5)));
    EXPECT_TRUE(some.contains(EmployeeNumber(7)));
    EXPECT_FALSE(some.contains(EmployeeNumber(4)));
}

}  // namespace
}  // namespace dufo
