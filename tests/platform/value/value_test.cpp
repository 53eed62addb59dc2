/*
 * Checks how a value that may be null, text, number, date, date-time or logical reports its type,
 * converts, displays, counts as empty and is ordered against others. Numbers convert among
 * themselves, as do dates and date-times; the other conversions tried give a default result
 * instead of an error. Display and ordering are driven by tables, whose rows cover pairs of
 * different types as well.
 */
#include "platform/value/value.h"

#include <gtest/gtest.h>

#include <QTime>

namespace dufo {
namespace {

// Unparsable text turns into a default Decimal without failing, so the literals must be valid
// numbers.
Decimal D(const char* text) { return Decimal::parse(QString::fromUtf8(text)).value_or(Decimal()); }
const QDate kDay(2025, 1, 5);

TEST(Value, TypesAndAccessors)
{
    EXPECT_EQ(Value().type(), Value::Type::Null);
    EXPECT_EQ(Value("a").type(), Value::Type::Text);
    EXPECT_EQ(Value(QStringLiteral("a")).type(), Value::Type::Text);
    EXPECT_EQ(Value(D("1.5")).type(), Value::Type::Number);
    EXPECT_EQ(Value(5).type(), Value::Type::Integer);
    EXPECT_EQ(Value(kDay).type(), Value::Type::Date);
    EXPECT_EQ(Value(QDateTime(kDay, QTime(8, 0))).type(), Value::Type::DateTime);
    EXPECT_EQ(Value(true).type(), Value::Type::Logical);
    EXPECT_TRUE(Value(5).isNumeric());
    EXPECT_TRUE(Value(D("5")).isNumeric());
    EXPECT_FALSE(Value("5").isNumeric());

    // numbers convert between each other, nothing else converts
    EXPECT_EQ(Value(5).number(), Decimal(5));
    EXPECT_EQ(Value(D("12.9")).integer(), 12);
    // Conversion cuts towards zero: -12.9 gives -12, not -13.
    EXPECT_EQ(Value(D("-12.9")).integer(), -12);
    EXPECT_EQ(Value("12").number(), Decimal(0));
    EXPECT_EQ(Value("12").integer(), 0);
    EXPECT_EQ(Value(12).text(), QString());
    EXPECT_FALSE(Value("05.01.2025").date().isValid());
    EXPECT_FALSE(Value(1).logical());
    // Date and DateTime convert
    EXPECT_EQ(Value(kDay).dateTime(), QDateTime(kDay, QTime(0, 0)));
    EXPECT_EQ(Value(QDateTime(kDay, QTime(23, 59))).date(), kDay);
    // A null date must not turn into midnight of some day.
    EXPECT_FALSE(Value(QDate()).dateTime().isValid());
    EXPECT_FALSE(Value(QDateTime()).date().isValid());
}

struct TextCase {
    Value value;
    const char* text;
    bool empty;
};

TEST(Value, DisplayTextAndEmptiness)
{
    // Text and emptiness are judged separately. Three blanks display as they are yet count as
    // empty, and 0.00 keeps its decimals but is empty as a zero. A null date shows its separators,
    // while a null date-time shows nothing.
    const TextCase cases[] = {
        {Value(), "", true},
        {Value("abc"), "abc", false},
        {Value(""), "", true},
        {Value("   "), "   ", true},
        {Value(" a"), " a", false},
        {Value(D("12.50")), "12.50", false},
        {Value(D("-0.5")), "-0.5", false},
        {Value(D("0.00")), "0.00", true},
        {Value(42), "42", false},
        {Value(0), "0", true},
        {Value(kDay), "05.01.2025", false},
        {Value(QDate()), "  .  .    ", true},
        {Value(QDateTime(kDay, QTime(13, 45))), "05.01.2025 13:45:00", false},
        {Value(QDateTime()), "", true},
        {Value(true), ".T.", false},
        {Value(false), ".F.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(typeName(c.value.type()) + std::string(" ") + c.text);
        EXPECT_EQ(c.value.toText(), QString::fromUtf8(c.text));
        EXPECT_EQ(c.value.isEmpty(), c.empty);
    }
}

struct CompareCase {
    Value a;
    Value b;
    // When false, b only has to be the start of a for the two to be equal.
    bool exact;
    int expected;  // sign
};

// Reduces a result to -1, 0 or 1, so the tests rely on its sign and not on its size.
int sign(int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); }

TEST(Value, Compare)
{
    const QDateTime midnight(kDay, QTime(0, 0));
    // Unlike types rank null, text, numbers, dates, logicals, so "z" comes before 1. The four-byte
    // character is U+1F600 and the other U+FFFD; comparing UTF-16 units would see D83D against
    // FFFD and order them the wrong way round. A date counts as its midnight, so one second later
    // is already greater.
    const CompareCase cases[] = {
        // numbers across Number and Integer
        {Value(5), Value(D("5.00")), true, 0},
        {Value(5), Value(D("5.01")), true, -1},
        {Value(D("-1")), Value(0), true, -1},
        {Value(7), Value(3), true, 1},
        // null first, equal only to null
        {Value(), Value(), true, 0},
        {Value(), Value(""), true, -1},
        {Value(), Value(0), true, -1},
        {Value(""), Value(), true, 1},
        // dates and date-times on one scale
        {Value(kDay), Value(midnight), true, 0},
        {Value(kDay), Value(midnight.addSecs(1)), true, -1},
        {Value(QDate()), Value(QDate(1900, 1, 1)), true, -1},
        {Value(QDate()), Value(QDate()), true, 0},
        {Value(kDay.addDays(1)), Value(kDay), true, 1},
        // text by code points, trailing blanks ignored
        {Value("abc"), Value("abc  "), true, 0},
        {Value("abc"), Value("ab"), true, 1},
        {Value(" abc"), Value("abc"), true, -1},
        {Value("Č"), Value("D"), true, 1},
        {Value("Z"), Value("a"), true, -1},
        {Value(QString::fromUtf8("\xF0\x9F\x98\x80")), Value(QString::fromUtf8("\xEF\xBF\xBD")), true, 1},
        // SET EXACT OFF: a equals b when it starts with b
        {Value("abc"), Value("ab"), false, 0},
        {Value("ab"), Value("abc"), false, -1},
        {Value("abc"), Value(""), false, 0},
        {Value("abc  "), Value("abc"), false, 0},
        // logicals, then order by type
        {Value(false), Value(true), true, -1},
        {Value("z"), Value(1), true, -1},
        {Value(1), Value(kDay), true, -1},
        {Value(QDateTime(kDay, QTime(1, 0))), Value(false), true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.toText().toStdString() + " vs " + c.b.toText().toStdString());
        EXPECT_EQ(sign(Value::compare(c.a, c.b, c.exact)), c.expected);
        // Swapping the sides flips the sign only in exact mode. Otherwise "abc" equals "ab", while
        // "ab" against "abc" is less.
        if (c.exact)
            EXPECT_EQ(sign(Value::compare(c.b, c.a, c.exact)), -c.expected);
    }
    EXPECT_EQ(Value(5), Value(D("5.0")));
    // A number and a text stay unequal even when both display as 5.
    EXPECT_FALSE(Value(5) == Value("5"));
}

}  // namespace
}  // namespace dufo
