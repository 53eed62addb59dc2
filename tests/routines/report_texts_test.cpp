/*
 * Checks the text routines the way a report layout reaches them: by name, through an expression
 * compiled against a function registry. The fixture fills the registry before each test, and its
 * helpers compile and evaluate a text, giving back either the value or the error message. The
 * tests compare results with direct calls of the same routines, then go on to nulls, bad
 * arguments, a second registration, the routine that reads session tables and the one that shows
 * progress through the dialogs. Caller variables reach the routines through the context, so each
 * change of vars affects the evaluations after it.
 */
#include "routines/report/report_texts.h"

#include "platform/expr/expression.h"
#include "routines/tables/routines_tables.h"
#include "routines/texts.h"
#include "session_fixture.h"

#include <variant>

using namespace dufo;
using namespace dufo::testing;

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid number with a decimal
// point.
Decimal dec(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

// The literals hold Czech letters as UTF-8; fromLatin1 would turn each accented letter into two
// characters.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct ReportTexts : SessionFixture {
    expr::FunctionRegistry registry;
    expr::Variables vars;

    void SetUp() override
    {
        // The base must run first: it gives app its start folder and dialogs before app.vq is used
        // for the registration.
        SessionFixture::SetUp();
        QString error;
        // A failed ASSERT here keeps the test body from running with an incomplete registry.
        ASSERT_TRUE(registerReportTexts(registry, *app.vq, &error)) << error.toStdString();
    }

    // The value of `text` in `context`; the error message when it fails.
    std::variant<Value, QString> eval(const QString& text, expr::Context& context)
    {
        expr::Error err;
        auto e = expr::Expression::compile(text, &err, &registry);
        // Compile and evaluation failures come back as the same alternative, so a caller sees the
        // message but not the stage it came from.
        if (!e)
            return err.toString();
        std::optional<Value> v = e->evaluate(context, &err);
        if (!v)
            return err.toString();
        return *v;
    }
    Value value(const QString& text, expr::Context& context)
    {
        auto r = eval(text, context);
        if (auto* error = std::get_if<QString>(&r)) {
            // The failure is recorded without ending the test, and the empty Value lets a loop go
            // on to its remaining cases.
            ADD_FAILURE() << text.toStdString() << ": " << error->toStdString();
            return {};
        }
        return std::get<Value>(r);
    }
};

}  // namespace

TEST_F(ReportTexts, EachRoutineByNameGivesWhatItsCallGives)
{
    struct Case { const char* expression; Value expected; };
    // The expected side is mostly the direct call, so these rows prove the binding: names in any
    // letter case, argument order and defaults for omitted arguments. A wording changed in the
    // routine itself would pass here.
    const Case cases[] = {
        {"CSLOVY(1234567)", cslovy(Decimal(1234567))},
        {"cslovy(-12.05)", cslovy(dec("-12.05"))},
        {"Cslovy(0.50)", cslovy(dec("0.50"))},
        {"CSLOVY(1234.56)", cslovy(dec("1234.56"))},
        {"NAZEVSL(-6, .T.)", nazevsl(-6, true)},
        {"NAZEVSL(-6)", nazevsl(-6)},
        {"NAZEVSL(400)", nazevsl(400)},
        {"NAZEVSL1(-6, .T.)", nazevsl1(-6, true)},
        {"NAZEVSL1(-4)", nazevsl1(-4)},
        {"PSLMP('P', 599)", pslmp(Value("P"), 599)},
        {"PSLMP(2, 600)", pslmp(Value(2), 600)},
        {"PSLMP('X', 1)", pslmp(Value("X"), 1)},
        {"LSKU(2)", QStringLiteral("Z průměrné mzdy")},
        {"LSKU(3)", QStringLiteral("Ze zadané částky")},
        {"LSKU(0)", QString()},
        {"LSKU(7)", QString()},
        {"DPOM(2, .T.)", dpom(2, true)},
        {"DPOM(7)", dpom(7)},
        {"DPOM(11)", dpom(11)},
        {"DDAN(0)", ddan(0)},
        {"DDAN(1, .T., .T.)", ddan(1, true, true)},
        {"DDAN(0, .F., .T.)", ddan(0, false, true)},
        {"DRUHCIN(2)", druhcin(2)},
        {"PODTRH(450)", podtrh(450)},
        {"PODTRH(449)", podtrh(449)},
        {"PODTRH(-3) + 1", podtrh(-3) + 1},
        {"VQ(1234.5, 400)", rpt::vq(dec("1234.5"), 400)},
        {"VQ(1234.5, -5)", rpt::vq(dec("1234.5"), -5)},
        {"VQ(1234.5)", rpt::vq(dec("1234.5"))},
        {"WINNIC('Účetní období')", winnic(Value(u("Účetní období")))},
        {"WINNIC(12.5)", Value(dec("12.5"))},
        {"WHELP()", Value(true)},
        {"'Slovy: ' + CSLOVY(2500000) + ' Kč'", u("Slovy: ") + cslovy(Decimal(2500000)) + u(" Kč")},
    };
    expr::BasicContext context(&vars);
    for (const Case& c : cases)
        EXPECT_EQ(value(QString::fromUtf8(c.expression), context), c.expected) << c.expression;

    // the texts themselves, as a layout prints them
    EXPECT_EQ(value(QStringLiteral("CSLOVY(1234567)"), context),
              Value(u("jedenmiliondvěstětřicetčtyřitisícepětsetšedesátsedm")));
    // A negative second argument selects two decimals with a comma, so 1234.5 gives 1234,50;
    // passed as 400 it would be rounded to 1235.
    EXPECT_EQ(value(QStringLiteral("VQ(1234.5, -5) + '|' + DPOM(1, .T.)"), context), Value(u("1234,50|DALŠÍ-MR")));
}

TEST_F(ReportTexts, NullsWrongArgumentsAndTakenNames)
{
    expr::BasicContext context(&vars);
    // A null argument makes the whole result null instead of raising a type error, also when it is
    // not the first one, as in VQ(1, .NULL.).
    for (const char* text : {"CSLOVY(.NULL.)", "DPOM(.NULL., .T.)", "WINNIC(.NULL.)", "VQ(1, .NULL.)"})
        EXPECT_TRUE(value(QString::fromLatin1(text), context).isNull()) << text;

    struct Bad { const char* expression; const char* message; };
    // The position is the zero-based offset of the function name in the expression: 'x' + and its
    // blanks take six characters, so CSLOVY starts at 6.
    const Bad bad[] = {
        {"'x' + CSLOVY('12')", "CSLOVY(): 1. argument musí být číslo (at 6)"},
        {"DPOM(1, 'x')", "DPOM(): 2. argument musí být logická hodnota (at 0)"},
        {"PSLMP('P', .T.)", "PSLMP(): 2. argument musí být číslo (at 0)"},
    };
    for (const Bad& b : bad) {
        auto r = eval(QString::fromLatin1(b.expression), context);
        // This has to stop the test, because std::get throws when the other alternative is held.
        ASSERT_TRUE(std::holds_alternative<QString>(r)) << b.expression;
        EXPECT_EQ(std::get<QString>(r), u(b.message));
    }
    // the number of arguments is checked when the layout is compiled
    for (const char* text : {"CSLOVY()", "PSLMP('S')", "VYPLTEXT(1)", "DDAN(0, .T., .T., .T.)"})
        EXPECT_FALSE(expr::Expression::compile(QString::fromLatin1(text), nullptr, &registry)) << text;

    QString error;
    // SetUp has already registered these names in the same registry, so a second registration must
    // fail and leave a message.
    EXPECT_FALSE(registerReportTexts(registry, *app.vq, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ReportTexts, VypltextReadsTheSelectedPayRowAndTheCallersDaysOfTheMonth)
{
    DataSession& s = app.vq->session();
    WorkArea* dod = s.createCursor(QStringLiteral("DOD"), {{"DNUM", 'N', 3, 0}, {"DNUS", 'N', 3, 0}});
    ASSERT_TRUE(dod->append({{0, Decimal(21)}, {1, Decimal(0)}}));
    WorkArea* slm = s.createCursor(QStringLiteral("SLM"), {{"LCIS", 'N', 3, 0}, {"LTYP", 'C', 1, 0},
                                                           {"LSKU", 'N', 1, 0}, {"JEDNOTKA", 'C', 10, 0}});
    ASSERT_TRUE(slm->append({{0, Decimal(101)}, {1, Value("M")}}));
    // VYPLATY is created last and so stays the selected table, the one VYPLTEXT takes its row
    // from.
    WorkArea* pay = s.createCursor(QStringLiteral("VYPLATY"),
                                   {{"DSLM", 'N', 3, 0}, {"DDNU", 'N', 6, 1}, {"DHOD", 'N', 7, 2}, {"DCENA", 'N', 10, 2},
                                    {"DPROC", 'N', 6, 2}, {"DSRU", 'C', 23, 0}, {"DSRS", 'N', 10, 0},
                                    {"DATOD", 'D', 8, 0}, {"DATDO", 'D', 8, 0}});
    ASSERT_TRUE(pay->append({{0, Decimal(101)}, {1, dec("20")}, {2, dec("160")}, {3, dec("30000")}}));
    ASSERT_TRUE(pay->append({{0, Decimal(641)}, {2, dec("16")}, {7, d(3, 3, 2025)}, {8, d(7, 3, 2025)}}));
    ASSERT_TRUE(pay->goTop());

    SessionContext context(s, nullptr, &vars);
    const QString call = QStringLiteral("VYPLTEXT()");
    EXPECT_EQ(value(call, context), Value(vypltext(*app.vq)));
    EXPECT_EQ(value(call, context), Value(u("20,0 dnů (160,00 hod.) z 21 dnů x 30000,00 Kč/měs.")));

    vars.set(QStringLiteral("pocet_dnum"), Value(20));   // the payslip print's weekdays
    EXPECT_EQ(value(call, context), Value(vypltext(*app.vq, 20)));
    EXPECT_EQ(value(call, context), Value(u("20,0 dnů (160,00 hod.) z 20 dnů x 30000,00 Kč/měs.")));
    // Variable names ignore case: this replaces the lowercase pocet_dnum set above, so the text
    // returns from 20 to 21 days.
    vars.set(QStringLiteral("POCET_DNUM"), Value("20"));   // not a number: DNUM of DOD
    EXPECT_EQ(value(call, context), Value(u("20,0 dnů (160,00 hod.) z 21 dnů x 30000,00 Kč/měs.")));

    // The context follows the record pointer, so the same expression now reads DSLM 641 and the
    // dates of the second row.
    ASSERT_TRUE(pay->skip(1));
    EXPECT_EQ(value(QStringLiteral("STR(DSLM, 3) + ' ' + VYPLTEXT()"), context),
              Value(u("641 03.03.2025-07.03.2025, Zapl.: 16,00hod.")));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(ReportTexts, ProcentShowsTheShareOfTheLayoutsRecordCountAndGivesTheEmptyText)
{
    expr::BasicContext context(&vars);
    // The appended x shows that the routine returns an empty text: a null or a blank would change
    // the result.
    const QString call = QStringLiteral("PROCENT(1) + 'x'");

    EXPECT_EQ(value(call, context), Value("x"));   // no CCREC: nothing shown
    vars.set(QStringLiteral("CCREC"), Value(0));
    EXPECT_EQ(value(call, context), Value("x"));
    vars.set(QStringLiteral("CCREC"), Value("8"));
    EXPECT_EQ(value(call, context), Value("x"));
    EXPECT_TRUE(dialogs.waitTexts().isEmpty());

    vars.set(QStringLiteral("CCREC"), Value(8));
    EXPECT_EQ(value(call, context), Value("x"));
    EXPECT_EQ(value(QStringLiteral("PROCENT(7)"), context), Value(""));
    EXPECT_EQ(value(QStringLiteral("PROCENT(8)"), context), Value(""));
    // Shares are rounded half up and padded to three places: 1 of 8 is 12.5 and shows as 13, 7 of
    // 8 is 87.5 and shows as 88. The three unusable counts before added no entry.
    EXPECT_EQ(dialogs.waitTexts(), QStringList({u(" 13 %"), u(" 88 %"), u("100 %")}));
}
