// The condition of a stored filter, run by the query helpers on a small PRAC.

#include "vq_class/filters/filtr.h"

#include "platform/table/engine/session.h"
#include "platform/table/engine/workarea.h"

#include <gtest/gtest.h>

using namespace dufo;
using namespace dufo::filters;

namespace {

// Builds one filter line in its stored order: connector, opening bracket, field, relation code,
// two values, closing bracket. Text is read as UTF-8 because values such as "NOVÁKOVÁ" hold Czech
// letters.
FilterLine line(const char* spojka, const char* open, const char* pole, int code, const char* v1,
                const char* v2 = "", const char* close = "")
{
    return {QString::fromUtf8(spojka), QString::fromUtf8(open), QString::fromUtf8(pole), code,
            QString::fromUtf8(v1),     QString::fromUtf8(v2),   QString::fromUtf8(close)};
}

struct Conditions : ::testing::Test {
    DataSessions sessions;
    // A reference into sessions, which therefore has to stay declared above it: members are
    // initialised in the order of their declaration.
    DataSession& s = *sessions.session(1);

    void SetUp() override
    {
        WorkArea* prac = s.createCursor(QStringLiteral("PRAC"), {{QStringLiteral("CCIS"), 'N', 10, 0},
                                                                 {QStringLiteral("CPRI"), 'C', 30, 0},
                                                                 {QStringLiteral("CNAR"), 'D', 8, 0},
                                                                 {QStringLiteral("CPOM_SP"), 'L', 1, 0}});
        ASSERT_TRUE(prac);
        // The names test the comparison: "1", "11" and "12" share their beginning, and "  nováková
        // " has blanks around it and small letters. CCIS equals the record order, so expected
        // results can be given as lists of these numbers.
        const struct { int ccis; const char* cpri; QDate born; bool sp; } rows[] = {
            {1, "1", {1980, 1, 2}, true},
            {2, "11", {1990, 5, 6}, false},
            {3, "12", {1991, 3, 4}, true},
            {4, "Novák", {1975, 7, 8}, false},
            {5, "  nováková ", {2001, 9, 9}, true},
        };
        for (const auto& r : rows)
            ASSERT_TRUE(prac->append({{0, Value(Decimal(r.ccis))}, {1, Value(QString::fromUtf8(r.cpri))},
                                      {2, Value(r.born)}, {3, Value(r.sp)}}));
    }

    // The CCIS of the rows the lines select, in record order.
    QList<int> run(const QList<FilterLine>& lines)
    {
        const Built b = gen_filtr(lines, scopeOf(QStringLiteral("PRAC")), {}, &s);
        EXPECT_TRUE(b.ok()) << b.error.toStdString();
        QList<int> out;
        // EXPECT_TRUE does not stop the method, and a refused filter has no condition, so it must
        // return before b.cond is dereferenced.
        if (!b.ok())
            return out;
        query::Query::from(s, QStringLiteral("PRAC")).where(*b.cond).forEach([&](const query::Row& r) {
            // Returning true from the callback asks for the next row.
            out << int(r.integer(u"CCIS"));
            return true;
        });
        return out;
    }
};

TEST_F(Conditions, EachRelationOfEachTypeGroupSelectsItsRows)
{
    struct Case {
        QList<FilterLine> lines;
        QList<int> rows;
    };
    // The meaning of a code depends on the type of the field. Code 7 is "contains" for text but
    // "between" for numbers and dates, both ends included: 2 to 4 selects 2, 3 and 4. Code 6 is
    // strictly greater: above "11" come "12" and the two names, but not "11" itself. Code 5 on a
    // date includes the day given. In the bracket case (1 OR 2) AND false selects only 2; without
    // the brackets row 1 would be selected too.
    const Case cases[] = {
        // Text: whole trimmed text in capitals; "1" is neither "11" nor "12".
        {{line("", "", "PRAC.CPRI", 1, "1")}, {1}},
        {{line("", "", "PRAC.CPRI", 1, "NOVÁKOVÁ")}, {5}},
        {{line("", "", "PRAC.CPRI", 2, "1")}, {2, 3, 4, 5}},
        {{line("", "", "PRAC.CPRI", 7, "ovák")}, {4, 5}},
        {{line("", "", "PRAC.CPRI", 6, "11")}, {3, 4, 5}},
        // Numbers, a decimal comma read as the point.
        {{line("", "", "PRAC.CCIS", 7, "2", "4")}, {2, 3, 4}},
        {{line("", "", "PRAC.CCIS", 3, "2,5")}, {1, 2}},
        {{line("", "", "PRAC.CCIS", 9, "3")}, {3}},  // out of range: code 1
        // Dates as DD.MM.YYYY.
        {{line("", "", "PRAC.CNAR", 5, "06.05.1990")}, {2, 3, 5}},
        {{line("", "", "PRAC.CNAR", 7, "1.1.1980", "31.12.1990")}, {1, 2}},
        // Logical fields take no value; code 5 becomes 1.
        {{line("", "", "PRAC.CPOM_SP", 2, "")}, {2, 4}},
        {{line("", "", "PRAC.CPOM_SP", 5, "")}, {1, 3, 5}},
        // AND binds tighter than OR, brackets group, the first connector does not count.
        {{line("", "", "PRAC.CCIS", 1, "1"), line("OR", "", "PRAC.CCIS", 1, "2"), line("AND", "", "PRAC.CPOM_SP", 1, "")},
         {1}},
        {{line("", "(", "PRAC.CCIS", 1, "1"), line("OR", "", "PRAC.CCIS", 1, "2", "", ")"),
          line("AND", "", "PRAC.CPOM_SP", 2, "")},
         {2}},
        {{line("OR", "", "PRAC.CCIS", 1, "4"), line("AND", "", "PRAC.CPOM_SP", 1, "")}, {}},
        // No lines: every row.
        {{}, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        // Prints the stored form of the lines when a case fails, since the table itself has no
        // names for its cases.
        SCOPED_TRACE(writeLines(c.lines).toStdString());
        EXPECT_EQ(run(c.lines), c.rows);
    }
}

TEST_F(Conditions, UnknownFieldsAndInvalidValuesRefuseTheWholeFilterNamingThem)
{
    struct Case {
        QList<FilterLine> lines;
        const char* named;
    };
    // Each case has one fault. Both values of "between" are checked, so month 13 in the second is
    // found although the first is valid. A field without its table, like CPRI, is unknown. A
    // bracket left open is refused here too, with a message about the brackets.
    const Case cases[] = {
        // "A OR unknown" must not become "A OR true".
        {{line("", "", "PRAC.CCIS", 1, "1"), line("OR", "", "PRAC.NEEXISTUJE", 1, "x")}, "PRAC.NEEXISTUJE"},
        // A table not related to the filter's table.
        {{line("", "", "DETI.DJME", 1, "x")}, "DETI.DJME"},
        {{line("", "", "CPRI", 1, "x")}, "CPRI"},
        {{line("", "", "PRAC.CNAR", 1, "31.02.2025")}, "31.02.2025"},
        {{line("", "", "PRAC.CNAR", 7, "01.01.2025", "1.13.2025")}, "1.13.2025"},
        {{line("", "", "PRAC.CCIS", 1, "abc")}, "abc"},
        {{line("", "(", "PRAC.CCIS", 1, "1")}, "závork"},
    };
    for (const Case& c : cases) {
        const Built b = gen_filtr(c.lines, scopeOf(QStringLiteral("PRAC")), {}, &s);
        EXPECT_FALSE(b.ok()) << c.named;
        // The message has to quote the field or value as the user entered it, so that he can find
        // the line at fault.
        EXPECT_TRUE(b.error.contains(QString::fromUtf8(c.named))) << b.error.toStdString();
    }
    // A field of a related table is allowed.
    EXPECT_TRUE(gen_filtr({line("", "", "STR.SNAZ", 1, "x")}, scopeOf(QStringLiteral("PRAC"))).ok());
}

TEST_F(Conditions, AQuestionValueIsAskedEachTimeWithTheWholeStoredValue)
{
    QStringList asked;
    // One answer for each build, taken from the front. The empty optional at the end stands for a
    // cancelled question, which is not the same as an empty answer.
    QList<std::optional<QString>> answers = {QStringLiteral("11"), QStringLiteral("12"), std::nullopt};
    const AskValue ask = [&](const QString& title, const QString& prompt) {
        asked << title + u'|' + prompt;
        return answers.takeFirst();
    };
    // A value that begins with "?" is a question. The text goes to the prompt with its question
    // mark.
    const QList<FilterLine> lines = {line("", "", "PRAC.CPRI", 1, "?Příjmení")};
    // The same lines are built twice and select row 2 for "11", then row 3 for "12". The answer
    // goes into the condition only and the lines keep their question.
    for (int expected : {2, 3}) {
        const Built b = gen_filtr(lines, scopeOf(QStringLiteral("PRAC")), ask, &s);
        ASSERT_TRUE(b.ok());
        QList<int> rows;
        query::Query::from(s, QStringLiteral("PRAC")).where(*b.cond).forEach([&](const query::Row& r) {
            rows << int(r.integer(u"CCIS"));
            return true;
        });
        EXPECT_EQ(rows, QList<int>{expected});
    }
    // Cancelled: no condition and nothing to show.
    const Built cancelled = gen_filtr(lines, scopeOf(QStringLiteral("PRAC")), ask, &s);
    EXPECT_FALSE(cancelled.ok());
    // An empty error tells a cancelled question from a refused filter. A caller that tests ok()
    // alone cannot tell the two apart.
    EXPECT_TRUE(cancelled.error.isEmpty());
    EXPECT_EQ(asked, QStringList(3, QStringLiteral("Doplnění hodnoty filtru:|?Příjmení")));
}

TEST(StoredForm, LinesRoundTripWithTheirWidthsAndShortLinesAreSkipped)
{
    const QList<FilterLine> lines = {line("", "(", "PRAC.CPRI", 7, "Nov"), line("OR", "", "PRAC.CCIS", 7, "1", "9", ")")};
    const QString memo = writeLines(lines);
    // Columns are separated by tabs and padded: 3 for the connector, 1 for each bracket, 20 for
    // the field, 30 for each value. A carriage return ends the line. An empty second value is
    // still written as 30 blanks.
    EXPECT_EQ(memo.section(u'\r', 0, 0),
              QStringLiteral("   \t(\t") + QStringLiteral("PRAC.CPRI").leftJustified(20) + QStringLiteral("\t7\t") + QStringLiteral("Nov").leftJustified(30) + u'\t'
                  + QString(30, u' ') + QStringLiteral("\t "));
    EXPECT_TRUE(memo.endsWith(u'\r'));
    // Reading trims the padding again, otherwise the lines would not compare equal.
    EXPECT_EQ(readLines(memo), lines);
    // "x" has too few columns, and the empty piece and the single blank are no lines either. The
    // two real lines between them are kept.
    EXPECT_EQ(readLines(QStringLiteral("x\r\r") + memo + QStringLiteral("\r ")).size(), 2);
    // Five columns are enough: the second value and the closing bracket may be absent. A relation
    // that is not a number is read as 1. value(0) returns a default line if nothing was read, so a
    // failure here does not crash.
    EXPECT_EQ(readLines(QStringLiteral(" \t \tPRAC.CCIS\tx\t1")).value(0).relace, 1);
}

TEST(StoredForm, RelationNamesAndRanges)
{
    struct Case {
        int code;
        char type;
        const char* name;
        int inRange;
    };
    // The two functions treat an unknown code differently. The name shows it as type and number,
    // such as N-9, while relationInRange replaces it with 1, the code the filter then runs with.
    // Code 5 is in range for dates but not for logical fields, which have only 1 and 2.
    const Case cases[] = {
        {1, 'L', "PRAVDA", 1},      {2, 'L', "NEPRAVDA", 2},  {5, 'L', "L-5", 1},
        {7, 'N', "JE MEZI", 7},     {7, 'D', "JE MEZI", 7},   {9, 'N', "N-9", 1},
        {7, 'C', "OBSAHUJE", 7},    {4, 'M', "MENŠÍ,ROVNO", 4}, {2, 'G', "G-2", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vrat_podminky(c.code, c.type), QString::fromUtf8(c.name)) << c.code << c.type;
        EXPECT_EQ(relationInRange(c.code, c.type), c.inRange) << c.code << c.type;
    }
}

TEST(StoredForm, BracketCheckAllowsOneOpenBracketAtATime)
{
    using K = BracketError::Kind;
    // row is the index of the faulty line counted from 0; it is not compared when no error is
    // expected.
    struct Case {
        QList<FilterLine> lines;
        std::optional<K> kind;
        int row;
    };
    const FilterLine a = line("", "", "PRAC.CCIS", 1, "1");
    auto br = [&](const char* open, const char* close) { return line("AND", open, "PRAC.CCIS", 1, "1", "", close); };
    const Case cases[] = {
        {{br("(", ""), br("", ")"), br("(", ")")}, std::nullopt, 0},
        {{br("(", ")")}, std::nullopt, 0},
        {{br("(", ""), br("(", ""), br("", ")")}, K::ExtraOpen, 1},
        {{a, br("", ")")}, K::ExtraClose, 1},
        {{a, br("(", "")}, K::Unclosed, 1},
    };
    for (const Case& c : cases) {
        const std::optional<BracketError> e = checkBrackets(c.lines);
        // ASSERT is needed here: after it, an error present means that c.kind holds a value and
        // may be dereferenced.
        ASSERT_EQ(e.has_value(), c.kind.has_value());
        if (e) {
            EXPECT_EQ(e->kind, *c.kind);
            EXPECT_EQ(e->row, c.row);
        }
    }
    EXPECT_EQ((BracketError{K::ExtraOpen, 0}.message()), QStringLiteral("Chyba v závorkách - navíc levá závorka."));
    EXPECT_EQ((BracketError{K::Unclosed, 0}.message()), QStringLiteral("Chyba v závorkách - neuzavřená poslední závorka."));
}

}  // namespace
