// Operators, literals, functions and errors of the expression evaluator, as tables of cases.

#include "platform/expr/expression.h"
#include "platform/value/decimal.h"
#include "row_context.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

using namespace dufo;
using namespace dufo::expr;
using dufo::expr::test::RowContext;

namespace {

// Builds the number from its text, so 0.1 is the exact decimal and never passes through a binary
// double.
Value N(const char* text) { return Value(Decimal::parse(QString::fromLatin1(text)).value()); }
Value D(int y, int m, int d) { return Value(QDate(y, m, d)); }
Value S(const char* text) { return Value(QString::fromUtf8(text)); }

// Stricter than the language's own "=": the types must match first, so an Integer 20 and a Number
// 20 are different. The tables use this to pin the result type as well as the value.
bool same(const Value& a, const Value& b) {
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    // Two nulls count as the same here, whereas a comparison with .NULL. inside an expression
    // gives null.
    case Value::Type::Null: return true;
    case Value::Type::Text: return a.text() == b.text();
    case Value::Type::Number: return a.number() == b.number();
    case Value::Type::Integer: return a.integer() == b.integer();
    case Value::Type::Date: return a.date() == b.date();
    case Value::Type::DateTime: return a.dateTime() == b.dateTime();
    case Value::Type::Logical: return a.logical() == b.logical();
    }
    return false;
}

// The type is printed because an Integer and a Number can have the same text, and the failure
// message would then show no difference.
std::string show(const Value& v) {
    return std::string(typeName(v.type())) + " '" + v.toText().toStdString() + "'";
}

// The row and variables every case sees.
struct Fixture {
    // ctx works through a pointer to vars, so vars is declared first and outlives it. Copying a
    // Fixture would leave the copy's ctx reading the variables of the original.
    Variables vars;
    RowContext ctx{&vars};
    Fixture() {
        vars.set("x", Value(5));
        vars.set("s", S("abc"));
        vars.set("nothing", Value());
        // Fields keep their trailing blanks, ten characters for this one and five for CJME. The
        // cases on joining and on "=" depend on that padding.
        ctx.set("CPRI", S("Novák     "));
        ctx.set("CJME", S("Jan  "));
        ctx.set("CCIS", N("42"));
        ctx.set("DNAR", D(1990, 5, 17));
        // A fixed day makes DATE() repeatable.
        ctx.setToday(QDate(2025, 2, 15));
    }
};

struct Case {
    const char* text;
    Value expected;
};

// Compiles and evaluates each case, with exact choosing how "=" compares texts. There is no
// separate bind, since evaluate binds the names on first use.
void runCases(const std::vector<Case>& cases, bool exact = false) {
    for (const Case& c : cases) {
        // A new row and new variables for each case, so no case can depend on one before it.
        Fixture f;
        f.ctx.setExact(exact);
        Error err;
        auto e = Expression::compile(QString::fromUtf8(c.text), &err);
        // A failed ASSERT leaves this helper, so the remaining cases of the table are not run. A
        // wrong value at the end of the loop is only recorded, and the loop goes on.
        ASSERT_TRUE(e) << c.text << ": " << err.toString().toStdString();
        auto v = e->evaluate(f.ctx, &err);
        ASSERT_TRUE(v) << c.text << ": " << err.toString().toStdString();
        EXPECT_TRUE(same(*v, c.expected)) << c.text << " gave " << show(*v) << ", expected " << show(c.expected);
    }
}

}  // namespace

// Integers stay Integer among themselves, so x * x - x gives Integer 20, while a literal is a
// Number and makes x * 2 a Number.
TEST(ExprOperators, ArithmeticIsExact) {
    // A quotient is rounded to eight places, so 2 / 3 ends in 67, but it keeps the nine places of
    // 1.123456789 / 1. The remainder takes the sign of the divisor: -7 is -3 * 3 + 2, hence 2.
    // Powers group from the left, so 2 ^ 3 ^ 2 is 8 ^ 2 = 64, and they bind tighter than a leading
    // minus, so -2 ^ 2 is -4.
    runCases({
        {"1 + 2", N("3")},
        {"0.1 + 0.2", N("0.3")},
        {"10000 * 0.135", N("1350")},
        {"1 + 2 * 3", N("7")},
        {"(1 + 2) * 3", N("9")},
        {"10 / 4", N("2.5")},
        {"1 / 3", N("0.33333333")},
        {"2 / 3", N("0.66666667")},
        {"1.123456789 / 1", N("1.123456789")},
        {"7 % 3", N("1")},
        {"-7 % 3", N("2")},
        {"7 % -3", N("-2")},
        {"2 ^ 10", N("1024")},
        {"2 ** 3", N("8")},
        {"-2 ^ 2", N("-4")},
        {"2 ^ -1", N("0.5")},
        {"2 ^ 3 ^ 2", N("64")},
        {".5 + .5", N("1")},
        {"- -3", N("3")},
        {"x * 2", N("10")},
        {"x * x - x", Value(20)},
        {"x / 2", N("2.5")},
        {"x + 0.5", N("5.5")},
    });
}

TEST(ExprOperators, TextAndDates) {
    // Minus on texts moves the trailing blanks of the left one to the end, so the length stays 6
    // as with plus. A number added to a date counts days, but added to a date with time it counts
    // seconds: 60 turns 10:30 into 10:31. An empty date stays empty when days are added, and a
    // difference with it is 0.
    runCases({
        {"'ab' + 'cd'", S("abcd")},
        {"'ab  ' + 'cd'", S("ab  cd")},
        {"'ab  ' - 'cd'", S("abcd  ")},
        {"CPRI + CJME", S("Novák     Jan  ")},
        {"[br] + \"q'\"", S("brq'")},
        {"{^2025-01-31} + 1", D(2025, 2, 1)},
        {"1 + {^2025-01-31}", D(2025, 2, 1)},
        {"{^2025-03-01} - 1", D(2025, 2, 28)},
        {"{^2025-03-01} - {^2025-02-01}", N("28")},
        {"{} + 5", Value(QDate())},
        {"{^2025-01-31} - {}", N("0")},
        {"{^2025-01-31 10:30} + 60", Value(QDateTime(QDate(2025, 1, 31), QTime(10, 31)))},
        {"{^2025/1/5}", D(2025, 1, 5)},
    });
}

TEST(ExprOperators, ComparisonsAndLogic) {
    // AND and OR stop once the left side decides, so the division by zero on the right is never
    // reached. Null passes through operators except where the other side settles the answer:
    // .NULL. AND .F. is false, .NULL. AND .T. stays null. An empty date sorts before every real
    // one tested here.
    runCases({
        {"1 < 2", Value(true)},
        {"2 = 2.00", Value(true)},
        {"x = 5", Value(true)},
        {"'b' > 'a'", Value(true)},
        {"{^2025-01-01} < {^2025-01-02}", Value(true)},
        {"{} < {^2025-01-01}", Value(true)},
        {".F. < .T.", Value(true)},
        {"1 # 2", Value(true)},
        {"1 != 1", Value(false)},
        {"1 <> 2", Value(true)},
        {"'ab' $ 'xabc'", Value(true)},
        {"'z' $ 'abc'", Value(false)},
        {"NOT .T.", Value(false)},
        {"!.T.", Value(false)},
        {".NOT. .F.", Value(true)},
        {".T. AND .F.", Value(false)},
        {".t..and..t.", Value(true)},
        {".F. OR .T.", Value(true)},
        {"1 = 1 AND 2 = 2 OR .F.", Value(true)},
        {"NOT 1 = 2", Value(true)},
        {".F. AND 1/0 = 1", Value(false)},
        {".T. OR 1/0 = 1", Value(true)},
        {".NULL. + 1", Value()},
        {".NULL. = 1", Value()},
        {".NULL. AND .F.", Value(false)},
        {".NULL. OR .T.", Value(true)},
        {".NULL. AND .T.", Value()},
        {"NOT .NULL.", Value()},
        {"nothing", Value()},
    });
}

TEST(ExprOperators, TextEqualityFollowsExact) {
    // With exact off, "=" compares only as many characters as the right side has. So 'abc' = 'ab'
    // is true and the reverse is false, and a padded field matches its first letters.
    runCases({
        {"'abc' = 'ab'", Value(true)},
        {"'ab' = 'abc'", Value(false)},
        {"'abc' <> 'ab'", Value(false)},
        {"'abc' == 'ab'", Value(false)},
        {"'abc ' == 'abc'", Value(false)},
        {"'abc' == 'abc'", Value(true)},
        {"CPRI = 'Nov'", Value(true)},
    });
    // With exact on, "=" ignores only a difference in trailing blanks. "==" counts the blanks in
    // both modes.
    runCases({
        {"'abc' = 'ab'", Value(false)},
        {"'abc' = 'abc  '", Value(true)},
        {"'abc' == 'abc  '", Value(false)},
        {"CPRI = 'Nov'", Value(false)},
    },
             true);
}

TEST(ExprFunctions, TextFunctions) {
    // STR without a width gives ten characters, so 42 gets eight blanks in front. CHR and ASC use
    // the windows-1250 byte, which is 200 for Č. The third argument of AT picks the occurrence, so
    // the second b is found at 4. A built-in name may be shortened to its first four letters, and
    // M. or M-> reaches a variable while PRAC. reaches the row.
    runCases({
        {"STR(42)", S("        42")},
        {"STR(3.14159, 6, 2)", S("  3.14")},
        {"STR(-5, 3)", S(" -5")},
        {"VAL('12.50')", N("12.5")},
        {"SUBSTR('abcdef', 2, 3)", S("bcd")},
        {"SUBSTR('abcdef', 4)", S("def")},
        {"LEFT('abc', 2)", S("ab")},
        {"RIGHT('abc', 2)", S("bc")},
        {"ALLTRIM('  a  ')", S("a")},
        {"LTRIM('  a ')", S("a ")},
        {"RTRIM(' a  ')", S(" a")},
        {"UPPER('žluťoučký')", S("ŽLUŤOUČKÝ")},
        {"LOWER('ČR')", S("čr")},
        {"PADL('7', 3, '0')", S("007")},
        {"PADR('ab', 4)", S("ab  ")},
        {"PADL(42, 5)", S("   42")},
        {"LEN('abc')", N("3")},
        {"SPACE(3)", S("   ")},
        {"REPLICATE('ab', 3)", S("ababab")},
        {"CHR(65) + CHR(200)", S("AČ")},
        {"ASC('Č')", N("200")},
        {"AT('b', 'abcb')", N("2")},
        {"AT('b', 'abcb', 2)", N("4")},
        {"STRTRAN('a-b-c', '-', '/')", S("a/b/c")},
        {"TRANSFORM(1234.5, '9 999.99')", S("1 234,50")},
        {"ALLT('  x ')", S("x")},
        {"SUBS('abc', 2)", S("bc")},
        {"AllTrim(' x')", S("x")},
        {"upper(m.s)", S("ABC")},
        {"M->s + PRAC.CJME + prac->CJME", S("abcJan  Jan  ")},
    });
}

TEST(ExprFunctions, DatesNumbersAndLogic) {
    // IIF evaluates only the branch it takes, so 1/0 does no harm in the other one, and a null
    // condition counts as false. ROUND takes halves away from zero: -2.5 becomes -3, and 1250 with
    // -2 places becomes 1300. INT cuts towards zero instead, so -3.7 becomes -3.
    runCases({
        {"DTOS({^2025-01-31})", S("20250131")},
        {"DTOS({})", S("        ")},
        {"DTOC({^2025-01-31})", S("31.01.2025")},
        {"DTOC({^2025-01-31}, 1)", S("20250131")},
        {"CTOD('31.01.2025')", D(2025, 1, 31)},
        {"YEAR(DNAR)", N("1990")},
        {"MONTH(DNAR)", N("5")},
        {"DAY(DNAR)", N("17")},
        {"YEAR({})", N("0")},
        {"DATE()", D(2025, 2, 15)},
        {"DATE(2024, 2, 29)", D(2024, 2, 29)},
        {"IIF(1 > 2, 'a', 'b')", S("b")},
        {"IIF(.T., 1, 1/0)", N("1")},
        {"IIF(.NULL., 1, 2)", N("2")},
        {"EMPTY('   ')", Value(true)},
        {"EMPTY(0)", Value(true)},
        {"EMPTY({})", Value(true)},
        {"EMPTY(CJME)", Value(false)},
        {"BETWEEN(5, 1, 10)", Value(true)},
        {"BETWEEN(11, 1, 10)", Value(false)},
        {"BETWEEN('b', 'a', 'c')", Value(true)},
        {"INLIST(3, 1, 2, 3)", Value(true)},
        {"INLIST('x', 'a', 'b')", Value(false)},
        {"ROUND(2.345, 2)", N("2.35")},
        {"ROUND(-2.5, 0)", N("-3")},
        {"ROUND(1250, -2)", N("1300")},
        {"INT(-3.7)", N("-3")},
        {"ABS(-2.5)", N("2.5")},
        {"MOD(-7, 3)", N("2")},
        {"MIN(3, 1, 2)", N("1")},
        {"MAX('a', 'c', 'b')", S("c")},
        {"MAX({^2025-01-01}, {^2024-01-01})", D(2025, 1, 1)},
        {"NVL(.NULL., 3)", N("3")},
        {"ISNULL(nothing)", Value(true)},
        {"STR(.NULL.)", Value()},
        {"BETW(x, 1, 9) AND INLI(x, 5)", Value(true)},
    });
}

TEST(ExprErrors, ReportMessageAndPosition) {
    struct ErrCase {
        const char* text;
        const char* message;
        // Counted from 0 in the text. Running out of text reports its length, so "1 +" gives 3.
        int position;
    };
    // An operator's error points at the operator and not at its operands: in CPRI * 2 that is
    // position 5. A function's error points at the first letter of its name, and an unterminated
    // text at its opening quote.
    const ErrCase cases[] = {
        // malformed text
        {"", "empty expression", 0},
        {"1 +", "unexpected end", 3},
        {"(1 + 2", "missing ')'", 6},
        {"1 2", "unexpected number", 2},
        {"1 + @", "unexpected character '@'", 4},
        {"'abc", "unterminated text", 0},
        {"x + [abc", "unterminated text", 4},
        {"{^2025-02-30}", "invalid date", 0},
        {"{2025}", "{^YYYY-MM-DD}", 0},
        {"12abc", "malformed number", 2},
        {"PRAC.", "missing name after PRAC", 5},
        {"SUBSTR('a',)", "unexpected ')'", 11},
        // functions
        {"FOO(1)", "unknown function FOO", 0},
        {"1 + ALL('x')", "unknown function ALL", 4},
        {"SUBSTRX('x', 1)", "unknown function SUBSTRX", 0},
        {"SUBSTR('a')", "SUBSTR() takes 2 to 3 arguments, not 1", 0},
        {"STR()", "STR() takes 1 to 3 arguments, not 0", 0},
        // names, at bind time
        {"1 + NOPE", "unknown name NOPE", 4},
        {"POJ.CPRI", "unknown name POJ.CPRI", 0},
        {"m.CPRI", "unknown name M.CPRI", 0},
        {"DELETED('NOWHERE')", "unknown alias NOWHERE", 8},
        // evaluation
        {"1 + 'a'", "operator + cannot combine", 2},
        {"CPRI * 2", "operator * cannot combine", 5},
        {"1 / 0", "division by zero", 2},
        {"7 % 0", "division by zero", 2},
        {"1 < 'a'", "operator <: cannot compare", 2},
        {"'a' $ 1", "operator $ cannot combine", 4},
        {"'a' AND .T.", "operator AND needs Logical on the left", 4},
        {"-'a'", "unary - needs a number", 0},
        {"NOT 1", "operator NOT needs Logical", 0},
        {"2 ^ 0.5", "whole exponent", 2},
        {"99999999999999999999 * 99999999999999999999", "numeric overflow in *", 21},
        {"SUBSTR(5, 1)", "SUBSTR(): argument 1 must be text", 0},
        {"x + STR('a')", "STR(): argument 1 must be a number", 4},
        {"STR(1, 0)", "STR(): width must be 1 to 255", 0},
        {"IIF(1, 2, 3)", "IIF(): the condition must be Logical", 0},
        {"REPLICATE('x', 20000000)", "REPLICATE(): result too long", 0},
        {"DATE(2025, 2, 30)", "DATE(): invalid date", 0},
        {"MAX(1, 'a')", "MAX(): cannot compare", 0},
        {"DTOS('2025')", "DTOS(): argument 1 must be a date", 0},
    };
    for (const ErrCase& c : cases) {
        Fixture f;
        Error err;
        const QString text = QString::fromUtf8(c.text);
        auto e = Expression::compile(text, &err);
        // Compile, bind and evaluate share err, and the first stage to fail ends the case. A case
        // that gets as far as evaluate must fail there.
        if (e && e->bind(f.ctx, &err)) {
            auto v = e->evaluate(f.ctx, &err);
            EXPECT_FALSE(v) << c.text << " gave " << show(*v);
        }
        // The expected message may be just a fragment of the real one, but the position has to
        // match exactly.
        EXPECT_TRUE(err.message.contains(QString::fromUtf8(c.message))) << c.text << ": " << err.message.toStdString();
        EXPECT_EQ(err.position, c.position) << c.text << ": " << err.message.toStdString();
    }
}

TEST(ExprErrors, HostileTextIsRefusedNotFatal) {
    const QString deep = QString(500, QLatin1Char('(')) + QStringLiteral("1") + QString(500, QLatin1Char(')'));
    // The chain has no brackets at all, yet its 5000 additions nest to the left as deeply as
    // brackets would. The limit therefore has to count the depth of the expression, not only the
    // open brackets.
    const QString chain = QStringLiteral("1") + QStringLiteral("+1").repeated(5000);
    const QString unary = QString(500, QLatin1Char('-')) + QStringLiteral("1");
    const QString calls = QStringLiteral("ABS(").repeated(300) + QStringLiteral("1") + QString(300, QLatin1Char(')'));
    for (const QString& text : {deep, chain, unary, calls}) {
        Error err;
        EXPECT_FALSE(Expression::compile(text, &err));
        EXPECT_TRUE(err.message.contains(QStringLiteral("too deeply nested"))) << err.message.toStdString();
    }
    Error err;
    // A literal of 41 digits is refused while compiling, unlike the product of two 20-digit
    // numbers above, which compiles and overflows only when evaluated.
    EXPECT_FALSE(Expression::compile(QStringLiteral("1") + QString(40, QLatin1Char('0')), &err));
    EXPECT_EQ(err.message, QStringLiteral("number too large"));

    // Doubling a text stops at the length limit instead of exhausting memory.
    Fixture f;
    // The inner call alone is allowed with its 10000 characters; repeated 10000 times it would
    // need 100 million. The sizes are known only during evaluation, so the text must compile.
    auto e = Expression::compile(QStringLiteral("REPLICATE(REPLICATE('x', 10000), 10000) + SPACE(10)"), &err);
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->evaluate(f.ctx, &err));
    EXPECT_TRUE(err.message.contains(QStringLiteral("too long"))) << err.message.toStdString();
}
