/*
 * Checks the text helpers against literal results: formatting numbers to a width, reading numbers
 * from text, padding, slicing, letter case, stripping accents and picture formatting. The larger
 * tests walk a table of cases, with D and U turning the literals into decimals and Unicode
 * strings, and a trace naming the row that fails. The tests share no state, so they can run in any
 * order. The expected strings are compared in full, so blanks count as much as digits.
 */
#include "platform/value/runtime.h"

#include <gtest/gtest.h>

#include <QDate>

namespace dufo::rt {
namespace {

// Text that does not parse becomes a default Decimal instead of stopping the test, so numbers in
// the tables must be spelled the way Decimal::parse accepts.
Decimal D(const char* text) { return Decimal::parse(QString::fromUtf8(text)).value_or(Decimal()); }
QString U(const char* text) { return QString::fromUtf8(text); }

struct StrCase {
    const char* value;
    // Total length of the result, counting sign, decimal point and leading blanks.
    int width;
    // Upper limit only: decimals are given up when the width has no room for them.
    int decimals;
    const char* expected;
};

TEST(Runtime, Str)
{
    // Width wins over decimals. 12345.67 fits whole in 8; in 7 one decimal goes, giving 12345.7;
    // in 6 a point would have no digit after it, so 12346 is padded to six. Only a whole part that
    // does not fit gives asterisks, as when 99999.6 rounds to six digits in a width of 5. Halves
    // round away from zero, so -2.5 gives -3, and -0.4 gives 0 without a minus.
    const StrCase cases[] = {
        {"12345.67", 6, 2, " 12346"},  // fits only without its decimals
        {"12345.67", 7, 2, "12345.7"},
        {"12345.67", 8, 2, "12345.67"},
        {"12345.67", 10, 2, "  12345.67"},
        {"12345.65", 7, 2, "12345.7"},  // rounded afresh from the value
        {"2.5", 3, 0, "  3"},
        {"-2.5", 3, 0, " -3"},
        {"1.005", 6, 2, "  1.01"},
        {"-1.005", 6, 2, " -1.01"},
        {"123456", 5, 0, "*****"},
        {"-12345", 5, 0, "*****"},
        {"-1234", 5, 0, "-1234"},
        {"99999.6", 5, 0, "*****"},  // rounding adds a digit
        {"99999.4", 5, 0, "99999"},
        {"-0.4", 3, 0, "  0"},
        {"0.05", 4, 1, " 0.1"},
        {"7", 10, 0, "         7"},
        {"1234", 4, 2, "1234"},
        {"5", 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + "," + std::to_string(c.width) + "," + std::to_string(c.decimals));
        EXPECT_EQ(str(D(c.value), c.width, c.decimals), U(c.expected));
    }
    EXPECT_EQ(str(202501, 6), "202501");
    // With neither width nor decimals given, the result is ten characters long: eight blanks and
    // 42.
    EXPECT_EQ(str(42), "        42");
}

struct ValCase {
    const char* text;
    const char* expected;
};

TEST(Runtime, Val)
{
    // Reading takes the longest numeric start and ignores the rest, so "1e5" is 1 and "abc" is 0.
    // Blanks between digits are skipped, but a sign must touch its number: "- 5" gives 0. Comma
    // and point both serve as the decimal separator, and the second one met ends the number.
    // Nineteen decimals are rounded to eighteen, and a number of 42 digits yields 0 rather than a
    // partial value.
    const ValCase cases[] = {
        {"1 000,50", "1000.50"},
        {"-12.5abc", "-12.5"},
        {"", "0"},
        {"  7", "7"},
        {"abc", "0"},
        {"+5", "5"},
        {"1.000,50", "1"},  // one decimal separator, then it stops
        {"12 abc", "12"},
        {"1 000 000", "1000000"},
        {"1  000", "1000"},
        {",5", "0.5"},
        {"-.5", "-0.5"},
        {"5.", "5"},
        {"- 5", "0"},
        {"--5", "0"},
        {"\t42", "42"},
        {"3,14159", "3.14159"},
        {"1e5", "1"},
        {"007", "7"},
        {"0.1234567890123456789", "0.123456789012345679"},
        {"123456789012345678901234567890123456789012", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(val(U(c.text)), D(c.expected));
    }
    // Zero must drop its minus, which is asked of the sign directly.
    EXPECT_FALSE(val(u"-0").isNegative());
}

TEST(Runtime, PadsAndTrims)
{
    EXPECT_EQ(padl("ab", 5), "   ab");
    // Text that is too long loses its end in padl too: "abc" stays, not "def".
    EXPECT_EQ(padl("abcdef", 3), "abc");
    EXPECT_EQ(padl("7", 3, QLatin1Char('0')), "007");
    EXPECT_EQ(padr("ab", 5, QLatin1Char('*')), "ab***");
    EXPECT_EQ(padr("abcdef", 3), "abc");
    // An odd blank goes to the right: three spare places split into one before and two after.
    EXPECT_EQ(padc("ab", 5), " ab  ");
    EXPECT_EQ(padc("ab", 6), "  ab  ");
    EXPECT_EQ(padc("abcdef", 3), "abc");
    EXPECT_EQ(padl("x", 0), "");
    EXPECT_EQ(padr("x", -2), "");
    // Tabs are trimmed like blanks, while the blank inside the text stays.
    EXPECT_EQ(alltrim("  a b \t"), "a b");
    EXPECT_EQ(ltrim("  a "), "a ");
    EXPECT_EQ(rtrim("  a "), "  a");
    EXPECT_EQ(alltrim("   "), "");
    EXPECT_EQ(replicate("ab", 3), "ababab");
    EXPECT_EQ(replicate("ab", 0), "");
    EXPECT_EQ(space(3), "   ");
    EXPECT_EQ(space(-1), "");
}

TEST(Runtime, Substrings)
{
    // Positions count from 1, so 2 starts at "b". A length running past the end is cut, and a
    // start past the end gives empty text.
    EXPECT_EQ(substr("abcdef", 2, 3), "bcd");
    EXPECT_EQ(substr("abcdef", 2), "bcdef");
    EXPECT_EQ(substr("abcdef", 5, 10), "ef");
    EXPECT_EQ(substr("abc", 5), "");
    // A start of 0 acts as 1 and does not shorten the length: two characters still come back.
    EXPECT_EQ(substr("abc", 0, 2), "ab");
    EXPECT_EQ(substr("abc", 2, 0), "");
    EXPECT_EQ(left("abc", 2), "ab");
    EXPECT_EQ(left("abc", 5), "abc");
    EXPECT_EQ(left("abc", -1), "");
    EXPECT_EQ(right("abc", 2), "bc");
    EXPECT_EQ(right("abc", 0), "");
}

TEST(Runtime, CaseOfCzechAndSlovakLetters)
{
    const QString lowerText = U("příliš žluťoučký kůň úpěl ďábelské ódy; ä ĺ ľ ô ŕ ň");
    const QString upperText = U("PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY; Ä Ĺ Ľ Ô Ŕ Ň");
    EXPECT_EQ(upper(lowerText), upperText);
    EXPECT_EQ(lower(upperText), lowerText);
    // Full Unicode upper-casing would turn this one letter into "SS" and lengthen the text.
    EXPECT_EQ(upper(U("ß")).size(), 1);  // letter by letter: keys keep their width
}

TEST(Runtime, WithoutDiacritics)
{
    EXPECT_EQ(withoutDiacritics(U("áčďéěíňóřšťúůýžäĺľôŕ")), "acdeeinorstuuyzallor");
    EXPECT_EQ(withoutDiacritics(U("ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽÄĹĽÔŔ")), "ACDEEINORSTUUYZALLOR");
    EXPECT_EQ(withoutDiacritics(U("Žluťoučký kůň")), "Zlutoucky kun");
    EXPECT_EQ(withoutDiacritics(U("Müller, Öztürk")), "Muller, Ozturk");
    EXPECT_EQ(withoutDiacritics(U("łß €")), U("łß €"));  // no base letter: unchanged
}

struct TransformCase {
    Value value;
    // A 9 is a digit place. A single point marks the decimals, but in 99.99.9999 both points are
    // plain separators, so 1022025 becomes " 1.02.2025". @Z blanks a zero.
    const char* picture;
    // Chooses the separators for numbers: 1234.5 under 999,999.99 gives 1.234,50 when true and
    // 1,234.50 when false.
    bool czech;
    const char* expected;
};

TEST(Runtime, Transform)
{
    // A numeric result is as long as its picture, with unused group separators blanked. The minus
    // stands next to the first digit and needs a place of its own: -123456.5 fills all six whole
    // places, so ten asterisks come out. Rounding precedes that check, so 999999.995 overflows
    // while 999999.994 fits. For text, a lone ! upper-cases the whole value, but !!! works place
    // by place and pads "ab" to three.
    const TransformCase cases[] = {
        {D("1234.5"), "999 999.99", true, "  1 234,50"},
        {D("12.5"), "999 999.99", true, "     12,50"},
        {D("0.5"), "999 999.99", true, "      0,50"},
        {D("0"), "999 999.99", true, "      0,00"},
        {D("-1234.5"), "999 999.99", true, " -1 234,50"},
        {D("-100.25"), "999 999 999.99", true, "       -100,25"},
        {D("999999.994"), "999 999.99", true, "999 999,99"},
        {D("999999.995"), "999 999.99", true, "**********"},
        {D("-123456.5"), "999 999.99", true, "**********"},
        {D("-100"), "99 999 999.99", true, "      -100,00"},
        {D("-99999"), "999 999.99", true, "-99 999,00"},
        {D("-5"), "999", true, " -5"},
        {D("1234567"), "9 999 999", true, "1 234 567"},
        {D("1234"), "9 999 999", true, "    1 234"},
        {D("12345678.9"), "99 999 999.99", true, "12 345 678,90"},
        {D("1048576"), "999 999 999 999", true, "      1 048 576"},
        {D("202501"), "9999/99", true, "2025/01"},
        {Value(qint64(202513)), "9999/99", true, "2025/13"},
        {D("31012025"), "99.99.9999", true, "31.01.2025"},
        {D("1022025"), "99.99.9999", true, " 1.02.2025"},
        {QDate(2025, 1, 31), "99.99.9999", true, "31.01.2025"},
        {QDate(), "99.99.9999", true, "  .  .    "},
        {D("0"), "@Z 999 999.99", true, "          "},
        {Value(0), "@Z 9 999 999", true, "         "},
        {D("5"), "@Z 999 999.99", true, "      5,00"},
        {D("12.345"), "999.99", false, " 12.35"},
        {D("2.675"), "9.99", true, "2,68"},
        {D("1234.5"), "999,999.99", true, "  1.234,50"},
        {D("1234.5"), "999,999.99", false, "  1,234.50"},
        {D("123.5"), "999,999.99", true, "    123,50"},
        {Value(42), "99999", true, "   42"},
        {D("0.25"), ".99", true, ",25"},
        {D("-0.25"), ".99", true, "***"},
        {D("123456789012345678901.5"), "999 999 999 999 999 999 999.99", true, "123 456 789 012 345 678 901,50"},
        {D("-98765432109876543210"), "999 999 999 999 999 999 999", true, "-98 765 432 109 876 543 210"},
        {D("1.5"), "9.9999999999999999999", true, "1,5000000000000000000"},
        {D("-0.004"), "999.99", true, "  0,00"},
        {D("1234.5"), "", true, "1234,5"},
        {D("1234.5"), "", false, "1234.5"},
        {Value(U("žluťák")), "!", true, "ŽLUŤÁK"},
        {Value("abc"), "@!", true, "ABC"},
        {Value("ab"), "!!!", true, "AB "},
        {Value("abcd"), "XX-XX", true, "ab-cd"},
        {Value("abcdef"), "XXX", true, "abc"},
        {Value("as is"), "", true, "as is"},
        {Value(), "999", true, "   "},
        {Value(true), "", true, ".T."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toText().toStdString() + " / " + c.picture);
        EXPECT_EQ(transform(c.value, U(c.picture), c.czech), U(c.expected));
    }
}

}  // namespace
}  // namespace dufo::rt
